// Turns this frame's fingers, buttons and keys into the character's input and the camera's angles.
#pragma once

#include "game/character/character_controller.h"
#include "morva/input/joystick.h"

namespace Game {

class CharacterInputSystem : public SystemBase {
public:
    static constexpr int AlwaysAcceptedFingerId = Morva::Input::JoystickSystem::AlwaysAcceptedFingerId;

    void Awake();
    void Update();
    /// Lets go of the joysticks and the camera.
    void Pause();

    void UpdateActionButtons();
    void UpdateJoysticks();
    void UpdateJoysticks(const Morva::Input::Finger& finger);

private:
    CharacterInput Compose() const;
    template <class Action>
    bool WasPressed() const;
};

}  // namespace Game
