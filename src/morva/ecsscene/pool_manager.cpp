#include "morva/ecsscene/pool_manager.h"

namespace Morva::EcsScene {

using namespace Engine;

GameObjectEntityPool::GameObjectEntityPool(GameObject& prefab)
    : prefab(prefab), hasReleaseHandler(prefab.GetComponent<PooledObjectReleaseHandler>()) {
    availableViews.reserve(32);
}

GameObjectEntity& GameObjectEntityPool::GetGameObject(bool& newInstance) {
    Ref<GameObjectEntity> view;
    while (!view && !availableViews.empty()) {
        if (availableViews.back() && !availableViews.back()->IsBeingDestroyed()) view = availableViews.back();
        availableViews.pop_back();
    }
    newInstance = !view;
    if (newInstance) view = Instantiate(*prefab).GetComponent<GameObjectEntity>();
    view->pool = shared_from_this();
    return *view;
}

void GameObjectEntityPool::ReleaseView(GameObjectEntity& view) {
    view.entity = Ecs::Entity::Null;
    view.GetGameObject().SetActive(false);
    availableViews.emplace_back(view);
    if (hasReleaseHandler) view.GetComponent<PooledObjectReleaseHandler>()->OnRelease();
}

PoolManager& PoolManager::Instance() {
    if (!instance) instance = GameObject::Create("PoolManager").AddComponent<PoolManager>();
    return *instance;
}

GameObjectEntityPool& PoolManager::GetPool(GameObject& prefab) {
    std::shared_ptr<GameObjectEntityPool>& pool = Instance().poolMap[prefab.GetInstanceId()];
    if (!pool) pool = std::make_shared<GameObjectEntityPool>(prefab);
    return *pool;
}

}  // namespace Morva::EcsScene
