// Owns all scene objects: makes, clones, moves, activates and destroys them. For the engine's own use.
#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace Engine {

class Hierarchy : public Service<Hierarchy> {
public:
    // These leave what they make asleep, until RefreshActivity. With a parent, the scene is the parent's.
    GameObject& NewObject(Scene& scene, Transform* parent, const TypeInfo& transformType);
    Component& NewComponent(GameObject& object, const TypeInfo& type);
    GameObject& Clone(const GameObject& original, Scene& scene, Transform* parent);
    void Move(GameObject& object, Scene& scene, Transform* parent);
    void MoveAll(Scene& from, Scene& to);

    /// Brings the object and those below it in line with its own flag and its parent. Creation and enable steps run by
    /// update order, disable steps in hierarchy order.
    void RefreshActivity(GameObject& object);
    /// Does the same for a scene that has just been built.
    void GoLive(Scene& scene);

    void RequestDestroy(Object& objectOrComponent, float delay);
    /// Runs the disable and destroy steps of all that is due, and of all that those steps destroy, and only then frees.
    void FinishDestruction();
    /// Destroys all of the scenes' objects at once, also those that destroy steps add to them.
    void Empty(std::span<Scene* const> scenes);
    /// Frees an object that never woke.
    void Discard(GameObject& object);

    size_t ObjectCount() const { return objects.size(); }

private:
    struct Waking {
        int updateOrder;
        size_t place;
        Behaviour* behaviour;
    };

    struct Delayed {
        Ref<Object> target;
        double time;
    };

    using ClonePairs = std::vector<std::pair<Object*, Object*>>;

    Component& Attach(GameObject& object, const TypeInfo& type);
    GameObject& CloneStructure(const GameObject& original, Scene& scene, Transform* parent, ClonePairs& pairs);
    static void SetSceneBelow(GameObject& object, Scene& scene);
    void SetActiveBelow(GameObject& object, bool active);
    void RefreshWaking(size_t first, bool byUpdateOrder);
    void RunDestroySteps();
    void Retire(GameObject& object);
    void FreeRetired();

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Waking> waking;  // a stack: callbacks activate more objects
    std::vector<Ref<Object>> doomed;
    std::vector<Delayed> delayed;
    std::vector<GameObject*> retiredObjects;
    std::vector<Ref<Component>> retiredComponents;
};

}  // namespace Engine
