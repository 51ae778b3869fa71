// The link between a scene object and its entity, in both directions.
#pragma once

#include "engine/scene/behaviour.h"
#include "morva/ecs/entity.h"

namespace Engine {
class Collider;
class Collider2D;
}  // namespace Engine

namespace Morva::EcsScene {

class GameObjectEntityPool;

/// Makes its object an entity, at the next bind pass. Destroying either destroys the other.
class GameObjectEntity : public Engine::Behaviour {
public:
    static constexpr int UpdateOrder = -1000;

    /// Registered and not yet bound, in order of registration.
    static std::vector<Engine::Ref<GameObjectEntity>>& SpawnedEntities();
    /// Start-up hook.
    static void ClearSpawnedEntities();

    /// Not alive before the bind; Entity::Null while the object waits in its pool.
    Ecs::Entity entity;
    std::shared_ptr<GameObjectEntityPool> pool;
    bool spawnOnAwake = true;
    ENGINE_FIELDS(GameObjectEntity, spawnOnAwake)

    bool Enabled() const { return spawnOnAwake; }
    /// Registers an object that did not do so when it was created.
    void Spawn();

    void Awake() override;
    void OnDestroy() override;
};

/// Owns the object: when it leaves its entity, the object goes back to its pool or is destroyed.
struct GameObjectEntityComp : Ecs::IComponent {
    Engine::Ref<GameObjectEntity> gameObjectEntity;

    /// Start-up hook: installs Reset.
    static void Init();
    static void Reset(GameObjectEntityComp& comp);
};

struct TransformComp : Ecs::IComponent {
    Engine::Ref<Engine::Transform> transform;
};

/// Runs once, when the entity of its object has all its components.
class GameObjectEntityInitializer : public Engine::Behaviour {
public:
    virtual void Initialize(Ecs::World& world, Ecs::Entity entity) = 0;
};

/// Shows an entity to someone who inspects the object.
struct DebugEntityMono : Engine::Behaviour {
    Ecs::Entity entity;
};

/// These two throw for an entity that is not a bound object.
Engine::GameObject& GetGameObject(Ecs::Entity entity);
Engine::Transform& GetTransform(Ecs::Entity entity);

/// Of the collider's object or the nearest one above it that has an entity; else Entity::Null. It may be dead.
Ecs::Entity MorGetEntity(const Engine::Collider& collider);
Ecs::Entity MorGetEntity(const Engine::Collider2D& collider);

std::vector<Ecs::Entity> MorToEntityArray(std::span<const Engine::Ref<GameObjectEntity>> gameObjectEntities);

}  // namespace Morva::EcsScene
