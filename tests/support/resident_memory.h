// What a process holds in memory, as the system counts it: the measure of a leak that a check at exit cannot see.
#pragma once

namespace Testing {

#ifdef __SANITIZE_ADDRESS__
constexpr bool MemoryIsMeasured = false;  // the address sanitizer keeps freed memory aside for a while, on purpose
#else
constexpr bool MemoryIsMeasured = true;
#endif

/// This process's resident memory, in MiB.
double ResidentMemory();

}  // namespace Testing
