// What other code uses of the developer console.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/devui/dev_ui_tab_base.h"
#include "morva/scenemanager/scene_list.h"

namespace Morva::DevelopmentUI {

/// A scene list for the "Scenes" tab, and what to do before one of its scenes loads.
struct SceneListConfig {
    Engine::Ref<SceneManager::SceneList> sceneList;
    /// Gets the chosen scene's place in the list, from 1. May be empty.
    std::function<void(int levelNo)> OnSceneChanged;
};

namespace DevUIUtils {

void AddTab(std::string uniqueName, std::unique_ptr<DevUITabBase> tab, bool forceReplace);
/// Adds the "Scenes" tab. Only the first call of a run adds it; later ones change nothing.
void AddDefaultTabs(const std::vector<SceneListConfig>& sceneListConfigs);

}  // namespace DevUIUtils
}  // namespace Morva::DevelopmentUI
