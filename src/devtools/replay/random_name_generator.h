// Pronounceable names for replay files.
#pragma once

#include <string>

#include "engine/base/random.h"

namespace Morva::Replay {

/// Draws from a generator of its own, so that naming a file leaves the game's random state alone.
class RandomNameGenerator {
public:
    /// Seeded from the machine.
    RandomNameGenerator();
    explicit RandomNameGenerator(uint32_t seed) : random(seed) {}

    /// minLength..maxLength letters, both included, alternating consonants and vowels, starting with either.
    std::string GenerateName(int minLength, int maxLength);

private:
    Engine::RandomGenerator random;
};

}  // namespace Morva::Replay
