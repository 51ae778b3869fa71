// A button that code polls, with no entity of its own.
#pragma once

#include "engine/ui/button.h"

namespace Morva::UI {

class ButtonMono : public Engine::Behaviour {
public:
    /// After the scene drivers, which so see a click in exactly the frame it happened.
    static constexpr int UpdateOrder = 1000;

    std::vector<Engine::Ref<Engine::Button>> buttons;
    bool clicked = false;
    ENGINE_FIELDS(ButtonMono, buttons)

    void SetInputActive(bool active);
    void SetGameObjectActive(bool active);
    void OnButtonDown() { clicked = true; }

    void Awake() override;
    void LateUpdate() override { clicked = false; }
    /// Or a click that hid it would still be there when it is shown again.
    void OnDisable() override { clicked = false; }
};

}  // namespace Morva::UI
