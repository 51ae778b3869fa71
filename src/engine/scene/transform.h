// The pose of a scene object, and its place in the hierarchy.
#pragma once

#include "engine/scene/game_object.h"

namespace Engine {

/// Marks Transform and the classes derived from it.
struct TransformTraits {};

/// The world pose is computed when it is read, and cached: read it on the main thread only. A setter throws for a value
/// that is not finite.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return Resolved().worldRotation; }
    /// The product of the local scales; exact unless a turned child lies below an uneven scale.
    Vec3 LossyScale() const { return Resolved().worldScale; }
    const Mat4& LocalToWorld() const { return Resolved().localToWorld; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis of scale zero gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Grows on a root whenever a local position below it moves beyond its `OffsetReach`, a scale grows on its largest
    /// axis, a rotation's squared length becomes further than `UnitTolerance` from 1, or an object moves into or out
    /// of the hierarchy: what a bound on how far the objects below can reach depends on (ReachMeter). Turning them or
    /// drawing them in does not count.
    uint32_t LayoutEdits() const { return layoutEdits; }
    /// Grows with `LayoutEdits`, but for the edits of a transform that has neither children nor watchers: those reach
    /// no transform that is watched, and so change no bound of what watches (a collider's body, ColliderIndex).
    uint32_t WatchedLayoutEdits() const { return watchedLayoutEdits; }
    /// How far from its parent the local position can move without a layout edit; never less than where it is.
    float OffsetReach() const { return std::max(glm::length(localPosition), offsetReach); }
    static constexpr float UnitTolerance = 1e-4f;

    /// Null for a root.
    Transform* Parent() const { return parent; }
    Transform& Root() { return parent ? parent->Root() : *this; }
    const Transform& Root() const { return parent ? parent->Root() : *this; }
    /// Makes it the last child, or with null a root. Without `keepWorldPose` the local pose is what stays.
    void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
    /// True for itself too.
    bool IsChildOf(const Transform& other) const { return this == &other || (parent && parent->IsChildOf(other)); }

    /// In sibling order. Adding, removing or reordering children invalidates the span.
    std::span<Transform* const> Children() const { return children; }
    int SiblingIndex() const;
    /// Clamped to the places that exist.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The nearest descendant of that name, or none. In "Arm/Hand", each name is sought below the one before.
    Ref<Transform> Find(std::string_view path) const;

    /// Has OnTransformChanged called on a component of this object, until Unwatch or its destruction.
    void Watch(Component& watcher);
    void Unwatch(Component& watcher);

    static void RequireFinite(Vec3 position, Quat rotation = {});

    /// Asks the processor to start fetching the line that setting a transform's local pose writes, ahead of setting
    /// it. Only the address is used: it may be that of a transform destroyed since.
    static void PrefetchPose(const Component* transform) {
        __builtin_prefetch(reinterpret_cast<const char*>(transform) + PoseLineOffset, 1);
    }

    /// Transforms take places of their own, handed out in the order they are made (Places), so that the bones of a body
    /// lie side by side and a pass over them reads the memory in order. A derived class of another size is left to the
    /// heap.
    static void* operator new(size_t size, std::align_val_t alignment);
    static void operator delete(void* place, size_t size, std::align_val_t alignment);

    template <class T>
    static void AddTraits(TypeInfo& type) {
        Component::AddTraits<T>(type);
        type.markers.Add(TransformTraits{});
    }

protected:
    /// For a derived class that computes the local position from other values, and must update those.
    virtual void OnLocalPositionSet() {}
    /// Sets the local position without calling OnLocalPositionSet.
    void Place(Vec3 position);

private:
    friend class Hierarchy;

    const Transform& Resolved() const {
        if (stale) Resolve();
        return *this;
    }
    void Resolve() const;
    void Invalidate();
    /// On the root; `reachesWatched` for an edit that may reach watched transforms whatever this one holds.
    void CountLayoutEdit(bool reachesWatched = false) {
        if (parent) CountLayoutEditOf(Root(), reachesWatched || firstWatcher || !children.empty());
    }
    static void CountLayoutEditOf(Transform& root, bool reachesWatched) {
        ++root.layoutEdits;
        if (reachesWatched) ++root.watchedLayoutEdits;
    }
    std::vector<Transform*>& Siblings() const;

    static constexpr size_t CacheLine = 64;
    static constexpr size_t PoseLineOffset = 64;  // where `stale` lies, as Resolve checks

    float offsetReach = 0;  // set with some room whenever a local position moves beyond it
    uint32_t watchedLayoutEdits = 0;

    // In one cache line, after the component's: posing a stale transform, and marking one stale, read only these.
    alignas(CacheLine) mutable bool stale = true;  // whatever lies below a stale transform is stale too
    mutable bool childResolved = false;  // false while every child is stale, so that marking stale can stop here
    bool moreWatchers = false;           // laterWatchers holds some
    uint32_t layoutEdits = 0;
    Quat localRotation;
    Vec3 localPosition;
    Vec3 localScale{1};
    Transform* parent = nullptr;
    // Most transforms have one watcher at most, which is kept here rather than in a list of its own.
    Component* firstWatcher = nullptr;

    // In the next line, what marking stale reads below a transform whose children were read, and the world pose but
    // its matrix; the matrix fills the last line, so that a transform takes four.
    alignas(CacheLine) std::vector<Transform*> children;
    mutable Quat worldRotation;
    mutable Vec3 worldScale;
    std::unique_ptr<std::vector<Component*>> laterWatchers;  // made for a second watcher, in the order of watching
    alignas(CacheLine) mutable Mat4 localToWorld;
};

}  // namespace Engine
