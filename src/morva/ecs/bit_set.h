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
        GetIdx(componentPoolIdx);
        return HasKnownBit(componentPoolIdx);
    }

    void SetBit(int componentPoolIdx) {
        GetIdx(componentPoolIdx);
        SetKnownBit(componentPoolIdx);
    }

    void ClearBit(int componentPoolIdx) {
        GetIdx(componentPoolIdx);
        ClearKnownBit(componentPoolIdx);
    }

    // For an id that ComponentId<T>() has given: it lies within the words in use, so it needs no range check.

    bool HasKnownBit(int componentId) const {
        return (blocks[componentId / BlockBits] >> componentId % BlockBits & 1) != 0;
    }
    void SetKnownBit(int componentId) { blocks[componentId / BlockBits] |= Flag(componentId); }
    void ClearKnownBit(int componentId) { blocks[componentId / BlockBits] &= ~Flag(componentId); }

    void ClearAll() { *this = {}; }
    BitSet Clone() const { return *this; }

    bool IsSame(const BitSet& other) const { return std::memcmp(blocks, other.blocks, sizeof blocks) == 0; }
    bool IsSubsetOf(const BitSet& other) const;
    bool AnyMatchingBits(const BitSet& other) const;

    /// In ascending order.
    std::vector<int> Iterate() const;
    int NumberOfSetBits() const;

    /// The OR of all words.
    static uint32_t Hash(const BitSet& bitSet) {
        uint64_t hash = 0;
        for (const uint64_t block : bitSet.blocks) hash |= block;
        return static_cast<uint32_t>(hash | hash >> SetBitLenght);
    }

private:
    // The words are kept two by two, in blocks of 64 bits: half as many steps for every operation, and a change is a
    // store of the same width as the reads of a comparison, which can then take the value straight from the store.
    static constexpr int BlockBits = 2 * SetBitLenght;
    static constexpr int BlockLimit = ComponentIdLimit / BlockBits;

    static uint64_t Flag(int componentId) { return uint64_t{1} << componentId % BlockBits; }

    uint64_t blocks[BlockLimit] = {};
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
