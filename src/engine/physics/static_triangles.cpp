// The level's static colliders as a triangle soup.
#include "engine/physics/collider_index.h"

namespace Engine::Physics {
namespace {

constexpr int RoundSides = 12;
constexpr int RingsPerCap = 3;

std::vector<Vec3> BoxCorners() {
    std::vector<Vec3> corners;
    corners.reserve(8);
    // The three low bits of i pick the signs of x, y and z: 5 is binary 101 and gives (1, -1, 1).
    for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    return corners;
}

std::vector<Vec3> PointsOnRoundShape(const Shape& shape) {
    const float tip = shape.extents.y + shape.radius;
    std::vector<Vec3> points{{0, tip, 0}, {0, -tip, 0}};
    for (int ring = 0; ring < RingsPerCap; ++ring) {
        for (int side = 0; side < RoundSides; ++side) {
            // The rings lie at pitches of 0, -30 and -60 degrees; the pole at -90 is already in
            // the list as the tip. With the two tips that makes 2 + 3 * 12 * 2 = 74 points.
            const Quat toPoint = Euler(-90.0f * ring / RingsPerCap, 360.0f * side / RoundSides, 0);
            const Vec3 point = shape.extents + toPoint * Axis::Forward * shape.radius;
            points.push_back(point);
            points.emplace_back(point.x, -point.y, point.z);
        }
    }
    return points;
}

void AddHull(std::vector<Triangle>& triangles, const Shape& shape, const ConvexHull& hull, Vec3 scale) {
    // An odd number of negative factors turns the faces inside out, so two corners change places
    // to restore the winding. Two negative factors amount to a half turn and need no swap.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const auto place = [&](int vertex) { return shape.position + shape.rotation * (hull.vertices[vertex] * scale); };
    for (const ConvexHull::Face& face : hull.faces) {
        const auto [a, b, c] = face.corners;
        triangles.push_back({place(a), place(mirrored ? c : b), place(mirrored ? b : c)});
    }
}

}  // namespace

std::vector<Triangle> StaticTriangles(LayerMask layers) {
    constexpr float SmallestRadius = 0.01f;
    const ConvexHull cube(BoxCorners());
    std::vector<Triangle> triangles;
    for (const ColliderIndex::Entry* entry : ColliderIndex::Current().Solids(layers)) {
        const Shape& shape = entry->shape;
        // A collider with a body can move, even if the body is kinematic, so it is not part of the
        // static level.
        if (entry->collider->AttachedRigidbody()) continue;
        if (shape.hull || shape.kind == Shape::Kind::Box) {
            AddHull(triangles, shape, shape.hull ? *shape.hull : cube, shape.extents);
        } else if (shape.radius >= SmallestRadius) {
            // These points already contain the radius and extents, hence the scale of 1.
            AddHull(triangles, shape, ConvexHull(PointsOnRoundShape(shape)), Vec3(1));
        }
    }
    return triangles;
}

}  // namespace Engine::Physics
