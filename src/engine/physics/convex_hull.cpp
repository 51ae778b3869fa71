/*
 * Builds a convex hull with Bullet's btConvexHullComputer and finds the point on its surface
 * nearest to a given one. The constructor turns the computed faces into triangles with unit
 * normals and refuses input without volume. Nearest scales those triangles on each call, so one
 * hull serves many scales, none of which may have a zero component.
 */
#include "engine/physics/convex_hull.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/require.h"

namespace Engine {
namespace {

constexpr float SmallestVolume = 1e-9f;  // cubic metres

Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    // The fraction is that of the perpendicular's foot: from (0, 0, 0) to (4, 0, 0), the point (1,
    // 2, 0) gives 4 / 16 = 0.25. The ends must differ.
    return Lerp(from, to, glm::dot(point - from, to - from) / SqrLength(to - from));
}

/// `onPlane` lies in the triangle's plane.
Vec3 NearestOnTriangle(const std::array<Vec3, 3>& corners, Vec3 onPlane) {
    const Vec3 winding = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    std::optional<Vec3> nearest;
    for (size_t edge = 0; edge < 3; ++edge) {
        const Vec3 from = corners[edge], to = corners[(edge + 1) % 3];
        // A cross product against the winding means that the point lies beyond this edge. Near a
        // corner it can be beyond two, and the nearer result wins; beyond none, it is in the
        // triangle and is itself the answer.
        if (glm::dot(glm::cross(to - from, onPlane - from), winding) >= 0) continue;
        const Vec3 onEdge = NearestOnSegment(from, to, onPlane);
        if (!nearest || SqrLength(onEdge - onPlane) < SqrLength(*nearest - onPlane)) nearest = onEdge;
    }
    return nearest.value_or(onPlane);
}

}  // namespace

ConvexHull::ConvexHull(std::span<const Vec3> points) {
    for (const Vec3& point : points) Require(IsFinite(point), "The points of a convex mesh must be finite");
    btConvexHullComputer computer;
    // An empty cloud has no points[0] to take the address of; its hull stays empty and fails the
    // volume test below.
    if (!points.empty()) computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    for (int i = 0; i < computer.vertices.size(); ++i) vertices.push_back(FromBullet(computer.vertices[i]));

    float volume = 0;
    for (int face = 0; face < computer.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[face]];
        const int a = first->getSourceVertex();
        // Splits the face into a fan around `a`: a square a, p, q, r gives (a, p, q) and (a, q,
        // r).
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != a; edge = edge->getNextEdgeOfFace()) {
            const int b = edge->getSourceVertex(), c = edge->getTargetVertex();
            const Vec3 area = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            if (SqrLength(area) > 0) faces.push_back({{a, b, c}, glm::normalize(area)});
            // The signed volume of the tetrahedron between the triangle and vertices[0]; triangles
            // that contain that vertex add nothing.
            volume += glm::dot(area, vertices[a] - vertices[0]) / 6;
        }
    }
    Require(volume > SmallestVolume, "The points of a convex mesh must enclose a volume");

    bounds = {vertices[0], {}};
    for (const Vec3& vertex : vertices) bounds.Encapsulate({vertex, {}});
}

SurfacePoint ConvexHull::Nearest(Vec3 point, Vec3 scale) const {
    constexpr float Far = std::numeric_limits<float>::infinity();
    SurfacePoint highestPlane{.distance = -Far};
    SurfacePoint outside{.distance = Far};
    for (const Face& face : faces) {
        const std::array corners{vertices[face.corners[0]] * scale, vertices[face.corners[1]] * scale,
                                 vertices[face.corners[2]] * scale};
        // Dividing by the scale keeps the normal upright on the stretched face: at scale (2, 1,
        // 1), the plane x + y = 1 becomes x / 2 + y = 1.
        const Vec3 normal = glm::normalize(face.normal / scale);
        const float height = glm::dot(normal, point - corners[0]);
        // When no height is above zero the point is inside, and the highest plane is the nearest
        // one.
        if (height > highestPlane.distance) highestPlane = {point - normal * height, normal, height};
        // A triangle is never nearer than its plane, so a height that is no better than the best
        // distance rules it out.
        if (height <= 0 || height >= outside.distance) continue;

        const Vec3 nearest = NearestOnTriangle(corners, point - normal * height);
        const float distance = glm::distance(point, nearest);
        if (distance < outside.distance) outside = {nearest, (point - nearest) / distance, distance};
    }
    // Over a face, and very near an edge, the plane's normal is the more exact one.
    constexpr float SameDistance = 1e-5f;
    return highestPlane.distance <= 0 || outside.distance < highestPlane.distance + SameDistance ? highestPlane
                                                                                                 : outside;
}

}  // namespace Engine
