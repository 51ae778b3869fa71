/*
 * Raises the index error for both container templates, outside their headers.
 */
#include "morva/ecs/storage_arrays.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Morva::Ecs {

void FailIndex(int index) { throw std::out_of_range(fmt::format("Index {} is out of range", index)); }

}  // namespace Morva::Ecs
