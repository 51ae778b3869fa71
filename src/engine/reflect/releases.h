// How many objects have been destroyed so far.
#pragma once

#include <cstdint>

namespace Engine {

/// Grows whenever an object is destroyed: whatever a reference found stays good for as long as this stays the same.
uint64_t ObjectReleases();

}  // namespace Engine
