/*
 * Turns the sizes set on a collider and its object's transform into a world-space shape, and tells
 * the collider index when that shape goes out of date. Setters check, store and then call
 * Reshaped, while transform, layer and parent changes arrive as callbacks. Shapes are computed
 * when asked for. An indexedLayer below zero means that the collider is not in the index, and then
 * there is nothing to tell.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/convex_hull.h"
#include "engine/physics/require.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    // The index keeps a separate list of triggers, which is only updated on adding and removing.
    if (indexedLayer >= 0) ColliderIndex::Current().Refile(*this);
}

void Collider::SetCenter(Vec3 newCenter) {
    Require(IsFinite(newCenter), "A collider's centre must be finite");
    center = newCenter;
    Reshaped();
}

Bounds Collider::GetBounds() const { return GetShape().GetBounds(); }

Rigidbody* Collider::AttachedRigidbody() const { return Rigidbody::Carrying(&GetGameObject()); }

Shape Collider::GetShape() const {
    const Transform& transform = GetTransform();
    Shape shape{.position = transform.TransformPoint(center), .rotation = glm::normalize(transform.Rotation())};
    // Measure comes after the pose is set because a capsule turns the rotation further. A
    // collapsed scale skips it, which leaves the shape without a size.
    if (!IsCollapsed(transform.LossyScale())) Measure(shape, transform.LossyScale());
    // Finite sizes and scales can still overflow together.
    return IsFinite(shape.position + shape.extents + shape.radius) ? shape : Shape();
}

void Collider::OnEnable() {
    GetTransform().Watch(*this);
    ColliderIndex::Current().Add(*this);
}

void Collider::OnDisable() {
    GetTransform().Unwatch(*this);
    ColliderIndex::Current().Remove(*this);
}

void Collider::Reshaped() {
    // Unlike a mere move, this also makes the index measure again how far the collider reaches.
    if (indexedLayer >= 0) ColliderIndex::Current().Reshape(*this);
}

void Collider::OnTransformChanged() {
    if (indexedLayer >= 0) ColliderIndex::Current().MarkStale(*this);
}

void Collider::OnLayerChanged() {
    if (indexedLayer >= 0) ColliderIndex::Current().Refile(*this);
}

void Collider::OnParentChanged() {
    // It may now belong to another root.
    if (indexedLayer >= 0) ColliderIndex::Current().Refile(*this);
}

void BoxCollider::SetSize(Vec3 newSize) {
    Require(IsFinite(newSize), "A collider's size must be finite");
    size = newSize;
    Reshaped();
}

void BoxCollider::Measure(Shape& shape, Vec3 scale) const {
    shape.kind = Shape::Kind::Box;
    // A mirrored scale or negative size counts by its magnitude: size 2 at scale -3 gives a half
    // extent of 3.
    shape.extents = glm::abs(size * scale) * 0.5f;
}

void SphereCollider::SetRadius(float newRadius) {
    Require(std::isfinite(newRadius), "A collider's radius must be finite");
    radius = newRadius;
    Reshaped();
}

void SphereCollider::Measure(Shape& shape, Vec3 scale) const {
    // With radius 0.5 and scale (1, 2, -3) the ball gets a radius of 1.5.
    const Vec3 radii = glm::abs(scale * radius);
    shape.kind = Shape::Kind::Sphere;
    shape.radius = std::max({radii.x, radii.y, radii.z});
}

void CapsuleCollider::SetDimensions(float newRadius, float newHeight, Direction along) {
    Require(std::isfinite(newRadius) && std::isfinite(newHeight), "A collider's dimensions must be finite");
    radius = newRadius;
    height = newHeight;
    direction = along;
    Reshaped();
}

void CapsuleCollider::Measure(Shape& shape, Vec3 scale) const {
    // A capsule shape lies along its own Y, so the other directions are reached by turning it.
    // Swapping the scale's axes to match makes scale.y the one along the capsule in every case.
    static const Quat yToX = AngleAxis(-90, Axis::Forward), yToZ = AngleAxis(90, Axis::Right);
    if (direction == Direction::X) {
        shape.rotation *= yToX;
        std::swap(scale.x, scale.y);
    } else if (direction == Direction::Z) {
        shape.rotation *= yToZ;
        std::swap(scale.z, scale.y);
    }
    shape.kind = Shape::Kind::Capsule;
    shape.radius = std::max(std::abs(radius * scale.x), std::abs(radius * scale.z));
    // Half the length between the centres of the round ends. For radius 0.5 and height 2 along X
    // at scale (3, 1, 2), the radius is 1 and this is 2; a capsule too short for its radius
    // becomes a ball.
    shape.extents.y = std::max(std::abs(height * scale.y) / 2 - shape.radius, 0.0f);
}

void ConvexMeshCollider::SetPoints(std::vector<Vec3> newPoints) {
    // Built before anything is replaced, so points that throw leave the old hull and points as
    // they were.
    hull = newPoints.empty() ? nullptr : std::make_shared<const ConvexHull>(newPoints);
    points = std::move(newPoints);
    Reshaped();
}

float ConvexMeshCollider::Extent() const {
    // The farthest corner of the hull's box, which is what the bounds are made from.
    return hull ? glm::length(glm::abs(hull->bounds.center) + hull->bounds.extents) : 0;
}

void ConvexMeshCollider::Measure(Shape& shape, Vec3 scale) const {
    if (!hull) return;
    shape.kind = Shape::Kind::Hull;
    // For a hull the extents hold the scale, with its signs, and not half a size. The hull itself
    // is shared and stays unscaled.
    shape.extents = scale;
    shape.hull = hull;
}

}  // namespace Engine
