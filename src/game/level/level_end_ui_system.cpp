/*
 * Answers the buttons of the end popups and fills in their texts from the shared level state.
 */
#include "game/level/level_end_ui_system.h"

#include "game/level/custom_scene_manager.h"
#include "game/level/level_state.h"

namespace Game {
namespace {

/// Both popups have the same buttons and texts, but for the first button.
template <class Popup>
void Serve(const Popup& popup, const Morva::UI::ButtonMono& mainButton, void (*mainAction)()) {
    // One action at most per frame: if both buttons were clicked, the main one wins and a single
    // scene change starts.
    if (mainButton.clicked) {
        mainAction();
    } else if (popup.mainMenuButtonMono->clicked) {
        CustomSceneManager::LoadMainMenu();
    }
    const LevelStateSingleton& level = LevelStateSingleton::Instance();
    // Rewritten every frame, so a new popup needs no set-up; the values are final by then.
    popup.killCountText->SetText(std::to_string(level.killCount));
    popup.multiplierText->SetText(std::to_string(level.goldCoinPerKill));
    popup.goldText->SetText(std::to_string(level.goldEarned));
}

}  // namespace

void LevelEndUISystem::Update() {
    Q().For<LevelFailedPopupComp>(
        [](LevelFailedPopupComp& popup) { Serve(popup, *popup.restartButtonMono, CustomSceneManager::ReloadScene); });
    Q().For<LevelCompletePopupComp>([](LevelCompletePopupComp& popup) {
        Serve(popup, *popup.continueButtonMono, CustomSceneManager::LoadLastUnlockedLevel);
    });
}

}  // namespace Game
