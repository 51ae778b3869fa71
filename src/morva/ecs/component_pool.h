// One column of an archetype: the values of one component type, a row for each entity.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/type_name.h"
#include "morva/ecs/storage_arrays.h"

namespace Morva::Ecs {

inline constexpr int RowsPerChunk = 64;

/// Throws std::logic_error.
[[noreturn]] void FailEmptyComponentRef(std::string_view typeName);

/// What an archetype can do to a column without knowing its type.
class IComponentPool {
public:
    virtual ~IComponentPool() = default;

    /// Fills the row with the last one. Runs no hook.
    virtual void SwapAndRemoveComponentMoved(int idx) = 0;
    /// The same after the reset hook. The row is removed even when the hook throws.
    virtual void SwapAndRemove(int idx) = 0;
    /// Appends a default value.
    virtual void AddComponent() = 0;
    /// Throws std::bad_cast for a pool of another type.
    virtual void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) = 0;

private:
    friend class World;

    /// Append, copy and remove in one call, moving the value. `otherPool` must be of the same type.
    virtual void TakeRow(IComponentPool& otherPool, int componentIdxAtOther) = 0;

    // The same steps for a run of moves of one kind, one call for all the rows, in the order given.

    virtual void TakeRows(IComponentPool& otherPool, std::span<const int> rowsAtOther) = 0;
    virtual void AddComponents(int count) = 0;
    /// Only for a type without a reset hook.
    virtual void RemoveRows(std::span<const int> rows) = 0;
    virtual bool HasResetHook() const = 0;

    // For a run that takes every row of its source, in row order: the rows keep their order, so whole ranges move.

    /// Appends every row of `otherPool`, in order, and leaves it empty. Only for a type whose moves cannot throw.
    virtual void TakeAllRows(IComponentPool& otherPool) = 0;
    /// Empties the pool. Only for a type without a reset hook, and whose moves cannot throw.
    virtual void RemoveAllRows() = 0;
    virtual bool MovesQuietly() const = 0;
};

/// Every row from Count() on holds a default value, so a removed component keeps nothing alive.
template <class T>
class ComponentPool final : public IComponentPool {
public:
    using ResetFunction = void (*)(T& component);
    using AssignFunction = void (*)(T& component, T value);

    // Hooks run in the middle of a structural change: they must not make another, nor start a pass.

    /// Called on a component that leaves its entity; not on one that moves with it to another archetype.
    static inline ResetFunction Reset = nullptr;
    /// Stores the value of a newly added component, in place of a plain assignment.
    static inline AssignFunction Assign = nullptr;

    T& operator[](int i) { return components[i]; }
    /// Without the range check, for a row below Count().
    T& RowInStorage(int i) { return components.InStorage(i); }
    int Count() const { return components.numberOfItems; }

    void SetNewComponent(int idx, T value) { StoreNew(components[idx], std::move(value)); }
    /// The same for a new last row, which it appends first.
    void AddNewComponent(T value) { StoreNew(components.Add(), std::move(value)); }

    void SwapAndRemoveComponentMoved(int idx) override { FillFromEnd(components[idx]); }

    void SwapAndRemove(int idx) override {
        if (Reset) [[unlikely]]
            return ResetAndRemove(idx);
        SwapAndRemoveComponentMoved(idx);
    }

    void AddComponent() override { components.Add(); }

    void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) override {
        components[componentIdx] = dynamic_cast<ComponentPool&>(otherPool)[componentIdxAtOther];
    }

