// Objects that follow a parent without being below it, so that they can outlive it.
#pragma once

#include "morva/core/timer.h"
#include "morva/ecs/system_base.h"
#include "morva/ecsscene/serialized_component.h"

namespace Morva::Misc {

/// When the parent is gone or inactive, the entity is destroyed after a delay, or else stays where it is.
struct DetachAndFollowParentComp : Ecs::IComponent {
    Engine::Ref<Engine::Transform> parentTransform;
    Engine::Vec3 localPos;
    Engine::Quat localRot;
    bool destroyIfParentIsNull = false;
    Core::Timer destroyDelayTimer;
    ENGINE_FIELDS(DetachAndFollowParentComp, parentTransform, localPos, localRot, destroyIfParentIsNull,
                  destroyDelayTimer)
};

struct DetachAndFollowParentSerialized : EcsScene::SerializedComponent<DetachAndFollowParentComp> {
    DetachAndFollowParentComp GetComponent() override;
};

/// Spawns a follower when the entity is bound.
struct SpawnChildEntityComp : Ecs::IComponent {
    Engine::Ref<Engine::GameObject> prefab;
    Engine::Vec3 localPos;
    Engine::Vec3 localRotation;  // Euler angles
    bool destroyIfParentIsNull = false;
    float destroyDelayDuration = 0;
    bool pool = false;
    ENGINE_FIELDS(SpawnChildEntityComp, prefab, localPos, localRotation, destroyIfParentIsNull, destroyDelayDuration,
                  pool)
};

struct SpawnChildEntitySerialized : EcsScene::SerializedComponent<SpawnChildEntityComp> {};

class ParentSystem : public Ecs::SystemBase {
public:
    /// Before the bind pass.
    void PreAwake();
    void Update();
};

}  // namespace Morva::Misc
