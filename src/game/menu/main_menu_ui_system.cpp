/*
 * Writes the last unlocked level on the play button and loads that level on a click. A separate
 * system hosts the UI layer and passes the scene's update steps on to it.
 */
#include "game/menu/main_menu_ui_system.h"

#include "game/data/player_data.h"
#include "game/level/custom_scene_manager.h"
#include "morva/ui/buttons.h"
#include "morva/ui/ui_system.h"

namespace Game::MainMenu {

void MainMenuUISystem::OnUpdate() {
    Q().For<PlayButtonComp>([](PlayButtonComp& button) {
        button.levelNoText->SetText(fmt::format("Level {}", PlayerData::Get().lastUnlockedLevel));
    });
    Q().Include<Morva::UI::ClickedComp, PlayButtonComp>().For(CustomSceneManager::LoadLastUnlockedLevel);
}

// Must run before the other two steps, since value() throws on an empty optional.
void UISystemMono::OnPreAwake() { uiSystems.emplace(GetWorld()); }
void UISystemMono::OnPreUpdate() { uiSystems.value().Get<Morva::UI::UISystem>().Update(); }
void UISystemMono::OnLateUpdate() { uiSystems.value().Get<Morva::UI::UISystem>().LateUpdate(); }

}  // namespace Game::MainMenu
