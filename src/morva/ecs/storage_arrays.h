// The two containers under all of the core's storage. Neither removes or clears: users lower `numberOfItems`
// themselves, and an index is tested against the storage that exists, not against that count.
#pragma once

#include <memory>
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
        return (*this)[numberOfItems++];
    }

    /// The elements up to the next multiple of ChunkSize follow this one in memory.
    T& operator[](int i) {
        const auto index = static_cast<unsigned>(i);
        if (index >= static_cast<unsigned>(capacity)) FailIndex(i);
        return itemArrays[index / ChunkSize][index % ChunkSize];
    }

    int Capacity() const { return capacity; }

    int numberOfItems = 0;

private:
    [[gnu::noinline]] void AddChunk() {
        itemArrays.push_back(std::make_unique<T[]>(ChunkSize));
        capacity += ChunkSize;
    }

    int capacity = 0;
    std::vector<std::unique_ptr<T[]>> itemArrays;
};

}  // namespace Morva::Ecs
