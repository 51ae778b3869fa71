#include "engine/base/random.h"

namespace Engine {

RandomGenerator::RandomGenerator(uint32_t seed) {
    // Each word is a strong hash of the seed, so that neighbouring seeds differ from the first draw on.
    uint64_t counter = seed;
    for (uint32_t& word : state) {
        uint64_t mixed = counter += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        word = static_cast<uint32_t>(mixed >> 32);
    }
}

void RandomGenerator::SetState(const State& words) { state = words == State{} ? RandomGenerator().state : words; }

uint32_t RandomGenerator::Next() {
    const uint32_t shifted = state[0] ^ (state[0] << 11);
    state = {state[1], state[2], state[3], state[3] ^ (state[3] >> 19) ^ shifted ^ (shifted >> 8)};
    return state[3];
}

float RandomGenerator::Value() {
    constexpr uint32_t Largest = (1u << 24) - 1;  // every step up to here is exact in a float
    return static_cast<float>(Next() >> 8) / static_cast<float>(Largest);
}

float RandomGenerator::Range(float min, float maxInclusive) { return std::lerp(min, maxInclusive, Value()); }

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<int64_t>((Next() * count) >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Value() * 2 * Pi;
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

RandomGenerator& Random() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace Engine
