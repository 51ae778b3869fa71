/*
 * Throws the error for an empty component reference, naming the component type it was for.
 */
#include "morva/ecs/component_pool.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Morva::Ecs {

void FailEmptyComponentRef(std::string_view typeName) {
    throw std::logic_error(fmt::format("The reference to a {} is empty", typeName));
}

}  // namespace Morva::Ecs
