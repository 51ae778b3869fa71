// A growable array whose slots are filled in place, and keep what they held when they go out of use.
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Morva::Core {

template <class T>
class DynamicArrayEnumerator;

/// Grows by doubling and never shrinks. An index outside the storage throws; one beyond the count does not.
template <class T>
class DynamicArray {
public:
    explicit DynamicArray(int initSize) : items(static_cast<size_t>(std::max(initSize, 1))) {}

    /// The new last slot, as it was left.
    T& Add() {
        if (numberOfItems == std::ssize(items)) items.resize(items.size() * 2);
        return items[numberOfItems++];
    }
    void Add(T item) { Add() = std::move(item); }

    void Insert(int index, T item) {
        RequireBelow(index, numberOfItems + 1);
        Add(std::move(item));
        std::rotate(begin() + index, end() - 1, end());
    }

    /// Keeps the order.
    void RemoveAt(int idx) {
        RequireBelow(idx, numberOfItems);
        std::copy(begin() + idx + 1, end(), begin() + idx);
        --numberOfItems;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        RequireBelow(arrayIndex, static_cast<int>(array.size()) - numberOfItems + 1);
        std::copy(begin(), end(), array.begin() + arrayIndex);
    }

    void Clear() { numberOfItems = 0; }
    int Count() const { return numberOfItems; }
    bool IsReadOnly() const { return false; }
    std::string ToString() const { return "DynamicArray[" + std::to_string(numberOfItems) + "]"; }

    T& operator[](int i) { return items.at(i); }
    const T& operator[](int i) const { return items.at(i); }

    /// Before the first element. Use it for a walk during which the array may grow.
    DynamicArrayEnumerator<T> GetEnumerator() { return DynamicArrayEnumerator<T>(*this); }

    /// Pointers into the storage, which growth moves: not for a walk that may add.
    T* begin() { return items.data(); }
    T* end() { return begin() + numberOfItems; }
    const T* begin() const { return items.data(); }
    const T* end() const { return begin() + numberOfItems; }

private:
    static void RequireBelow(int index, int limit) {
        if (index < 0 || index >= limit)
            throw std::out_of_range("The index " + std::to_string(index) + " is out of range");
    }

    std::vector<T> items;
    int numberOfItems = 0;
};

/// Walks by index and reads the count at each step, so elements added during the walk are visited, and growth of the
/// storage leaves it valid. A reference from Current lasts until the next addition.
template <class T>
class DynamicArrayEnumerator {
public:
    explicit DynamicArrayEnumerator(DynamicArray<T>& dynamicArray) : dynamicArray(&dynamicArray) {}

    bool MoveNext() { return ++currentIndex < Array().Count(); }
    /// Throws before the first MoveNext.
    T& Current() const { return Array()[currentIndex]; }
    void Reset() { currentIndex = -1; }
    /// Lets go of the array; the enumerator is of no further use.
    void Dispose() {
        currentIndex = -1;
        dynamicArray = nullptr;
    }

private:
    DynamicArray<T>& Array() const {
        if (!dynamicArray) throw std::logic_error("The enumerator has been disposed of");
        return *dynamicArray;
    }

    int currentIndex = -1;
    DynamicArray<T>* dynamicArray;
};

/// Throws for an empty list.
template <class List>
auto& MorLast(List& list) {
    if (list.begin() == list.end()) throw std::out_of_range("The list is empty");
    return *std::prev(list.end());
}

}  // namespace Morva::Core