private:
    /// Whether moving and resetting a value never throw. Otherwise each row is counted as soon as it has moved, so that
    /// the counts stay true when a move throws; else the counts of a run stay in registers, as a store to a row cannot
    /// change them.
    static constexpr bool QuietMoves =
        std::is_nothrow_move_assignable_v<T> && std::is_nothrow_default_constructible_v<T>;

    void TakeRow(IComponentPool& otherPool, int componentIdxAtOther) override {
        Take(static_cast<ComponentPool&>(otherPool), componentIdxAtOther);
    }

    void TakeRows(IComponentPool& otherPool, std::span<const int> rowsAtOther) override {
        auto& other = static_cast<ComponentPool&>(otherPool);
        if constexpr (!QuietMoves) {
            for (const int row : rowsAtOther) Take(other, row);
        } else {
            components.Reserve(components.numberOfItems + static_cast<int>(rowsAtOther.size()));
            int end = components.numberOfItems;
            int otherEnd = other.components.numberOfItems;
            for (const int rowAtOther : rowsAtOther) {
                T& row = other.RowInStorage(rowAtOther);
                T& last = other.RowInStorage(--otherEnd);
                components.InStorage(end++) = std::move(row);
                if (&row != &last) row = std::move(last);
                last = T();
            }
            components.numberOfItems = end;
            other.components.numberOfItems = otherEnd;
        }
    }

    void AddComponents(int count) override {
        components.Reserve(components.numberOfItems + count);
        components.numberOfItems += count;
    }

    void RemoveRows(std::span<const int> rows) override {
        if constexpr (!QuietMoves) {
            for (const int row : rows) FillFromEnd(components.InStorage(row));
        } else {
            int end = components.numberOfItems;
            for (const int rowIdx : rows) {
                T& row = components.InStorage(rowIdx);
                T& last = components.InStorage(--end);
                if (&row != &last) row = std::move(last);
                last = T();
            }
            components.numberOfItems = end;
        }
    }

    bool HasResetHook() const override { return Reset != nullptr; }

    void TakeAllRows(IComponentPool& otherPool) override {
        auto& other = static_cast<ComponentPool&>(otherPool);
        // Rows from the count on hold default values on both sides, so an empty pool can take the other's chunks.
        if (components.numberOfItems == 0) return components.Swap(other.components);
        const int count = other.Count();
        int end = components.numberOfItems;
        components.Reserve(end + count);
        // Each step moves the longest range that lies within one chunk on both sides.
        for (int row = 0; row < count;) {
            const int length =
                std::min({count - row, RowsPerChunk - row % RowsPerChunk, RowsPerChunk - end % RowsPerChunk});
            T* const from = &other.RowInStorage(row);
            std::move(from, from + length, &RowInStorage(end));
            std::fill(from, from + length, T());
            row += length;
            end += length;
        }
        components.numberOfItems = end;
        other.components.numberOfItems = 0;
    }

    void RemoveAllRows() override {
        for (int row = 0; row < Count(); row += RowsPerChunk) {
            T* const first = &RowInStorage(row);
            std::fill(first, first + std::min(RowsPerChunk, Count() - row), T());
        }
        components.numberOfItems = 0;
    }

    bool MovesQuietly() const override { return QuietMoves; }

    /// Apart, so that a removal without a hook calls nothing and needs no frame of its own.
    [[gnu::noinline]] void ResetAndRemove(int idx) {
        try {
            Reset(components[idx]);
        } catch (...) {
            SwapAndRemoveComponentMoved(idx);
            throw;
        }
        SwapAndRemoveComponentMoved(idx);
    }

    void Take(ComponentPool& other, int rowAtOther) {
        T& row = other.RowInStorage(rowAtOther);
        T& last = other.RowInStorage(--other.components.numberOfItems);
        components.Add() = std::move(row);
        if (&row != &last) row = std::move(last);
        last = T();
    }

    static void StoreNew(T& row, T value) {
        if (Assign) return Assign(row, std::move(value));
        row = std::move(value);
    }

    void FillFromEnd(T& row) {
        T& last = components[components.numberOfItems - 1];
        --components.numberOfItems;
        if (&row != &last) row = std::move(last);
        last = T();
    }

    ECSChunkArray<T, RowsPerChunk> components{1};
};

/// Names a row, not an entity: use it before the next structural change.
template <class T>
struct ComponentRef {
    ComponentPool<T>* pool1 = nullptr;
    int componentIdx1 = 0;

    explicit operator bool() const { return pool1 != nullptr; }

    /// Throws when the reference is empty.
    T& Ref1() const {
        if (!pool1) FailEmptyComponentRef(Engine::TypeName<T>());
        return (*pool1)[componentIdx1];
    }
};

}  // namespace Morva::Ecs
