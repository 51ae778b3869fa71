// Curves from a normalised time to a factor.
#pragma once

#include <functional>

namespace Morva::Tween::Easing {

using EasingFunction = std::function<float(float normalizedTime)>;

inline float Linear(float t) { return t; }
inline float SmoothStart2(float t) { return t * t; }
inline float SmoothStop2(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace Morva::Tween::Easing
