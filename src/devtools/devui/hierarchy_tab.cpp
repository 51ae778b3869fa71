/*
 * Draws the active scene and then the persistent one as indented trees, walking down from each
 * root. The walk goes below an object only while its entry in the fold map is true, so folded
 * branches cost nothing beyond their top row.
 */
#include "devtools/devui/hierarchy_tab.h"

#include "engine/base/log.h"
#include "engine/gui/gui.h"

namespace Morva::DevelopmentUI {

using namespace Engine;

void HierarchyTab::OnGUI(int /*width*/, int /*height*/) {
    const Gui::ScrollView view(scrollPosition);
    Gui::Label("-- Scene Hierarchy --");
    DrawScene(SceneManager::GetActiveScene());
    Gui::Space(8);
    const Scene& persistent = SceneManager::GetPersistentScene();
    Gui::Label("-- " + persistent.GetName() + " --");
    DrawScene(persistent);
}

void HierarchyTab::DrawScene(const Scene& scene) {
    for (const Transform* root : scene.Roots()) DrawObject(root->GetGameObject(), 0);
}

// Draws one row, then calls itself for the children one level deeper. Level 2, for example, is
// indented by 2 * 20 = 40 units. Fold entries are keyed by instance id, so objects of the same
// name fold separately.
void HierarchyTab::DrawObject(const GameObject& object, int level) {
    // As it was before a click, so that the click shows from the next pass on.
    const bool unfolded = foldouts.try_emplace(object.GetInstanceId(), false).first->second;
    const std::span<Transform* const> children = object.GetTransform().Children();
    const std::string_view marker = children.empty() ? "" : unfolded ? "▼ " : "▶ ";
    {
        const Gui::Row row;
        Gui::Space(IndentPerLevel * static_cast<float>(level));
        if (Gui::LabelButton(fmt::format(" {}{}", marker, object.GetName()))) {
            foldouts[object.GetInstanceId()] = !unfolded;
        }
    }
    if (!unfolded) return;
    // Walks a copy, since the span would dangle if the object's list of children changed during
    // the drawing.
    for (const Transform* child : std::vector(children.begin(), children.end()))
        DrawObject(child->GetGameObject(), level + 1);
}

}  // namespace Morva::DevelopmentUI
