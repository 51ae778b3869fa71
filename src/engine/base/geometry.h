// Rays, planes, boxes and rectangles.
#pragma once

#include <span>

#include "engine/base/math.h"

namespace Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;  // unit length

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = Axis::Up;  // unit length
    float distance = 0;

    static Plane Through(Vec3 point, Vec3 normal) {
        const Vec3 unit = Normalized(normal);
        return {unit, -glm::dot(unit, point)};
    }

    /// Positive on the side that the normal points to.
    float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + distance; }

    /// Where the ray's line meets it, also behind the origin. For a ray along the plane, the origin.
    Vec3 Intersect(const Ray& ray) const {
        const float approach = glm::dot(normal, ray.direction);
        return std::abs(approach) < 1e-30f ? ray.origin : ray.GetPoint(-SignedDistance(ray.origin) / approach);
    }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Contains(Vec3 point) const { return glm::max(glm::abs(point - center), extents) == extents; }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The smallest axis-aligned box around this one after the affine `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        return {Vec3(matrix * Vec4(center, 1)), glm::abs(Vec3(matrix[0])) * extents.x +
                                                    glm::abs(Vec3(matrix[1])) * extents.y +
                                                    glm::abs(Vec3(matrix[2])) * extents.z};
    }
};

/// False when the box lies wholly behind one of the planes.
inline bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    return std::ranges::none_of(planes, [&](const Plane& plane) {
        return plane.SignedDistance(bounds.center) + glm::dot(glm::abs(plane.normal), bounds.extents) < 0;
    });
}

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
