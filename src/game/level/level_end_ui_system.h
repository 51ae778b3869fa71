// The popups at the end of a level.
#pragma once

#include "engine/ui/label.h"
#include "game/vocabulary.h"
#include "morva/ui/button_mono.h"

namespace Game {

/// What both popups have.
struct LevelEndPopup {
    Ref<Morva::UI::ButtonMono> mainMenuButtonMono;
    Ref<Engine::Label> killCountText;
    Ref<Engine::Label> multiplierText;
    Ref<Engine::Label> goldText;
    ENGINE_FIELDS(LevelEndPopup, mainMenuButtonMono, killCountText, multiplierText, goldText)
};

struct LevelCompletePopupComp : IComponent, LevelEndPopup {
    Ref<Morva::UI::ButtonMono> continueButtonMono;
    ENGINE_DERIVED_FIELDS(LevelCompletePopupComp, LevelEndPopup, continueButtonMono)
};

struct LevelCompletePopupSerialized : SerializedComponent<LevelCompletePopupComp> {};

struct LevelFailedPopupComp : IComponent, LevelEndPopup {
    Ref<Morva::UI::ButtonMono> restartButtonMono;
    ENGINE_DERIVED_FIELDS(LevelFailedPopupComp, LevelEndPopup, restartButtonMono)
};

struct LevelFailedPopupSerialized : SerializedComponent<LevelFailedPopupComp> {};

class LevelEndUISystem : public SystemBase {
public:
    void Update();
};

}  // namespace Game
