// Folds the bits of many floats into one number, so that a test can tell a long run that came out exactly as it
// always has from one that differs anywhere, by as little as the last bit of one value.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace Testing {

class BitDigest {
public:
    void Add(std::initializer_list<float> values) {
        for (const float value : values) digest = (digest ^ std::bit_cast<uint32_t>(value)) * Prime;
    }
    uint64_t Value() const { return digest; }

private:
    static constexpr uint64_t Prime = 1099511628211u;  // the 64-bit FNV-1a constants
    uint64_t digest = 14695981039346656037u;
};

}  // namespace Testing
