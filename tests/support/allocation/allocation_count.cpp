/*
 * Replaces the global scalar allocation operators with ones built on malloc and free, keeping a
 * separate tally for each thread.
 */
#include "support/allocation/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t count = 0;

}  // namespace

size_t AllocationCount() { return count; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++count;
    // malloc(0) may return null, which the throwing form would turn into bad_alloc.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
