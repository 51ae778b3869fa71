// Entities that end themselves: out of the camera's view, after a lifetime, or with a partner.
#pragma once

#include "morva/ecs/system_base.h"
#include "morva/ecsscene/serialized_component.h"

namespace Morva::Misc {

struct DestroyOutOfScreenComp : Ecs::IComponent {
    Engine::Vec3 boundSize;  // of the box around its position that must leave the view
    ENGINE_FIELDS(DestroyOutOfScreenComp, boundSize)
};

struct DestroyOutOfScreenCompSerialized : EcsScene::SerializedComponent<DestroyOutOfScreenComp> {};

struct DestroyLaterComp : Ecs::IComponent {
    float lifeTime = 0;  // seconds left; it goes one frame after they run out
    ENGINE_FIELDS(DestroyLaterComp, lifeTime)
};

struct DestroyLaterSerialized : EcsScene::SerializedComponent<DestroyLaterComp> {};

struct DestroyTogetherComp : Ecs::IComponent {
    Ecs::Entity entity;
};

struct DestroyTogetherSerialized : EcsScene::SerializedComponent<DestroyTogetherComp> {
    Engine::Ref<EcsScene::GameObjectEntity> entity;
    ENGINE_DERIVED_FIELDS(DestroyTogetherSerialized, SerializedComponent, entity)

    DestroyTogetherComp GetComponent() override { return {.entity = entity->entity}; }
};

class DestroySystem : public Ecs::SystemBase {
public:
    /// The three rules in that order, so that a partner that goes by one of the first two counts as gone.
    void LateUpdate();
};

}  // namespace Morva::Misc
