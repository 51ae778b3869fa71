// One pool of reusable objects for each template. The pools end with their scene.
#pragma once

#include <unordered_map>

#include "morva/ecsscene/game_object_entity.h"

namespace Morva::EcsScene {

/// On a template's root: resets what the next use must not find.
class PooledObjectReleaseHandler : public Engine::Behaviour {
public:
    virtual void OnRelease() = 0;
};

/// Never shrinks.
class GameObjectEntityPool : public std::enable_shared_from_this<GameObjectEntityPool> {
public:
    static inline bool hideReleasedGameObjects = true;

    explicit GameObjectEntityPool(Engine::GameObject& prefab);

    /// The one released last, still inactive; else a new instance. Throws when the template's root is no entity.
    GameObjectEntity& GetGameObject(bool& newInstance);
    void ReleaseView(GameObjectEntity& view);

private:
    Engine::Ref<Engine::GameObject> prefab;
    std::vector<Engine::Ref<GameObjectEntity>> availableViews;
    bool hasReleaseHandler;
};

class PoolManager : public Engine::Behaviour {
public:
    /// Made on the first use in each scene.
    static PoolManager& Instance();
    static GameObjectEntityPool& GetPool(Engine::GameObject& prefab);

private:
    static inline Engine::Ref<PoolManager> instance;

    std::unordered_map<int, std::shared_ptr<GameObjectEntityPool>> poolMap;  // by the template's instance id
};

}  // namespace Morva::EcsScene
