// Places of one size, handed out from blocks of their own, so that what is made together lies together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Hands out the lowest free place first: the transforms of a body, made one after another, take a run of places, and
/// the next body made after it was destroyed takes that run again, so that a pass over its bones reads the memory in
/// order. A place stays where it is until it is given back. For the main thread only.
class Places {
public:
    /// `size` is a multiple of `alignment`, which is a power of two of at most a cache line.
    Places(size_t size, size_t alignment);
    Places(const Places&) = delete;
    Places& operator=(const Places&) = delete;
    ~Places();

    void* Take();
    /// Only a place that Take handed out, once.
    void Give(void* place);

    size_t Taken() const { return taken; }
    /// Whole blocks: what the places hold between them.
    size_t Bytes() const { return blocks.size() * BlockPlaces * size; }

    static constexpr size_t BlockPlaces = 256;

private:
    static constexpr size_t WordBits = 64;

    struct Block {
        std::byte* start;
        uint64_t free[BlockPlaces / WordBits];  // a bit for each place, set while it is free
    };

    void AddBlock();

    size_t size, alignment;
    std::vector<Block> blocks;  // by address, so that the lowest free place is the first one found
    size_t firstWithRoom = 0;   // no block before it has a free place
    size_t taken = 0;
};

}  // namespace Engine
