// A game's level scenes in their order: an object with one child for each.
#pragma once

#include "engine/scene/behaviour.h"

namespace Morva::SceneManager {

struct SceneRef {
    std::string sceneGUID;
    std::string scenePath;
    ENGINE_FIELDS(SceneRef, sceneGUID, scenePath)
};

struct SceneNode : Engine::Behaviour {
    SceneRef sceneRef;
    ENGINE_FIELDS(SceneNode, sceneRef)
};

using SceneNodes = std::vector<Engine::Ref<SceneNode>>;

class SceneList : public Engine::Behaviour {
public:
    using SceneFilter = std::function<bool(Engine::Ref<SceneNode> sceneNode)>;

    /// What an editor adds for a new level.
    Engine::Ref<Engine::GameObject> sceneNodePrefab;
    ENGINE_FIELDS(SceneList, sceneNodePrefab)
    static void Annotate(Engine::TypeInfo& type) { type.Field("sceneNodePrefab").formerName = "scenePrefab"; }

    int SceneCount() const { return static_cast<int>(GetTransform().Children().size()); }
    /// A child without a SceneNode gives an empty entry.
    SceneNodes GetAllScenes() const;

    /// Those from level `firstLevelNo` on that match.
    static SceneNodes Filter(const SceneNodes& scenes, const SceneFilter& match, int firstLevelNo = 1);
    static SceneNodes Copy(const SceneNodes& scenes) { return scenes; }
};

}  // namespace Morva::SceneManager
