// The console's "Cheat" tab: shortcuts for trying out a level.
#pragma once

#include "devtools/devui/dev_ui_tab_base.h"

namespace Game {
class LevelController;
}

namespace Game::Game {

class CheatTab : public Morva::DevelopmentUI::DevUITabBase {
public:
    /// Start-up hook after the first scene; replaces a "Cheat" tab that is there.
    static void Add();
    /// The level's driver, when a level is loaded.
    static Engine::Ref<LevelController> GetLevelController();

    /// Empty outside the level scenes.
    void OnGUI(int width, int height) override;
};

}  // namespace Game::Game
