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

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnLayerChanged() override;

protected:
    /// Gives `shape`, which is already placed, its size at this world scale.
    virtual void Measure(Shape& shape, Vec3 scale) const = 0;
    void Reshaped() { OnTransformChanged(); }

private:
    friend class ColliderIndex;

    bool isTrigger = false;
    Vec3 center;

    int indexedLayer = -1;  // while it is enabled
    int slot = 0;
    bool stale = true;

public:
    ENGINE_FIELDS(Collider, isTrigger, center)
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    void Measure(Shape& shape, Vec3 scale) const override;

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

    std::vector<Vec3> points;
    std::shared_ptr<const ConvexHull> hull;

public:
    ENGINE_DERIVED_FIELDS(ConvexMeshCollider, Collider, points)
};

}  // namespace Engine
