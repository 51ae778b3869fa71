/*
 * Adds a console tab with one button, which sets both ammunition counts to zero on every AmmoComp
 * in the level's world. The level controller is looked up only on a press, so no reference to it
 * is kept from one scene to the next.
 */
#include "game/debug/cheat_tab.h"

#include "devtools/devui/dev_ui_utils.h"
#include "engine/gui/gui.h"
#include "game/gun/ammo_system.h"
#include "game/level/level_controller.h"

namespace Game::Game {

void CheatTab::Add() { Morva::DevelopmentUI::DevUIUtils::AddTab("Cheat", std::make_unique<CheatTab>(), true); }

Engine::Ref<LevelController> CheatTab::GetLevelController() { return Engine::FindObjectOfType<LevelController>(); }

void CheatTab::OnGUI(int /*width*/, int /*height*/) {
    // Every level scene's name has it, and no other scene's.
    if (Engine::SceneManager::GetActiveScene().GetName().find("Scene") == std::string::npos) return;
    if (!Engine::Gui::Button("Spend All Ammo")) return;
    // Without a controller in the scene, the press does nothing.
    if (const Engine::Ref<LevelController> level = GetLevelController()) {
        level->GetWorld().Q().For<Ammo::AmmoComp>([](Ammo::AmmoComp& ammo) {
            ammo.bulletLeftCount = 0;
            ammo.magazineLeftCount = 0;
        });
    }
}

}  // namespace Game::Game
