/*
 * Writes the elapsed time and the duration as text.
 */
#include "morva/core/timer.h"

#include <fmt/core.h>

namespace Morva::Core {

std::string Timer::ToString() const { return fmt::format("{}/{}", timer, duration); }

}  // namespace Morva::Core
