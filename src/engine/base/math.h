// Vectors, rotations and scalar helpers. Space is left-handed, Y up, Z forward; metres and degrees.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;  // vectors start at zero, rotations and matrices at identity
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 57.29578f;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// From `p0` to `p3`, drawn toward the two between. `t` is clamped to 0..1.
template <class T>
T CubicBezier(const T& p0, const T& p1, const T& p2, const T& p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

/// Lands exactly on `target` when it is at most `maxDelta` away.
inline float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}

/// Halves go to the even neighbour. Saturates; not-a-number gives 0.
int RoundToInt(float value);

inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
/// The largest size of a component, whatever its sign: how far a scale stretches at most.
inline float LargestAxis(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

/// Zero for a vector of length 0.00001 or less.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

/// The part of `v` along `normal`; zero when `normal` is.
Vec3 Project(Vec3 v, Vec3 normal);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

/// 0..180 degrees; 0 when either vector is too short to have a direction.
float Angle(Vec3 a, Vec3 b);

/// Turns the direction and blends the length. `t` is clamped to 0..1.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// A positive turn about Y takes forward toward right.
Quat AngleAxis(float degrees, Vec3 axis);

/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }

/// The inverse of Euler, with X in -90..90 and the others in -180..180.
Vec3 EulerAngles(Quat rotation);

/// Identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);

/// Of a unit rotation.
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// Along the shorter arc. `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
/// Along the shorter arc; below 0 it turns away from `to`, above 1 past it.
Quat SlerpUnclamped(Quat from, Quat to, float t);

/// 0..180 degrees.
float Angle(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
