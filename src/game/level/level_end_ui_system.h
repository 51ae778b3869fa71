// The popups at the end of a level.
#pragma once

#include "engine/ui/label.h"
#include "game/vocabulary.h"
#include "morva/ui/button_mono.h"

namespace Game {

// Serve reads the menu button and the three texts of this type and of LevelFailedPopupComp through
// one template, so those four members must keep the same names in both.
struct LevelCompletePopupComp : IComponent {
    Ref<Morva::UI::ButtonMono> continueButtonMono;
    Ref<Morva::UI::ButtonMono> mainMenuButtonMono;
    Ref<Engine::Label> killCountText;
    // Shows the coins per kill, which differ between a win and a loss by the game settings.
    Ref<Engine::Label> multiplierText;
    Ref<Engine::Label> goldText;
    ENGINE_FIELDS(LevelCompletePopupComp, continueButtonMono, mainMenuButtonMono, killCountText, multiplierText,
                  goldText)
};

struct LevelCompletePopupSerialized : SerializedComponent<LevelCompletePopupComp> {};

struct LevelFailedPopupComp : IComponent {
    // Reloads the active scene, whereas the continue button of the other popup moves on to the
    // last unlocked level.
    Ref<Morva::UI::ButtonMono> restartButtonMono;
    Ref<Morva::UI::ButtonMono> mainMenuButtonMono;
    Ref<Engine::Label> killCountText;
    Ref<Engine::Label> multiplierText;
    Ref<Engine::Label> goldText;
    ENGINE_FIELDS(LevelFailedPopupComp, restartButtonMono, mainMenuButtonMono, killCountText, multiplierText, goldText)
};

struct LevelFailedPopupSerialized : SerializedComponent<LevelFailedPopupComp> {};

class LevelEndUISystem : public SystemBase {
public:
    void Update();
};

}  // namespace Game
