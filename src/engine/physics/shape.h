// Exact geometry of a placed collider: distances, rays and sweeps. All of it may run on any thread.
#pragma once

#include "engine/physics/convex_hull.h"

namespace Engine {

/// A box with rounded edges, or a hull. A sphere is such a box without extents, and a capsule one that extends along
/// its Y axis alone.
struct Shape {
    enum class Kind { None, Box, Sphere, Capsule, Hull };

    Kind kind = Kind::None;
    Vec3 position;
    Quat rotation;
    Vec3 extents;  // of a hull, its scale
    float radius = 0;
    std::shared_ptr<const ConvexHull> hull;

    bool operator==(const Shape&) const = default;
    Bounds GetBounds() const;
};

/// Whether a scale leaves nothing of a shape.
inline bool IsCollapsed(Vec3 scale) {
    return std::min({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) < 1e-6f;
}

/// What is swept through the world: every point within `radius` of a segment.
struct Capsule {
    Vec3 from, to;
    float radius = 0;

    static Capsule Sphere(Vec3 center, float radius) { return {center, center, radius}; }

    Capsule Moved(Vec3 offset) const { return {from + offset, to + offset, radius}; }
    Capsule Inflated(float margin) const { return {from, to, radius + margin}; }
    Bounds GetBounds() const { return {(from + to) * 0.5f, glm::abs(to - from) * 0.5f + radius}; }
};

/// A point of a shape's surface, its outward normal, and how far away it is.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Where the shape is nearest to the capsule. The distance is the gap between them, and negative when they overlap.
SurfacePoint Nearest(const Shape& shape, const Capsule& capsule);

/// Where a capsule that moves along the unit `direction` first touches. One that overlaps already is stopped at once if
/// it moves deeper, and otherwise not at all.
std::optional<SurfacePoint> Sweep(const Shape& shape, const Capsule& capsule, Vec3 direction, float maxDistance);

/// Sweeps a sphere, or with radius 0 a ray. Nothing is hit from inside.
std::optional<SurfacePoint> Cast(const Shape& shape, const Ray& ray, float radius, float maxDistance);

}  // namespace Engine
