// How many objects have been destroyed so far, and which were the last of them.
#pragma once

#include <cstdint>

namespace Engine {

/// Grows whenever an object is destroyed: whatever a reference found stays good for as long as this stays the same.
uint64_t ObjectReleases();

/// How many of the last destroyed objects ReleasedObject still names.
constexpr uint64_t KeptReleases = 4096;

/// The address of the object whose destruction made ObjectReleases grow past `release`, while that is one of the last
/// KeptReleases; null for an older one or one still to come. Another object may have been made in its place since.
const void* ReleasedObject(uint64_t release);

}  // namespace Engine
