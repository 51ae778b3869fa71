// A colour as it is shown: sRGB, 0..1, with straight alpha.
#pragma once

#include "engine/base/math.h"

namespace Engine {

// Four float channels that start as opaque white. Multiplying tints channel by channel, alpha
// included, so White changes nothing and Clear gives all zeros. Lerp passes through Vec4 and
// blends the stored sRGB values as they are, without converting to linear light.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(Color from, Color to, float t) { return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t)); }

namespace Colors {
inline constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Clear{0, 0, 0, 0}, Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Yellow{1, 0.92f, 0.016f, 1};
}  // namespace Colors

}  // namespace Engine
