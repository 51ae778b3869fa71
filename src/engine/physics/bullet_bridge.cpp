/*
 * Turns the engine's shapes into Bullet's and compares them, by form or by whether they overlap.
 * Bullet's shapes are made without a pose, so Overlap passes position and rotation separately and
 * builds both shapes anew on each call.
 */
#include "engine/physics/bullet_bridge.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Engine {
namespace {

constexpr float HullMargin = 0.005f;  // metres; it lies outside the hull, so a resting piece floats by as much
constexpr float SameSize = 1e-4f;     // metres; re-parenting changes a scale by less

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(shape.extents));
    // Bullet measures a capsule's height between the centres of its round ends, so `extents.y` is
    // half of that and leaves out the radius.
    if (shape.kind == Shape::Kind::Capsule) return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.extents.y);
    if (!shape.hull) return std::make_unique<btSphereShape>(shape.radius);

    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(HullMargin);
    // Passing false puts off the bounding box, which is then computed once after the last vertex
    // instead of after each.
    for (const Vec3& vertex : shape.hull->vertices) hull->addPoint(ToBullet(vertex * shape.extents), false);
    hull->recalcLocalAabb();
    return hull;
}

// Ignores where the shapes are. Hulls are compared by identity, and the differences in extents and
// radius count together against the limit.
bool SameForm(const Shape& first, const Shape& second) {
    return first.kind == second.kind && first.hull == second.hull &&
           glm::distance(first.extents, second.extents) + std::abs(first.radius - second.radius) < SameSize;
}

bool Overlap(const Shape& first, const Shape& second) {
    const std::unique_ptr<btConvexShape> a = MakeBulletShape(first), b = MakeBulletShape(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = ToBullet(first.position, first.rotation);
    poses.m_transformB = ToBullet(second.position, second.rotation);
    btPointCollector nearest;
    // The distance is negative when they penetrate, and shapes that just touch, at 0, count as
    // overlapping.
    btGjkPairDetector(a.get(), b.get(), &simplex, &penetration).getClosestPoints(poses, nearest, nullptr);
    // It finds no nearest points for some shapes that share their centre.
    return !nearest.m_hasResult || nearest.m_distance <= 0;
}

}  // namespace Engine
