/*
 * Keeps the scene objects in one vector and changes the tree of transforms, the scenes' root lists
 * and the activity flags that go with them. Objects are made inactive; RefreshActivity or GoLive
 * then marks a subtree, gathers its behaviours in the shared `waking` list and hands them to the
 * Scheduler. Destroy requests collect in `doomed` or `delayed`, and FinishDestruction runs their
 * steps while the retired lists hold what is to go. Memory is released after all those steps, so
 * that they can still reach one another's objects.
 */
#include "engine/scene/hierarchy.h"

#include <fmt/core.h>

#include "engine/reflect/serializer.h"
#include "engine/scene/time.h"

namespace Engine {

GameObject& Hierarchy::NewObject(Scene& scene, Transform* parent, const TypeInfo& transformType) {
    if (parent && parent->GetGameObject().destroyed) throw std::logic_error("The parent is destroyed");
    std::unique_ptr<GameObject> made(new GameObject);
    // The transform has to be the first thing attached, since Attach takes the first component for
    // it. The cast throws for a component type that is no transform; nothing is registered yet, so
    // `made` simply frees the object.
    made->transform = &dynamic_cast<Transform&>(Attach(*made, transformType));
    made->scene = parent ? &parent->GetGameObject().GetScene() : &scene;
    made->storeIndex = objects.size();
    made->transform->parent = parent;
    // Parent and scene are set by now, because they decide which list Siblings() gives.
    made->transform->Siblings().push_back(made->transform);
    return *objects.emplace_back(std::move(made));
}

Component& Hierarchy::NewComponent(GameObject& object, const TypeInfo& type) {
    if (type.markers.Find<TransformTraits>()) throw std::logic_error("An object has one transform, from its creation");
    return Attach(object, type);
}

Component& Hierarchy::Attach(GameObject& object, const TypeInfo& type) {
    // This check is what justifies the static_cast below.
    if (!type.markers.Find<ComponentTraits>()) throw std::logic_error(fmt::format("{} is not a component", type.name));
    std::unique_ptr<Component> component(static_cast<Component*>(type.Create().release()));
    component->owner = &object;
    // An object's first component is its transform.
    component->transform = object.transform ? object.transform : static_cast<Transform*>(component.get());
    if (Behaviour* behaviour = component->AsBehaviour()) behaviour->traits = *type.markers.Find<BehaviourTraits>();
    return *object.components.emplace_back(std::move(component));
}

GameObject& Hierarchy::Clone(const GameObject& original, Scene& scene, Transform* parent) {
    // Otherwise the clone would land in a child list that CloneStructure is still walking, and the
    // walk would go on to copy the copy.
    if (parent && parent->IsChildOf(original.GetTransform()))
        throw std::logic_error("A clone cannot go into its original");
    ClonePairs pairs;
    GameObject& clone = CloneStructure(original, scene, parent, pairs);

    // One list stays in creation order for the copying, the other is sorted by the originals'
    // addresses for the binary search.
    ClonePairs byOriginal = pairs;
    std::ranges::sort(byOriginal);
    // A reference to something inside the original turns into one to its counterpart; one that
    // leads outside, or to nothing, has no pair and is kept. So a door's reference to its own
    // handle ends at the cloned handle, while its reference to a lamp elsewhere still means that
    // lamp.
    const std::function<ObjectRef(ObjectRef)> repoint = [&byOriginal](ObjectRef ref) {
        const auto found = std::ranges::lower_bound(byOriginal, ref.Find(), {}, &ClonePairs::value_type::first);
        return found != byOriginal.end() && found->first == ref.Find() ? found->second->GetRef() : ref;
    };
    // Waits until the whole structure exists, since a field of the first object may refer to the
    // last one.
    for (const auto& [from, to] : pairs) CopyFields(from->GetType(), RecordOf(*to), RecordOf(*from), repoint);
    return clone;
}

GameObject& Hierarchy::CloneStructure(const GameObject& original, Scene& scene, Transform* parent, ClonePairs& pairs) {
    Transform& pose = original.GetTransform();
    GameObject& clone = NewObject(scene, parent, pose.GetType());
    clone.name = original.name;
    clone.layer = original.layer;
    clone.activeSelf = original.activeSelf;
    clone.transform->localPosition = pose.localPosition;
    clone.transform->localRotation = pose.localRotation;
    clone.transform->localScale = pose.localScale;
    pairs.emplace_back(&pose.GetGameObject(), &clone);
    pairs.emplace_back(&pose, clone.transform);

    clone.components.reserve(original.components.size());
    // Skips the transform, which NewObject has already made.
    for (const auto& component : original.Components().subspan(1)) {
        Component& copy = Attach(clone, component->GetType());
        if (Behaviour* behaviour = copy.AsBehaviour()) behaviour->enabled = component->AsBehaviour()->enabled;
        pairs.emplace_back(component.get(), &copy);
    }
    for (const Transform* child : pose.children) CloneStructure(child->GetGameObject(), scene, clone.transform, pairs);
    return clone;
}

// Keeps the local pose, so the world pose may change with the parent. The activity flags stay as
// they were; if the new parent's activity differs, RefreshActivity has to follow.
void Hierarchy::Move(GameObject& object, Scene& scene, Transform* parent) {
    if (parent && parent->GetGameObject().destroyed) throw std::logic_error("The parent is destroyed");
    Scene& target = parent ? parent->GetGameObject().GetScene() : scene;
    if (target.live != object.scene->live) throw std::logic_error("A template cannot mix with a scene; instantiate it");

    Transform& transform = *object.transform;
    // Must come before parent and scene change, because afterwards Siblings() would give the new
    // list.
    std::erase(transform.Siblings(), &transform);
    transform.parent = parent;
    SetSceneBelow(object, target);
    transform.Siblings().push_back(&transform);
    transform.Invalidate();
}

void Hierarchy::MoveAll(Scene& from, Scene& to) {
    // The source list is emptied before the first root is added to the target, so the loop walks a
    // list that nothing else touches.
    for (Transform* root : std::exchange(from.roots, {})) {
        SetSceneBelow(root->GetGameObject(), to);
        to.roots.push_back(root);
    }
}

void Hierarchy::SetSceneBelow(GameObject& object, Scene& scene) {
    object.scene = &scene;
    for (const Transform* child : object.transform->children) SetSceneBelow(child->GetGameObject(), scene);
}

void Hierarchy::RefreshActivity(GameObject& object) {
    const GameObject* parent = object.GetParent();
    // For a root the scene's `live` flag stands in for the parent, which keeps the objects of a
    // template inactive whatever their own flags say.
    const bool active =
        object.activeSelf && !object.destroyed && (parent ? parent->activeInHierarchy : object.scene->live);
    if (active == object.activeInHierarchy) return;
    const size_t first = waking.size();
    SetActiveBelow(object, active);
    RefreshWaking(first, active);
}

void Hierarchy::GoLive(Scene& scene) {
    scene.live = true;
    // All roots share one batch, so update order holds across the whole scene and not just within
    // each root.
    const size_t first = waking.size();
    for (Transform* root : scene.roots) {
        GameObject& object = root->GetGameObject();
        if (object.activeSelf && !object.activeInHierarchy) SetActiveBelow(object, true);
    }
    RefreshWaking(first, true);
}

void Hierarchy::SetActiveBelow(GameObject& object, bool active) {
    object.activeInHierarchy = active;
    for (const auto& component : object.components) {
        if (Behaviour* behaviour = component->AsBehaviour()) {
            // `place` records the order of the walk, which settles ties between equal update
            // orders.
            waking.push_back({behaviour->traits.updateOrder, waking.size(), behaviour});
        }
    }
    for (Transform* child : object.transform->children) {
        GameObject& below = child->GetGameObject();
        // A child that is off by its own flag stays as it is, and so does all below it.
        if (below.activeSelf && !below.destroyed) SetActiveBelow(below, active);
    }
}

// Handles the entries from `first` on and removes them again. Callbacks may activate more objects,
// which nests: with three entries from 0, a callback that wakes two behaviours adds them at 3 and
// 4, the inner call runs those and cuts the list back to 3, and the outer loop goes on. Entries
// are reached by index because such growth can move the vector's storage. With update orders 10,
// -5, 10 the second runs first, then the first and third.
void Hierarchy::RefreshWaking(size_t first, bool byUpdateOrder) {
    if (byUpdateOrder) {
        std::ranges::sort(std::span(waking).subspan(first), {},
                          [](const Waking& entry) { return std::pair(entry.updateOrder, entry.place); });
    }
    Scheduler& scheduler = Scheduler::Current();
    for (size_t i = first, end = waking.size(); i < end; ++i) scheduler.Refresh(*waking[i].behaviour);
    waking.resize(first);
}

void Hierarchy::RequestDestroy(Object& objectOrComponent, float delay) {
    auto* component = dynamic_cast<Component*>(&objectOrComponent);
    GameObject& object = component ? *component->owner : static_cast<GameObject&>(objectOrComponent);
    if (!object.scene->live)
        throw std::logic_error(fmt::format("The template \"{}\" cannot be destroyed", object.name));

    if (delay > 0) {
        // Only notes the time; `destroyRequested` stays unset until the request falls due.
        delayed.push_back({objectOrComponent, Time::Now() + delay});
    } else if (!std::exchange(component ? component->destroyRequested : object.destroyRequested, true)) {
        doomed.emplace_back(objectOrComponent);
    }
}

void Hierarchy::FinishDestruction() {
    // Requested at time 10 with a delay of 2, an entry stays while the clock is below 12 and falls
    // due at 12 itself. Entries whose target is already gone are dropped. The zero delay sends the
    // request to `doomed`, so `delayed` does not grow while it is being filtered.
    std::erase_if(delayed, [this](const Delayed& entry) {
        if (entry.target && entry.time > Time::Now()) return false;
        if (entry.target) RequestDestroy(*entry.target, 0);
        return true;
    });
    RunDestroySteps();
    FreeRetired();
}

void Hierarchy::Empty(std::span<Scene* const> scenes) {
    // Repeats because destroy steps may create new roots. Retired roots stay in their scene's list
    // until FreeRetired, so without the test of `destroyed` the loop would not end.
    do {
        RunDestroySteps();
        for (const Scene* scene : scenes) {
            for (const Transform* root : scene->roots) {
                if (!root->GetGameObject().destroyed) doomed.emplace_back(root->GetGameObject());
            }
        }
    } while (!doomed.empty());
    FreeRetired();
}

void Hierarchy::Discard(GameObject& object) {
    Retire(object);
    FreeRetired();
}

void Hierarchy::RunDestroySteps() {
    // By index, because destroy steps ask for more.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // A copy, since a step that destroys more can move the storage of `doomed`.
        const Ref<Object> target = doomed[i];
        if (const Ref<GameObject> object = target.As<GameObject>()) {
            Retire(*object);
        } else if (const Ref<Component> component = target.As<Component>()) {
            if (Behaviour* behaviour = component->AsBehaviour()) Scheduler::Current().Retire(*behaviour);
            retiredComponents.push_back(component);
        }
    }
    doomed.clear();
}

