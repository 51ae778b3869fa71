// Hands each frame's input to the player's controller, and publishes the player's pose.
#pragma once

#include "game/character/character_controller.h"

namespace Game {

struct CharacterControllerComp : IComponent {
    /// Shared, because the motor points at it while the component moves between archetypes.
    std::shared_ptr<CharacterController> controller = std::make_shared<CharacterController>();
    CharacterInput input;
    // A landing costs nothing at the lower speed, and `fallDamage` at the higher.
    float minFallDamageSpeed = 0;
    float maxFallDamageSpeed = 0;
    float fallDamage = 0;
    float fallSpeed = 0;  // the greatest since the last landing
    ENGINE_FIELDS(CharacterControllerComp, controller, minFallDamageSpeed, maxFallDamageSpeed, fallDamage)
};

struct CharacterControllerSerialized : SerializedComponent<CharacterControllerComp> {
    CharacterControllerComp GetComponent() override {
        if (!component.controller) throw std::logic_error("The character has no controller");
        component.controller->Initialize();
        return component;
    }
};

class CharacterControllerSystem : public SystemBase {
public:
    void Update();
    /// The character slows to a stop, and turns to the world's forward axis.
    void Pause();
};

}  // namespace Game
