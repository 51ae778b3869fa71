/*
 * Stores a local pose for each transform and derives the world pose only when it is read. A setter
 * rejects values that are not finite, stores the new one and marks the transform stale, with those
 * below it that were resolved since. The next read resolves the ancestors first, then this
 * transform. Setters also count on the root the edits that can extend how far its objects reach.
 * Changing the parent captures the world pose, moves the object, then restores the pose through
 * the same setters.
 */
#include "engine/scene/transform.h"

#include "engine/scene/hierarchy.h"
#include "engine/scene/places.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

// An axis with a scale of almost zero gives 0 rather than an infinity or NaN, which the setters
// would reject.
Vec3 DivideOrZero(Vec3 value, Vec3 scale) {
    constexpr float Smallest = 1e-12f;
    for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(scale[axis]) > Smallest ? value[axis] / scale[axis] : 0;
    return value;
}

// Searches breadth first, so a shallower match wins over a deeper one, and the root itself is
// never a candidate. The queue grows while it is walked, hence the index: an insertion may
// invalidate iterators.
const Transform* FindNearest(const Transform& root, std::string_view name) {
    std::vector<const Transform*> queue(root.Children().begin(), root.Children().end());
    for (size_t next = 0; next < queue.size(); ++next) {
        const Transform* candidate = queue[next];
        if (candidate->GetName() == name) return candidate;
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

// Four cache lines: the component's, the one that posing and marking stale read, the rest of the world pose, its
// matrix.
static_assert(sizeof(Transform) == 256);

Places& TransformPlaces() {
    // Never freed, as a transform that a static holds may go after the statics of this file.
    static Places& places = *new Places(sizeof(Transform), alignof(Transform));
    return places;
}

}  // namespace

void* Transform::operator new(size_t size, std::align_val_t alignment) {
    return size == sizeof(Transform) ? TransformPlaces().Take() : ::operator new(size, alignment);
}

// The size decides just as in operator new, so that memory returns to where it was taken from.
void Transform::operator delete(void* place, size_t size, std::align_val_t alignment) {
    if (size == sizeof(Transform)) return TransformPlaces().Give(place);
    ::operator delete(place, alignment);
}

void Transform::RequireFinite(Vec3 position, Quat rotation) {
    if (!IsFinite(position) || !IsFinite(rotation)) [[unlikely]]
        throw std::invalid_argument("A pose must be finite");
}

void Transform::Place(Vec3 position) {
    RequireFinite(position);
    // An unchanged position leaves the cached poses below valid and calls no watcher.
    if (position == localPosition) return;
    if (parent) {
        const float length = glm::length(position);
        // Moving to a length of 1 sets the reach to 1.12. Moving on to 1.1 then counts nothing,
        // while 1.2 counts one edit and sets 1.34. Drawing in never lowers the reach.
        if (length > offsetReach) {
            // With room to move further out, so that an offset that sways to and fro is not edited every frame.
            constexpr float Room = 0.1f, LeastRoom = 0.02f;  // of the length, and metres
            offsetReach = length * (1 + Room) + LeastRoom;
            CountLayoutEdit();
        }
    }
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalPosition(Vec3 position) {
    Place(position);
    // Called even if Place found the position unchanged.
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quat rotation) {
    RequireFinite({}, rotation);
    if (rotation == localRotation) return;
    localRotation = rotation;
    // A quaternion that is not of unit length also changes lengths, so it affects reach; a plain
    // turn does not. With w = 1.001 and the rest 0, the squared length is about 1.002, which
    // counts.
    if (std::abs(glm::dot(rotation, rotation) - 1) > UnitTolerance) CountLayoutEdit();
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    RequireFinite(scale);
    if (scale == localScale) return;
    if (LargestAxis(scale) > LargestAxis(localScale)) CountLayoutEdit();
    localScale = scale;
    Invalidate();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

void Transform::SetPosition(Vec3 position) {
    // Checked before the conversion, as a parent's axis of scale zero would turn a NaN into 0 and
    // hide it.
    RequireFinite(position);
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    RequireFinite({}, rotation);
    // Normalised so that rounding in the product does not build up over repeated calls.
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    // Both are checked before either is set, so a bad rotation leaves the position as it was.
    RequireFinite(position, rotation);
    SetPosition(position);
    SetRotation(rotation);
}

// Goes up to the root first, then undoes the offset, rotation and scale of each level on the way
// back. For a root at x = 1 with scale 2, world x = 5 gives (5 - 1) / 2 = 2.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
    Transform* target = newParent.Get();
    GameObject& object = GetGameObject();
    if (target == parent || object.destroyed) return;
    // IsChildOf is true for the transform itself, so this refuses being its own parent as well as
    // a cycle.
    if (target && target->IsChildOf(*this)) throw std::logic_error("An object cannot be put below itself");

    // Read before the move, while the old parent still defines the world pose.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    // Which objects lie below the old root and the new one changes what they can reach.
    CountLayoutEdit(true);
    Hierarchy::Current().Move(object, object.GetScene(), target);
    CountLayoutEditOf(Root(), true);
    // The reach was measured from the old parent. OffsetReach still returns at least the current
    // length.
    offsetReach = 0;
    object.Walk(true, [](GameObject& moved) {
        for (const auto& component : moved.Components()) component->OnParentChanged();
        return true;
    });
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // The local scale that restores the old product: a world scale of 2 under a parent of 4
        // becomes 0.5.
        SetLocalScale(target ? DivideOrZero(scale, target->LossyScale()) : scale);
    }
    // Comes last, so that whatever a change of activity sets off finds the new parent and pose in
    // place.
    Hierarchy::Current().RefreshActivity(object);
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : GetGameObject().GetScene().roots;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    // Taken out first, so the index counts places among the others: moving A to 1 in A, B, C gives
    // B, A, C. The clamp uses the shortened size, which lets the largest int mean last.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Only the nearest match of each name is followed: if that "Arm" has no "Hand" below it, the
// result is empty even if another "Arm" has one.
Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const Transform* first = FindNearest(*this, path.substr(0, slash));
    if (!first) return nullptr;
    return slash == std::string_view::npos ? Ref(&first->GetTransform()) : first->Find(path.substr(slash + 1));
}

void Transform::Watch(Component& watcher) {
    if (&watcher.GetTransform() != this) throw std::logic_error("A component can only watch its own transform");
    if (firstWatcher == &watcher ||
        (laterWatchers && std::ranges::find(*laterWatchers, &watcher) != laterWatchers->end()))
        return;
    if (!firstWatcher) {
        firstWatcher = &watcher;
        return;
    }
    if (!laterWatchers) laterWatchers = std::make_unique<std::vector<Component*>>();
    laterWatchers->push_back(&watcher);
    moreWatchers = true;
}

// Keeps the first slot filled while the list holds anyone, since Invalidate looks at the two
// separately and order of watching must hold.
void Transform::Unwatch(Component& watcher) {
    if (firstWatcher == &watcher) {
        // The next in the order of watching moves up.
        firstWatcher = moreWatchers ? laterWatchers->front() : nullptr;
        if (moreWatchers) laterWatchers->erase(laterWatchers->begin());
    } else if (laterWatchers) {
        std::erase(*laterWatchers, &watcher);
    }
    moreWatchers = laterWatchers && !laterWatchers->empty();
}

void Transform::Resolve() const {
    // PrefetchPose fetches the line that starts with `stale`. A transform is not of standard layout, but offsetof
    // still tells where its own members lie.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Transform, stale) == PoseLineOffset);
#pragma GCC diagnostic pop
    localToWorld = Trs(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        // LocalToWorld resolves a stale parent, so it must run before the parent's rotation and
        // scale are read directly below.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
        worldScale *= parent->worldScale;
        // Without this mark, the parent's next Invalidate would stop before its children, and this
        // one would keep an outdated pose.
        parent->childResolved = true;
    }
    stale = false;
}

void Transform::Invalidate() {
    // Everything below is stale already, so there is nothing to pass on. Watchers thus hear of the
    // first change after a read, not of each one.
    if (stale) return;
    stale = true;
    if (firstWatcher) firstWatcher->OnTransformChanged();
    if (moreWatchers) {
        for (Component* watcher : *laterWatchers) watcher->OnTransformChanged();
    }
    // Children that nobody has read since they were marked are stale already; a body's hidden pieces stay so.
    if (!std::exchange(childResolved, false)) return;
    for (Transform* child : children) child->Invalidate();
}

}  // namespace Engine
