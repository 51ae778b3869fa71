/*
 * Hands out equally sized places from aligned blocks, marking the free places of each block in a
 * bitmap. Take scans from firstWithRoom and adds a block once all are full; Give finds the block
 * by address, sets the bit again and lowers firstWithRoom if needed. Both depend on the blocks
 * staying sorted by start address, which AddBlock keeps up. Under the address sanitizer a place is
 * accessible only while it is taken.
 */
#include "engine/scene/places.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define CORDON_POISON(start, bytes) ASAN_POISON_MEMORY_REGION(start, bytes)
#define CORDON_UNPOISON(start, bytes) ASAN_UNPOISON_MEMORY_REGION(start, bytes)
#else
#define CORDON_POISON(start, bytes) ((void)(start), (void)(bytes))
#define CORDON_UNPOISON(start, bytes) ((void)(start), (void)(bytes))
#endif

namespace Engine {
namespace {

constexpr size_t PageBytes = 4096;  // blocks start on a page, as the prefetcher does not cross one

}  // namespace

Places::Places(size_t size, size_t alignment) : size(size), alignment(std::max(alignment, PageBytes)) {}

Places::~Places() {
    for (const Block& block : blocks) ::operator delete(block.start, std::align_val_t(alignment));
}

void* Places::Take() {
    for (;; ++firstWithRoom) {
        // The new block goes in by address, perhaps ahead of full ones, and AddBlock moves
        // firstWithRoom back to it, so the index below is valid.
        if (firstWithRoom == blocks.size()) AddBlock();
        Block& block = blocks[firstWithRoom];
        for (size_t word = 0; word < std::size(block.free); ++word) {
            if (block.free[word] == 0) continue;
            const auto bit = static_cast<size_t>(std::countr_zero(block.free[word]));
            // Clears the lowest set bit, the one just found: 0b1100 gives bit 2 and leaves 0b1000.
            block.free[word] &= block.free[word] - 1;
            std::byte* place = block.start + (word * WordBits + bit) * size;
            CORDON_UNPOISON(place, size);
            ++taken;
            return place;
        }
    }
}

void Places::Give(void* place) {
    auto* const at = static_cast<std::byte*>(place);
    // This is the first block that starts beyond the address, so only the one before it can hold
    // the place.
    const auto after = std::ranges::upper_bound(blocks, at, {}, &Block::start);
    // Anything else is a fault of the caller that would hand one place out twice: stop before it does.
    if (after == blocks.begin()) std::abort();
    const auto index = static_cast<size_t>(after - blocks.begin()) - 1;
    Block& block = blocks[index];
    const auto offset = static_cast<size_t>(at - block.start);
    const size_t slot = offset / size;
    const uint64_t mask = uint64_t{1} << (slot % WordBits);
    // At a size of 64, offset 4480 is slot 70: word 1, bit 6. A bit already set means that the
    // place is free.
    if (offset % size != 0 || slot >= BlockPlaces || (block.free[slot / WordBits] & mask)) std::abort();
    block.free[slot / WordBits] |= mask;
    CORDON_POISON(place, size);
    firstWithRoom = std::min(firstWithRoom, index);
    --taken;
}

void Places::AddBlock() {
    Block block{.start = static_cast<std::byte*>(::operator new(BlockPlaces* size, std::align_val_t(alignment))),
                .free = {}};
    std::ranges::fill(block.free, ~uint64_t{0});
    CORDON_POISON(block.start, BlockPlaces * size);
    const auto at = std::ranges::upper_bound(blocks, block.start, {}, &Block::start);
    firstWithRoom = std::min(firstWithRoom, static_cast<size_t>(at - blocks.begin()));
    blocks.insert(at, block);
}

}  // namespace Engine
