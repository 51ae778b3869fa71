// Counts the calls of operator new in the programs that link allocation_count.
#pragma once

#include <cstddef>

size_t AllocationCount();
