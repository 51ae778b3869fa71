// The data of a spring that trails a transform. No system moves it yet.
#pragma once

#include <fmt/core.h>

#include "morva/ecsscene/serialized_component.h"

namespace Morva::Tween {

struct Vector3Spring {
    Engine::Vec3 position;
    Engine::Vec3 velocity;
    ENGINE_FIELDS(Vector3Spring, position, velocity)

    std::string ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z); }
};

struct SpringEffectComp : Ecs::IComponent {
    float frequency = 0;
    float damp = 0;
    Vector3Spring vector3Spring;
    Engine::Ref<Engine::Transform> springTargetTransform;
    ENGINE_FIELDS(SpringEffectComp, frequency, damp, vector3Spring, springTargetTransform)
};

struct SpringEffectSerialized : EcsScene::SerializedComponent<SpringEffectComp> {
    SpringEffectComp GetComponent() override {
        component.vector3Spring = {.position = component.springTargetTransform->Position()};
        return component;
    }
};

}  // namespace Morva::Tween
