// A set of component ids.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "morva/ecs/component_registry.h"

namespace Morva::Ecs {

/// A plain value. It has room for every possible id, so it stays usable when the registration list is replaced.
class BitSet {
public:
    static constexpr int SetBitLenght = 32;

    struct Position {
        int intIdx;
        int bitIdx;
    };

    /// This and the three below throw std::out_of_range for an id beyond the words in use.
    static Position GetIdx(int componentPoolIdx);

    bool IsBitSet(int componentPoolIdx) const {
        const auto [word, bit] = GetIdx(componentPoolIdx);
        return (sets[word] >> bit & 1) != 0;
    }

    // These two write every word, which compiles to a few wide stores. A set is usually compared right after it has
    // changed, and that wide read would stall behind the store of a single word.

    void SetBit(int componentPoolIdx) {
        const auto [word, bit] = GetIdx(componentPoolIdx);
        const uint32_t flag = 1u << bit;
        for (int i = 0; i < WordLimit; ++i) sets[i] |= i == word ? flag : 0;
    }

    void ClearBit(int componentPoolIdx) {
        const auto [word, bit] = GetIdx(componentPoolIdx);
        const uint32_t flag = 1u << bit;
        for (int i = 0; i < WordLimit; ++i) sets[i] &= ~(i == word ? flag : 0);
    }

    void ClearAll() { *this = {}; }
    BitSet Clone() const { return *this; }

    bool IsSame(const BitSet& other) const { return std::memcmp(sets, other.sets, sizeof sets) == 0; }
    bool IsSubsetOf(const BitSet& other) const;
    bool AnyMatchingBits(const BitSet& other) const;

    /// In ascending order.
    std::vector<int> Iterate() const;
    int NumberOfSetBits() const;

    static uint32_t Hash(const BitSet& bitSet) {
        uint32_t hash = 0;
        for (const uint32_t word : bitSet.sets) hash |= word;
        return hash;
    }

private:
    static constexpr int WordLimit = ComponentIdLimit / SetBitLenght;

    uint32_t sets[WordLimit] = {};
};

namespace BitSetFactory {

/// How many words of a set the registered types use.
inline int ComponentNumberOfSets() {
    return (ComponentIdManager::NumberOfComponents() + BitSet::SetBitLenght - 1) / BitSet::SetBitLenght;
}

inline BitSet CreateComponentBitSet() {
    ComponentIdManager::Init();
    return {};
}

}  // namespace BitSetFactory

inline BitSet::Position BitSet::GetIdx(int componentPoolIdx) {
    const auto id = static_cast<unsigned>(componentPoolIdx);
    const auto word = static_cast<int>(id / SetBitLenght);
    if (word >= BitSetFactory::ComponentNumberOfSets()) FailIndex(componentPoolIdx);
    return {word, static_cast<int>(id % SetBitLenght)};
}

}  // namespace Morva::Ecs
