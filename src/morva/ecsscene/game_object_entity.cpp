/*
 * Keeps the list of objects that wait for a bind, and ties the lives of object and entity
 * together. OnDestroy takes the entity along with its object; the reset hook of
 * GameObjectEntityComp releases or destroys the object when the component goes.
 */
#include "morva/ecsscene/game_object_entity.h"

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "morva/ecsscene/pool_manager.h"

namespace Morva::EcsScene {

using namespace Engine;
using Ecs::Entity;

namespace {

Entity NearestEntity(const Component& component) {
    const Ref<GameObjectEntity> nearest = component.GetGameObject().GetComponentInParent<GameObjectEntity>();
    return nearest ? nearest->entity : Entity::Null;
}

}  // namespace

std::vector<Ref<GameObjectEntity>>& GameObjectEntity::SpawnedEntities() {
    static std::vector<Ref<GameObjectEntity>> spawnedEntities;
    return spawnedEntities;
}

void GameObjectEntity::ClearSpawnedEntities() {
    SpawnedEntities().clear();
    SpawnedEntities().reserve(1024);
}

void GameObjectEntity::Spawn() {
    // Off while the object wakes, or it would register twice and get two entities.
    spawnOnAwake = false;
    GetGameObject().SetActive(true);
    SpawnedEntities().emplace_back(this);
    spawnOnAwake = true;
}

void GameObjectEntity::Awake() {
    if (spawnOnAwake) SpawnedEntities().emplace_back(this);
}

void GameObjectEntity::OnDestroy() {
    // An object that was never bound, or whose entity went first, has nothing to destroy here.
    if (entity.IsAlive()) entity.Destroy();
}

void GameObjectEntityComp::Init() { Ecs::ComponentPool<GameObjectEntityComp>::Reset = Reset; }

void GameObjectEntityComp::Reset(GameObjectEntityComp& comp) {
    // Emptied before the object goes, so a second reset of the same component finds null and
    // stops.
    const Ref<GameObjectEntity> view = std::exchange(comp.gameObjectEntity, nullptr);
    if (!view) return;
    // An object that is already being destroyed must not return to the pool, which could hand it
    // out again.
    if (view->pool && !view->IsBeingDestroyed()) {
        view->pool->ReleaseView(*view);
    } else {
        Destroy(view->GetGameObject());
    }
}

GameObject& GetGameObject(Entity entity) {
    return entity.GetComponent<GameObjectEntityComp>().gameObjectEntity->GetGameObject();
}

Transform& GetTransform(Entity entity) { return *entity.GetComponent<TransformComp>().transform; }

Entity MorGetEntity(const Collider& collider) { return NearestEntity(collider); }
Entity MorGetEntity(const Collider2D& collider) { return NearestEntity(collider); }

std::vector<Entity> MorToEntityArray(std::span<const Ref<GameObjectEntity>> gameObjectEntities) {
    std::vector<Entity> entities;
    // Keeps order and length. Each ref must be set, as it is dereferenced; an unbound object
    // yields an entity that is not alive.
    for (const Ref<GameObjectEntity>& object : gameObjectEntities) entities.push_back(object->entity);
    return entities;
}

}  // namespace Morva::EcsScene
