// The convex hull of a cloud of points.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace Engine {

struct SurfacePoint;

struct ConvexHull {
    /// Throws for points that are not finite, or enclose no volume.
    explicit ConvexHull(std::span<const Vec3> points);

    /// On the hull at that scale. The distance is negative for a point inside.
    SurfacePoint Nearest(Vec3 point, Vec3 scale) const;

    struct Face {
        std::array<int, 3> corners;
        Vec3 normal;
    };

    std::vector<Vec3> vertices;
    std::vector<Face> faces;
    Bounds bounds;
};

}  // namespace Engine
