// The console's page with a button for each scene of the level lists it was given.
#pragma once

#include "devtools/devui/dev_ui_utils.h"
#include "engine/base/math.h"

namespace Morva::DevelopmentUI {

class SceneTab : public DevUITabBase {
public:
    /// Reads the lists at once: they belong to a scene, and the tab outlives it.
    explicit SceneTab(const std::vector<SceneListConfig>& sceneListConfigs);

    void OnGUI(int width, int height) override;

private:
    struct Listed {
        std::string name;
        std::vector<std::string> scenePaths;  // empty for a node without a scene
        std::function<void(int levelNo)> onSceneChanged;
    };

    std::vector<Listed> lists;
    Engine::Vec2 scrollPos;
};

}  // namespace Morva::DevelopmentUI
