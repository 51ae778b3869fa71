// The component types that a query requires, and those it forbids.
#pragma once

#include <cstdint>

#include "morva/ecs/bit_set.h"

namespace Morva::Ecs {

// Decides whether a set of components fits a query: it must hold every included id and no excluded
// one, so an empty mask fits every set. Equality and hash both cover the two sets, include and
// exclude kept apart.
struct ComponentMask {
    BitSet includeComponentSet;
    BitSet excludeComponentSet;

    void Include(int componentPoolIdx) { includeComponentSet.SetBit(componentPoolIdx); }
    void Exclude(int componentPoolIdx) { excludeComponentSet.SetBit(componentPoolIdx); }

    template <class T>
    void Include() {
        includeComponentSet.SetKnownBit(ComponentId<T>());
    }

    void Set(const ComponentMask& other) { *this = other; }
    ComponentMask Clone() const { return *this; }

    bool IsCompatible(const BitSet& componentBitSet) const {
        return includeComponentSet.IsSubsetOf(componentBitSet) && !excludeComponentSet.AnyMatchingBits(componentBitSet);
    }

    bool operator==(const ComponentMask& other) const {
        return includeComponentSet.IsSame(other.includeComponentSet) &&
               excludeComponentSet.IsSame(other.excludeComponentSet);
    }

    // Equal masks hash alike, but different ones may too: ids 1 and 33 fold onto the same bit, so
    // a match still needs operator==.
    uint32_t GetHashCode() const { return BitSet::Hash(includeComponentSet) * 397 + BitSet::Hash(excludeComponentSet); }
};

}  // namespace Morva::Ecs
