// Authoring classes: each holds one component's value on a scene object, for the bind pass to copy into the entity.
//
//     struct LampSerialized : SerializedComponent<LampComp> {};
#pragma once

#include "morva/ecsscene/game_object_entity.h"

namespace Morva::EcsScene {

class SerializedComponentBase : public Engine::Behaviour {
public:
    bool hideInInspector = false;

    virtual int GetId() const = 0;
    virtual void SetValue(Ecs::Archetype& archetype, int archetypeIdx) = 0;
};

template <class T>
class SerializedComponent : public SerializedComponentBase {
public:
    T component;
    ENGINE_FIELDS(SerializedComponent, component)

    int GetId() const final { return Ecs::ComponentId<T>(); }

    void SetValue(Ecs::Archetype& archetype, int archetypeIdx) final {
        archetype.GetComponentPool<T>()->SetNewComponent(archetypeIdx, GetComponent());
    }

    /// The value that the entity gets. It is asked for at every bind, when all objects of the batch have their
    /// entities.
    virtual T GetComponent() { return component; }

protected:
    Ecs::Entity OwnEntity() const { return GetGameObject().template GetComponent<GameObjectEntity>()->entity; }
};

/// Marker: an inspector shows the value expanded.
struct ComponentForceExpandAttribute {};

}  // namespace Morva::EcsScene
