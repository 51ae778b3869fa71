// The shapes that queries find, bodies collide with and characters walk on.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Rigidbody;
struct ConvexHull;
struct Shape;

/// Follows its object's pose, scale, layer and activity. With a scale of zero on any axis it is not there. A setter
/// throws for a value that is not finite.
class Collider : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    /// A trigger blocks nothing, and reports what is inside it.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// In its object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);

    /// In world space.
    Bounds GetBounds() const;
    /// The enabled body on its object or nearest above it; none for a static collider.
    Rigidbody* AttachedRigidbody() const;

    /// In world space. For the physics module's own use.
    Shape GetShape() const;
    /// How far from its object's origin the shape reaches, in the units of its object before it is scaled: in the
    /// world, its bounds lie within this times the largest scale of its object and of each above it. For the physics
    /// module's own use.
    float Reach() const { return glm::length(center) + Extent(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnLayerChanged() override;
    void OnParentChanged() override;

protected:
    /// Gives `shape`, which is already placed, its size at this world scale.
    virtual void Measure(Shape& shape, Vec3 scale) const = 0;
    /// How far the unscaled shape reaches from its centre.
    virtual float Extent() const = 0;
    void Reshaped();

private:
    friend class ColliderIndex;

    bool isTrigger = false;
    Vec3 center;

    int indexedLayer = -1;  // while it is enabled
    int slot = 0;
    int body = 0;  // in its layer of the index: the colliders below the same root
    bool stale = false;

public:
    ENGINE_FIELDS(Collider, isTrigger, center)
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    void Measure(Shape& shape, Vec3 scale) const override;
    float Extent() const override { return glm::length(size) / 2; }

    Vec3 size{1};

public:
    ENGINE_DERIVED_FIELDS(BoxCollider, Collider, size)
};

/// Grows with the largest axis of the scale.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    void Measure(Shape& shape, Vec3 scale) const override;
    float Extent() const override { return std::abs(radius); }

    float radius = 0.5f;

public:
    ENGINE_DERIVED_FIELDS(SphereCollider, Collider, radius)
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };
    ENGINE_NESTED_ENUM(Direction, X, Y, Z)

    float Radius() const { return radius; }
    /// From tip to tip.
    float Height() const { return height; }
    void SetDimensions(float newRadius, float newHeight, Direction along = Direction::Y);

private:
    void Measure(Shape& shape, Vec3 scale) const override;
    float Extent() const override { return std::max(std::abs(height) / 2, std::abs(radius)); }

    float radius = 0.5f;
    float height = 2;
    Direction direction = Direction::Y;

public:
    ENGINE_DERIVED_FIELDS(CapsuleCollider, Collider, radius, height, direction)
};

/// The convex hull of points in its object's space. Without points it is not there.
class ConvexMeshCollider final : public Collider {
public:
    std::span<const Vec3> Points() const { return points; }
    /// Throws for points that enclose no volume.
    void SetPoints(std::vector<Vec3> newPoints);

    void OnAfterDeserialize() { SetPoints(points); }

private:
    void Measure(Shape& shape, Vec3 scale) const override;
    float Extent() const override;

    std::vector<Vec3> points;
    std::shared_ptr<const ConvexHull> hull;

public:
    ENGINE_DERIVED_FIELDS(ConvexMeshCollider, Collider, points)
};

}  // namespace Engine
