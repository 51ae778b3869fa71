/*
 * Passes tabs on to the one console, which takes ownership of them; the first call makes the
 * console if nothing has used it before.
 */
#include "devtools/devui/dev_ui_utils.h"

#include "devtools/devui/dev_ui.h"
#include "devtools/devui/scene_tab.h"

namespace Morva::DevelopmentUI::DevUIUtils {

void AddTab(std::string uniqueName, std::unique_ptr<DevUITabBase> tab, bool forceReplace) {
    DevUI::Instance().AddTab(std::move(uniqueName), std::move(tab), forceReplace);
}

void AddDefaultTabs(const std::vector<SceneListConfig>& sceneListConfigs) {
    AddTab("Scenes", std::make_unique<SceneTab>(sceneListConfigs), false);
}

}  // namespace Morva::DevelopmentUI::DevUIUtils
