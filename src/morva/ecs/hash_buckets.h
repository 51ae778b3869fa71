// A fixed-size hash index over objects that are owned elsewhere and never removed.
#pragma once

#include <cstdint>
#include <vector>

namespace Morva::Ecs {

template <class T>
class HashBuckets {
public:
    /// Null when nothing with this hash matches.
    template <class Predicate>
    T* Find(uint32_t hash, Predicate matches) const {
        for (T* item : buckets[BucketOf(hash)]) {
            if (matches(*item)) return item;
        }
        return nullptr;
    }

    void Add(uint32_t hash, T& item) { buckets[BucketOf(hash)].push_back(&item); }

private:
    static constexpr int BucketBits = 7;
    static constexpr uint32_t GoldenRatio = 0x9E3779B9;  // multiplying by it mixes every bit into the top ones

    static uint32_t BucketOf(uint32_t hash) { return hash * GoldenRatio >> (32 - BucketBits); }

    std::vector<T*> buckets[1 << BucketBits];
};

}  // namespace Morva::Ecs
