/*
 * Copies each list's name, scene paths and callback in the constructor, then draws its buttons
 * from those copies alone. A click first tells the list's callback the level number, then loads
 * the scene.
 */
#include "devtools/devui/scene_tab.h"

#include "engine/base/log.h"
#include "engine/gui/gui.h"

namespace Morva::DevelopmentUI {

using namespace Engine;

SceneTab::SceneTab(const std::vector<SceneListConfig>& sceneListConfigs) {
    for (const SceneListConfig& config : sceneListConfigs) {
        if (!config.sceneList) continue;
        Listed& listed =
            lists.emplace_back(Listed{config.sceneList->GetGameObject().GetName(), {}, config.OnSceneChanged});
        for (const Ref<Morva::SceneManager::SceneNode>& node : config.sceneList->GetAllScenes()) {
            // A missing node still takes its place, so later levels keep their numbers: with the
            // second of three missing, the last is still level 3.
            listed.scenePaths.push_back(node ? node->sceneRef.scenePath : std::string());
        }
    }
}

void SceneTab::OnGUI(int /*width*/, int /*height*/) {
    if (lists.empty()) {
        Gui::Label("No scene list configs found.");
        return;
    }
    const Gui::ScrollView view(scrollPos);
    for (const Listed& listed : lists) {
        Gui::Label("--- " + listed.name + " ---");
        for (int levelNo = 1; levelNo <= std::ssize(listed.scenePaths); ++levelNo) {
            const std::string& path = listed.scenePaths[levelNo - 1];
            // The button is drawn before the path is tested, so an empty path shows a button that
            // does nothing.
            if (!Gui::Button(fmt::format("Level {} {}", levelNo, path)) || path.empty()) continue;
            if (listed.onSceneChanged) listed.onSceneChanged(levelNo);
            Engine::SceneManager::LoadScene(path);
        }
    }
}

}  // namespace Morva::DevelopmentUI
