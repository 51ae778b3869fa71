/*
 * Works on component sets one 64-bit block at a time.
 */
#include "morva/ecs/bit_set.h"

#include <bit>

namespace Morva::Ecs {

// Looks for a bit that is set here but not in `other`, so an empty set is a subset of every set.
bool BitSet::IsSubsetOf(const BitSet& other) const {
    for (int block = 0; block < BlockLimit; ++block) {
        if ((blocks[block] & ~other.blocks[block]) != 0) return false;
    }
    return true;
}

bool BitSet::AnyMatchingBits(const BitSet& other) const {
    for (int block = 0; block < BlockLimit; ++block) {
        if ((blocks[block] & other.blocks[block]) != 0) return true;
    }
    return false;
}

std::vector<int> BitSet::Iterate() const {
    std::vector<int> ids;
    for (int block = 0; block < BlockLimit; ++block) {
        // Each round clears the lowest set bit, so bits 1 and 3 of block 1 give 65, then 67.
        for (uint64_t rest = blocks[block]; rest != 0; rest &= rest - 1) {
            ids.push_back(block * BlockBits + std::countr_zero(rest));
        }
    }
    return ids;
}

int BitSet::NumberOfSetBits() const {
    int count = 0;
    for (const uint64_t block : blocks) count += std::popcount(block);
    return count;
}

}  // namespace Morva::Ecs
