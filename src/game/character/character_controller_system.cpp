/*
 * Passes the composed input to the controller and publishes the transform's pose for other
 * systems, such as aiming.
 */
#include "game/character/character_controller_system.h"

#include "game/player/player_state_singleton.h"

namespace Game {

void CharacterControllerSystem::Update() {
    Q().For<CharacterControllerComp, TransformComp>([](CharacterControllerComp& character, TransformComp& placed) {
        // A jump while crouched only stands up.
        if (character.input.jumpDown && character.controller->isCrouching) {
            // Changes the stored input rather than a copy, so whoever reads it afterwards, such as
            // the animation, sees no jump either.
            character.input.jumpDown = false;
            character.input.crouchUp = true;
        }
        character.controller->SetInputs(character.input);

        PlayerStateSingleton& player = PlayerStateSingleton::Instance();
        player.playerPos = placed.transform->Position();
        player.playerRotation = placed.transform->Rotation();
    });
}

void CharacterControllerSystem::Pause() {
    // Empty input holds no crouchUp, so a crouched character stays crouched.
    Q().For<CharacterControllerComp>([](CharacterControllerComp& character) { character.controller->SetInputs({}); });
}

}  // namespace Game
