// Ranges of floats, and smoothing that does not depend on the frame rate.
#pragma once

#include "engine/base/random.h"
#include "engine/reflect/fields.h"

namespace Morva::Core {

struct FloatRange {
    float minInclusive = 0;
    float maxInclusive = 0;
    ENGINE_FIELDS(FloatRange, minInclusive, maxInclusive)

    float Random() const { return Engine::Random().Range(minInclusive, maxInclusive); }
};

namespace FloatMath {

/// Not clamped.
inline float Normalize(float value, float min, float max) { return (value - min) / (max - min); }

/// The share of the remaining distance to cover in this frame. `sharpness` is per second.
inline float LerpT(float deltaTime, float sharpness) { return 1 - std::exp(-sharpness * deltaTime); }

}  // namespace FloatMath
}  // namespace Morva::Core
