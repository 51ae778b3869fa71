#include "morva/ui/button_mono.h"

namespace Morva::UI {

void ButtonMono::SetInputActive(bool active) {
    for (const auto& button : buttons) button->SetEnabled(active);
    if (!active) clicked = false;
}

void ButtonMono::SetGameObjectActive(bool active) {
    GetGameObject().SetActive(active);
    SetInputActive(active);
}

void ButtonMono::Awake() {
    for (const auto& button : buttons) {
        button->onClick.Add([self = Engine::Ref(this)] {
            if (self) self->OnButtonDown();
        });
    }
}

}  // namespace Morva::UI
