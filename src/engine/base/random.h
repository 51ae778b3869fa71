// Random numbers that a recording can reproduce.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"

namespace Engine {

/// Xorshift over four 32-bit words.
class RandomGenerator {
public:
    using State = std::array<uint32_t, 4>;

    explicit RandomGenerator(uint32_t seed = 0);

    State GetState() const { return state; }
    /// An all-zero state, which would give zeros for ever, stands for seed 0.
    void SetState(const State& words);

    uint32_t Next();
    /// 0..1, both included.
    float Value();
    float Range(float min, float maxInclusive);
    /// `min` when the range is empty.
    int Range(int min, int maxExclusive);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    State state;
};

/// The generator of the simulation, for the main thread. Effects and sound keep their own, so that a drawn game and a
/// headless one take the same numbers from this one.
RandomGenerator& Random();

}  // namespace Engine
