/*
 * Collects the scene nodes of an object's children in child order, and picks out those that match
 * a filter.
 */
#include "morva/scenemanager/scene_list.h"

namespace Morva::SceneManager {

SceneNodes SceneList::GetAllScenes() const {
    SceneNodes scenes;
    for (const Engine::Transform* child : GetTransform().Children()) scenes.push_back(child->GetComponent<SceneNode>());
    return scenes;
}

SceneNodes SceneList::Filter(const SceneNodes& scenes, const SceneFilter& match, int firstLevelNo) {
    SceneNodes kept;
    // Clamped before the subtraction, so that 0 or less starts at the first scene instead of
    // wrapping.
    for (size_t i = std::max(firstLevelNo, 1) - 1; i < scenes.size(); ++i) {
        if (match(scenes[i])) kept.push_back(scenes[i]);
    }
    return kept;
}

}  // namespace Morva::SceneManager
