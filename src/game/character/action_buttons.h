// The on-screen controls of a level: the action buttons and the movement joystick.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/vocabulary.h"

namespace Game {

/// Notes presses and releases until the input system reads them, also across a pause.
struct CharacterActionButtonMono : Engine::Behaviour, Engine::PointerDownHandler, Engine::PointerUpHandler {
    bool isPressed = false;
    bool isReleased = false;

    void OnPointerDown(const Engine::PointerEvent&) override { isPressed = true; }
    void OnPointerUp(const Engine::PointerEvent&) override { isReleased = true; }
};

/// One of the three components below, on the same entity, says what the button does.
struct CharacterActionButtonComp : IComponent {
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool down = false;
    Ref<CharacterActionButtonMono> actionButtonMono;
};

struct CharacterActionButtonSerialized : SerializedComponent<CharacterActionButtonComp> {
    Ref<Engine::Button> button;
    ENGINE_FIELDS(CharacterActionButtonSerialized, button)

    CharacterActionButtonComp GetComponent() override {
        return {.actionButtonMono = button->GetGameObject().AddComponent<CharacterActionButtonMono>()};
    }
};

struct JumpActionButtonComp : IComponent {};
struct JumpActionButtonSerialized : SerializedComponent<JumpActionButtonComp> {};

struct ChangeWeaponActionButtonComp : IComponent {};
struct ChangeWeaponActionButtonSerialized : SerializedComponent<ChangeWeaponActionButtonComp> {};

/// A toggle. Its animator shows the state through the bool "Crouch".
struct CrouchActionButtonComp : IComponent {
    bool crouching = false;  // the button's own toggle, which a jump that stands the character up clears
    Ref<Engine::Animator> animator;
    ENGINE_FIELDS(CrouchActionButtonComp, crouching, animator)
};

struct CrouchActionButtonSerialized : SerializedComponent<CrouchActionButtonComp> {};

enum class MovementJoystickSide { Left = 0, Right = 1 };
ENGINE_ENUM(MovementJoystickSide, Left, Right)

struct MovementJoystickComp : IComponent {
    MovementJoystickSide side = MovementJoystickSide::Left;  // the half of the screen where a finger can take it
    ENGINE_FIELDS(MovementJoystickComp, side)
};

struct MovementJoystickSerialized : SerializedComponent<MovementJoystickComp> {};

}  // namespace Game
