/*
 * Builds the vector and rotation helpers on glm and gives zero, parallel and opposite directions a
 * defined result. Turns between two directions are made from an angle and an axis, so the vector
 * Slerp and FromToRotation share the same helpers. Euler and EulerAngles depend on one order of
 * turns and must change together.
 */
#include "engine/base/math.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

/// Prefers the vertical, so that a half turn of a level direction stays level.
Vec3 AnyPerpendicular(Vec3 direction) {
    // Within about 8 degrees of the vertical too little of Up is left after the projection, so
    // Right takes over.
    return Normalized(ProjectOnPlane(std::abs(direction.y) < 0.99f ? Axis::Up : Axis::Right, direction));
}

// Parallel directions have no usable cross product. For opposite ones any perpendicular axis makes
// a valid half turn; for equal ones the angle is 0 and the axis does not matter.
Vec3 TurnAxis(Vec3 fromDirection, Vec3 toDirection) {
    const Vec3 axis = Normalized(glm::cross(fromDirection, toDirection));
    return axis == Vec3(0) ? AnyPerpendicular(fromDirection) : axis;
}

}  // namespace

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, which holds both limits exactly. A float would round the upper one to
    // 2147483648, which no longer fits an int.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 Project(Vec3 v, Vec3 normal) {
    const float sqrLength = SqrLength(normal);
    return sqrLength < std::numeric_limits<float>::min() ? Vec3(0) : normal * (glm::dot(v, normal) / sqrLength);
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    if (lengths < 1e-15f) return 0;
    // An arc cosine would lose small angles in rounding.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * Rad2Deg;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 fromDirection = Normalized(from);
    const Vec3 toDirection = Normalized(to);
    // Between nearly equal directions the angle is lost in rounding, and a straight blend is as good.
    if (fromDirection == Vec3(0) || toDirection == Vec3(0) || glm::dot(fromDirection, toDirection) > 0.9999f) {
        return Lerp(from, to, t);
    }
    // From (2, 0, 0) to (0, 0, 4) at 0.5 this turns by 45 degrees, and the length becomes 3.
    const Quat turn = AngleAxis(Angle(from, to) * Clamp01(t), TurnAxis(fromDirection, toDirection));
    return turn * fromDirection * Lerp(glm::length(from), glm::length(to), t);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(degrees * Deg2Rad, direction);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * Deg2Rad;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // Column 2 is the turned forward axis. The sign flips because a positive turn about X tips
    // forward down.
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-4f) return Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0) * Rad2Deg;
    // Yaw does not change heights: those of the turned right and up axes are cos(x)·sin(z) and
    // cos(x)·cos(z), which leaves the roll.
    return Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)) * Rad2Deg;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // Looking along `up` there is no right side to derive, so any roll will do.
    if (x == Vec3(0)) return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    return AngleAxis(Angle(from, to), TurnAxis(Normalized(from), Normalized(to)));
}

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
Quat SlerpUnclamped(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation. Dropping the sign of w picks the
    // smaller angle: w = -1 gives 0 degrees, not 360.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
