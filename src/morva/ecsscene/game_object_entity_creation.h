// Turns scene objects into entities: the bind pass, and instantiating templates into a world.
#pragma once

#include "morva/ecsscene/game_object_entity.h"

/// All of this acts at once, also inside an iteration pass, which does not visit the new entities.
namespace Morva::EcsScene::GameObjectEntityCreation {

/// Binds the registered objects from `startIdx` on, but not those that were destroyed meanwhile. Returns how many, and
/// writes as many of their entities as fit into `buffer`.
int BindNewGameObjectsToEntities(Ecs::World& world, size_t startIdx, std::span<Ecs::Entity> buffer,
                                 bool destroySerializedComponents);
/// Returns the first entity, or Entity::Null.
Ecs::Entity BindNewGameObjectsToEntities(Ecs::World& world, size_t startIdx, bool destroySerializedComponents);
/// Binds all that are registered.
int BindNewGameObjectsToEntities(Ecs::World& world);

/// Makes an existing, active object an entity.
Ecs::Entity BindToEntity(Engine::GameObject& gameObject, Ecs::World& world);
/// Destroys the entity and leaves its object in the scene.
void UnBindGameObject(Ecs::Entity entity);

// The steps of the bind pass for one object.
void SetupGameObjectEntity(Ecs::World& world, Ecs::Entity entity, GameObjectEntity& goe,
                           bool destroySerializedComponents);
void AddComponents(Ecs::World& world, Ecs::Entity entity, GameObjectEntity& gameObjectEntity);
void DestroySerializedComponents(GameObjectEntity& gameObjectEntity);
void HideSerializedComponents(GameObjectEntity& gameObjectEntity);

// Each returns the entity of the first object that registers, or Entity::Null.
Ecs::Entity Instantiate(Ecs::World& world, Engine::Ref<Engine::GameObject> entityPrefab);
Ecs::Entity Instantiate(Ecs::World& world, Engine::Ref<Engine::GameObject> entityPrefab, Engine::Vec3 pos,
                        Engine::Quat rot);
Ecs::Entity Instantiate(Ecs::World& world, Engine::Ref<Engine::GameObject> entityPrefab, Engine::Transform& parent);
/// The local pose is set after the bind.
Ecs::Entity Instantiate(Ecs::World& world, Engine::Ref<Engine::GameObject> entityPrefab, Engine::Transform& parent,
                        Engine::Vec3 localPos, Engine::Quat localRotation);

// Each returns the number of objects bound.
int Instantiate(Ecs::World& world, Engine::Ref<Engine::GameObject> entityPrefab, std::span<Ecs::Entity> buffer);
int Instantiate(Ecs::World& world, Engine::Ref<Engine::GameObject> entityPrefab, Engine::Vec3 pos, Engine::Quat rot,
                std::span<Ecs::Entity> buffer);

// A reused object gets a new entity with the authored values; all else about it is as its last use left it.
Ecs::Entity InstantiatePooled(Ecs::World& world, Engine::Ref<Engine::GameObject> entityPrefab);
Ecs::Entity InstantiatePooled(Ecs::World& world, Engine::Ref<Engine::GameObject> entityPrefab, Engine::Vec3 pos,
                              Engine::Quat rot);

}  // namespace Morva::EcsScene::GameObjectEntityCreation