void Hierarchy::Retire(GameObject& object) {
    // Already retired, for instance along with its parent.
    if (object.destroyed) return;
    const size_t firstObject = retiredObjects.size();
    const size_t firstWaking = waking.size();
    if (object.activeInHierarchy) SetActiveBelow(object, false);
    // The whole subtree is marked before the first callback runs, so a disable step already finds
    // NewObject and Move refusing these objects as parents. Parts retired earlier are not listed
    // twice.
    object.Walk(true, [this](GameObject& below) {
        if (!std::exchange(below.destroyed, true)) retiredObjects.push_back(&below);
        return true;
    });
    RefreshWaking(firstWaking, false);

    // Destroy steps start only after the disable steps of the whole subtree. The size is read anew
    // each time, as a step may still add a component.
    for (size_t i = firstObject; i < retiredObjects.size(); ++i) {
        const auto& components = retiredObjects[i]->components;
        for (size_t next = 0; next < components.size(); ++next) {
            if (Behaviour* behaviour = components[next]->AsBehaviour()) Scheduler::Current().Retire(*behaviour);
        }
    }
}

void Hierarchy::FreeRetired() {
    // Components go first, while their owners still exist. Unwatch comes before the erase, which
    // frees the component.
    for (const Ref<Component>& retired : retiredComponents) {
        Component* component = retired.Get();
        if (!component) continue;
        component->GetTransform().Unwatch(*component);
        std::erase_if(component->owner->components, [component](const auto& own) { return own.get() == component; });
    }
    retiredComponents.clear();

    // Only the top of each retired subtree has to leave a list that lives on; the lists further
    // down vanish with their owners. This needs its own loop, as it reads parents that the next
    // one frees.
    for (const GameObject* object : retiredObjects) {
        const GameObject* parent = object->GetParent();
        if (!parent || !parent->destroyed) std::erase(object->transform->Siblings(), object->transform);
    }
    for (const GameObject* object : retiredObjects) {
        // Fills the gap with the last object instead of shifting the rest: to remove index 1 of
        // five, the object at 4 gets index 1 and trades places, and the pop frees the retired one.
        // For the last object itself the swap changes nothing.
        const size_t index = object->storeIndex;
        objects.back()->storeIndex = index;
        std::swap(objects[index], objects.back());
        objects.pop_back();
    }
    retiredObjects.clear();
}

}  // namespace Engine
