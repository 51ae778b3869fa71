// The two containers under all of the core's storage. Neither removes or clears: users lower `numberOfItems`
// themselves, and an index is tested against the storage that exists, not against that count.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Morva::Ecs {

/// Throws std::out_of_range.
[[noreturn]] void FailIndex(int index);

/// Contiguous, and doubles when full. A reference to an element lasts until the next Add.
template <class T>
class ECSDynamicArray {
public:
    /// A size below 1 counts as 1.
    explicit ECSDynamicArray(int initSize) : capacity(initSize < 1 ? 1 : initSize), items(capacity) {}

    /// The element still holds what was last stored in its place.
    T& Add() {
        if (numberOfItems >= capacity) [[unlikely]]
            Grow();
        return items[numberOfItems++];
    }

    T& operator[](int i) {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(capacity)) FailIndex(i);
        return items[i];
    }

    int Capacity() const { return capacity; }

    /// Exchanges the storage, elements and all, without copying an element.
    void Swap(ECSDynamicArray& other) noexcept {
        std::swap(numberOfItems, other.numberOfItems);
        std::swap(capacity, other.capacity);
        items.swap(other.items);
    }

    int numberOfItems = 0;

private:
    [[gnu::noinline]] void Grow() {
        items.resize(items.size() * 2);
        capacity *= 2;
    }

    int capacity;
    std::vector<T> items;
};

/// Grows by one chunk at a time. Elements never move, so a reference lasts as long as the array.
template <class T, int ChunkSize>
class ECSChunkArray {
public:
    static_assert(ChunkSize > 0);

    explicit ECSChunkArray(int nChunks) {
        for (int i = 0; i < nChunks; ++i) AddChunk();
    }

    /// The element still holds what was last stored in its place.
    T& Add() {
        if (numberOfItems >= capacity) [[unlikely]]
            AddChunk();
        return InStorage(numberOfItems++);
    }

    /// Adds chunks until there is room for `count` elements.
    void Reserve(int count) {
        while (capacity < count) AddChunk();
    }

    /// The elements up to the next multiple of ChunkSize follow this one in memory.
    T& operator[](int i) {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(capacity)) FailIndex(i);
        return InStorage(i);
    }

    /// Without the range check, for an index below Capacity().
    T& InStorage(int i) {
        const auto index = static_cast<unsigned>(i);
        return itemArrays[index / ChunkSize][index % ChunkSize];
    }

    int Capacity() const { return capacity; }

    /// Exchanges the chunks, which stay where they are in memory.
    void Swap(ECSChunkArray& other) noexcept {
        std::swap(numberOfItems, other.numberOfItems);
        std::swap(capacity, other.capacity);
        std::swap(chunksOfBlock, other.chunksOfBlock);
        std::swap(usedOfBlock, other.usedOfBlock);
        itemArrays.swap(other.itemArrays);
        blocks.swap(other.blocks);
    }

    int numberOfItems = 0;

private:
    // Chunks are cut from blocks that double up to this many chunks, so that consecutive chunks mostly lie one after
    // the other: a walk over the array then reads memory in long runs.
    static constexpr int MaxChunksPerBlock = 32;

    [[gnu::noinline]] void AddChunk() {
        if (usedOfBlock == chunksOfBlock) {
            chunksOfBlock = std::clamp(static_cast<int>(itemArrays.size()), 1, MaxChunksPerBlock);
            blocks.push_back(std::make_unique<T[]>(static_cast<size_t>(chunksOfBlock) * ChunkSize));
            usedOfBlock = 0;
        }
        itemArrays.push_back(&blocks.back()[static_cast<size_t>(usedOfBlock++) * ChunkSize]);
        capacity += ChunkSize;
    }

    int capacity = 0;
    int chunksOfBlock = 0;
    int usedOfBlock = 0;
    std::vector<T*> itemArrays;
    std::vector<std::unique_ptr<T[]>> blocks;
};

}  // namespace Morva::Ecs
