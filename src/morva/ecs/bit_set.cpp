#include "morva/ecs/bit_set.h"

#include <bit>

namespace Morva::Ecs {

bool BitSet::IsSubsetOf(const BitSet& other) const {
    for (int word = 0; word < WordLimit; ++word) {
        if ((sets[word] & ~other.sets[word]) != 0) return false;
    }
    return true;
}

bool BitSet::AnyMatchingBits(const BitSet& other) const {
    for (int word = 0; word < WordLimit; ++word) {
        if ((sets[word] & other.sets[word]) != 0) return true;
    }
    return false;
}

std::vector<int> BitSet::Iterate() const {
    std::vector<int> ids;
    for (int word = 0; word < WordLimit; ++word) {
        for (uint32_t rest = sets[word]; rest != 0; rest &= rest - 1) {
            ids.push_back(word * SetBitLenght + std::countr_zero(rest));
        }
    }
    return ids;
}

int BitSet::NumberOfSetBits() const {
    int count = 0;
    for (const uint32_t word : sets) count += std::popcount(word);
    return count;
}

}  // namespace Morva::Ecs
