/*
 * Measures distances from rounded boxes and hulls to points and segments, and builds sweeps and
 * casts on them. Queries are moved into the shape's own space, solved there, and turned back by
 * ToWorld. A sweep repeats the nearest-point search as it advances, while a ray against a plain
 * box is solved directly. Nothing here keeps state between calls.
 */
#include "engine/physics/shape.h"

namespace Engine {
namespace {

constexpr float Touching = 1e-4f;  // metres; a sweep ends at this gap
constexpr float Parallel = 1e-5f;  // the cosine below which a direction runs along a surface
constexpr int MaxSweepSteps = 32;
constexpr int SegmentHalvings = 20;

SurfacePoint NearestOnRoundedBox(Vec3 extents, float radius, Vec3 point) {
    Vec3 core = glm::clamp(point, -extents, extents);
    float distance = glm::length(point - core);
    Vec3 normal;
    if (distance > 1e-6f) {
        normal = (point - core) / distance;
    } else {
        // The point is inside the core, so it leaves through the nearest face. With extents (1, 2,
        // 3), radius 0.1 and point (0.5, 0, 0), the depths are (0.5, 2, 3): the normal is +X and
        // the distance -0.5 - 0.1 = -0.6. Ties prefer Y, so the centre of a sphere gets an upward
        // normal.
        const Vec3 depth = extents - glm::abs(core);
        const int axis = depth.y <= depth.x && depth.y <= depth.z ? 1 : depth.x <= depth.z ? 0 : 2;
        normal[axis] = point[axis] < 0 ? -1 : 1;
        core[axis] = normal[axis] * extents[axis];
        distance = -depth[axis];
    }
    return {core + normal * radius, normal, distance - radius};
}

SurfacePoint NearestToLocalPoint(const Shape& shape, Vec3 point) {
    return shape.hull ? shape.hull->Nearest(point, shape.extents)
                      : NearestOnRoundedBox(shape.extents, shape.radius, point);
}

/// The distance to a convex shape is convex along a segment, so the sign of its slope says which half holds the least.
SurfacePoint NearestToLocalSegment(const Shape& shape, Vec3 from, Vec3 to) {
    SurfacePoint nearest = NearestToLocalPoint(shape, from);
    const Vec3 along = Normalized(to - from);
    // The normal's dot product with the segment is the slope of the distance. If it does not fall
    // at the start, the start is nearest. A sphere has a zero `along` and so ends here after one
    // search.
    if (glm::dot(nearest.normal, along) > -Parallel) return nearest;
    nearest = NearestToLocalPoint(shape, to);
    if (glm::dot(nearest.normal, along) < Parallel) return nearest;

    // The least distance stays between `from` and `to`, which close in by half each time; 20
    // halvings leave about a millionth of the length.
    for (int halving = 0; halving < SegmentHalvings; ++halving) {
        const Vec3 middle = (from + to) * 0.5f;
        nearest = NearestToLocalPoint(shape, middle);
        const float slope = glm::dot(nearest.normal, along);
        if (std::abs(slope) < Parallel) break;
        (slope < 0 ? from : to) = middle;
    }
    return nearest;
}

Vec3 ToLocal(const Shape& shape, Vec3 point) { return Inverse(shape.rotation) * (point - shape.position); }

// The distance is passed apart from the local point because it is a gap for Nearest, but the
// travel for Sweep.
SurfacePoint ToWorld(const Shape& shape, const SurfacePoint& local, float distance) {
    return {shape.position + shape.rotation * local.point, shape.rotation * local.normal, distance};
}

std::optional<SurfacePoint> RayAgainstBox(const Shape& box, const Ray& ray, float maxDistance) {
    const Vec3 origin = ToLocal(box, ray.origin);
    const Vec3 direction = Inverse(box.rotation) * ray.direction;
    // Starting below zero makes an origin inside the box a miss, since each near face then lies
    // behind it. From z = -5 along +Z, a box with extents of 1 gives enter 4, leave 6 and a normal
    // of -Z.
    float enter = -1, leave = maxDistance;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along a slab has no crossing to divide for: it is either outside that slab for
        // good or not limited by it.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.extents[axis]) return {};
            continue;
        }
        const float side = std::copysign(box.extents[axis], direction[axis]);
        leave = std::min(leave, (side - origin[axis]) / direction[axis]);
        if (const float near = (-side - origin[axis]) / direction[axis]; near > enter) {
            enter = near;
            face = axis;
        }
    }
    if (enter < 0 || enter > leave) return {};
    Vec3 normal;
    normal[face] = direction[face] < 0 ? 1 : -1;
    return SurfacePoint{ray.GetPoint(enter), box.rotation * normal, enter};
}

}  // namespace

Bounds Shape::GetBounds() const {
    const Bounds local =
        hull ? Bounds{hull->bounds.center * extents, hull->bounds.extents * glm::abs(extents)} : Bounds{{}, extents};
    // The scale is already in the extents, so it is 1 here. The radius is added after the turn,
    // being the same in each direction.
    Bounds world = local.Transformed(Trs(position, rotation, Vec3(1)));
    world.extents += radius;
    return world;
}

SurfacePoint Nearest(const Shape& shape, const Capsule& capsule) {
    const SurfacePoint local = NearestToLocalSegment(shape, ToLocal(shape, capsule.from), ToLocal(shape, capsule.to));
    return ToWorld(shape, local, local.distance - capsule.radius);
}

// The shape lies wholly behind the plane at its nearest point, so it is always safe to advance to that plane.
std::optional<SurfacePoint> Sweep(const Shape& shape, const Capsule& capsule, Vec3 direction, float maxDistance) {
    const Vec3 from = ToLocal(shape, capsule.from), to = ToLocal(shape, capsule.to);
    direction = Inverse(shape.rotation) * direction;
    float travelled = 0;
    for (int step = 1;; ++step) {
        const Vec3 offset = direction * travelled;
        const SurfacePoint nearest = NearestToLocalSegment(shape, from + offset, to + offset);
        const float gap = nearest.distance - capsule.radius;
        const float approach = -glm::dot(nearest.normal, direction);
        // On the first step a touching capsule counts as a hit just when it moves inward; one that
        // slides along or leaves may go free. On later steps it has arrived by its own motion.
        if (gap <= Touching && (step > 1 || approach > Parallel)) return ToWorld(shape, nearest, travelled);
        // Written as a negation so that a NaN also ends the sweep.
        if (!(approach > Parallel)) return {};
        // The gap is above Touching here, so the travel only grows. A gap of 2 closed at an
        // approach of 0.5 advances by 4.
        travelled += gap / approach;
        if (travelled > maxDistance) return {};
        // Far from the origin, rounding can keep the gap from closing.
        if (step == MaxSweepSteps) return ToWorld(shape, nearest, travelled);
    }
}

std::optional<SurfacePoint> Cast(const Shape& shape, const Ray& ray, float radius, float maxDistance) {
    if (radius == 0 && shape.kind == Shape::Kind::Box) return RayAgainstBox(shape, ray, maxDistance);
    // Sweep would report a sphere that starts inside and moves deeper as a hit at distance 0, so
    // such starts are dropped first.
    if (NearestToLocalPoint(shape, ToLocal(shape, ray.origin)).distance < radius) return {};
    return Sweep(shape, Capsule::Sphere(ray.origin, radius), ray.direction, maxDistance);
}

}  // namespace Engine
