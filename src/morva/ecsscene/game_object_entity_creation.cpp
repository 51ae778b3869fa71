/*
 * Turns registered scene objects into entities. The instantiating functions note the length of the
 * registration list, create or wake an object so that it registers behind that index, and bind
 * from there on. A bind first creates the entities, then gives each its components, authored
 * values and initializers. As a bind cuts the list back to its own start, one that begins at the
 * list's end can run inside another.
 */
#include "morva/ecsscene/game_object_entity_creation.h"

#include "morva/ecsscene/pool_manager.h"
#include "morva/ecsscene/serialized_component.h"

namespace Morva::EcsScene::GameObjectEntityCreation {

using namespace Engine;
using Ecs::Entity;
using Ecs::World;

namespace {

/// The components of one kind on an object, in a list that is borrowed: binding allocates nothing once it is warm, and
/// a bind inside a bind has lists of its own.
template <class T>
class Collected {
public:
    explicit Collected(const GameObjectEntity& owner) {
        if (!spare.empty()) {
            items = std::move(spare.back());
            spare.pop_back();
        }
        owner.GetGameObject().GetComponents(items);
    }
    Collected(const Collected&) = delete;
    ~Collected() {
        // Keeps the capacity for the next borrower, but no pointers to objects that may be gone by
        // then.
        items.clear();
        spare.push_back(std::move(items));
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    static inline std::vector<std::vector<T*>> spare;
    std::vector<T*> items;
};

/// Takes a batch off the registration list when its pass ends, also by an exception.
struct Batch {
    size_t startIdx;
    ~Batch() {
        // Set-up code may have shortened the list below startIdx. With a start of 5 and 3 entries
        // left it stays at 3; a plain resize would add two empty refs.
        GameObjectEntity::SpawnedEntities().resize(std::min(startIdx, GameObjectEntity::SpawnedEntities().size()));
    }
};

size_t NextIdx() { return GameObjectEntity::SpawnedEntities().size(); }

template <class Place>
Entity TakeFromPool(World& world, GameObject& entityPrefab, Place place) {
    // Noted before the pool is asked, because a new instance may register while it is being
    // created.
    const size_t startIdx = NextIdx();
    bool newInstance = false;
    GameObjectEntity& view = PoolManager::GetPool(entityPrefab).GetGameObject(newInstance);
    // Placed first, so that whatever activation wakes sees the final position.
    place(view.GetTransform());
    view.GetGameObject().SetActive(true);
    // The engine runs an object's creation step only once.
    if (!newInstance) view.Awake();
    // The instance will be bound again after its return to the pool, so its serialized components
    // and initializers have to stay.
    return BindNewGameObjectsToEntities(world, startIdx, false);
}

}  // namespace

// Returns how many objects were bound, later rounds included, even if the buffer is smaller: 5
// objects and a buffer of 3 write three entities and return 5. Surplus buffer entries are left as
// they were.
int BindNewGameObjectsToEntities(World& world, size_t startIdx, std::span<Entity> buffer,
                                 bool destroySerializedComponents) {
    auto& spawned = GameObjectEntity::SpawnedEntities();
    // A start beyond the end becomes an empty batch instead of an iterator past the list.
    startIdx = std::min(startIdx, spawned.size());
    const Batch batch{startIdx};
    const auto isGone = [](const Ref<GameObjectEntity>& object) { return !object || object->IsBeingDestroyed(); };
    spawned.erase(std::remove_if(spawned.begin() + static_cast<ptrdiff_t>(startIdx), spawned.end(), isGone),
                  spawned.end());

    // Entities first, so that an object's set-up can refer to any other. Objects that a set-up registers without
    // binding them make a further round.
    for (size_t first = startIdx, end = 0; first < spawned.size(); first = end) {
        // Fixed for the round: if 3 objects register 2 more during set-up, the first round covers
        // 0 to 2 and the second 3 and 4.
        end = spawned.size();
        for (size_t i = first; i < end; ++i) spawned[i]->entity = world.CreateEntity();
        for (size_t i = first; i < end; ++i) {
            // Refers to the object, not to its place in the list, so it survives a reallocation
            // when set-up code registers more.
            GameObjectEntity& object = *spawned[i];
            // The set-up of an earlier object may have destroyed this entity already.
            if (object.entity.IsAlive())
                SetupGameObjectEntity(world, object.entity, object, destroySerializedComponents);
        }
    }

    // Counted and copied out while the entries are still there; the batch removes them on return.
    const size_t count = spawned.size() - startIdx;
    for (size_t k = 0; k < std::min(count, buffer.size()); ++k) buffer[k] = spawned[startIdx + k]->entity;
    return static_cast<int>(count);
}

Entity BindNewGameObjectsToEntities(World& world, size_t startIdx, bool destroySerializedComponents) {
    // Stays Null when nothing is bound.
    Entity first = Entity::Null;
    BindNewGameObjectsToEntities(world, startIdx, {&first, 1}, destroySerializedComponents);
    return first;
}

int BindNewGameObjectsToEntities(World& world) { return BindNewGameObjectsToEntities(world, 0, {}, true); }

Entity BindToEntity(GameObject& gameObject, World& world) {
    const size_t startIdx = NextIdx();
    // The new component registers itself in Awake, as spawnOnAwake starts out true. Without that
    // registration the result is Entity::Null.
    gameObject.AddComponent<GameObjectEntity>();
    return BindNewGameObjectsToEntities(world, startIdx, true);
}

void UnBindGameObject(Entity entity) {
    // Taking the link out first lets the object outlive its entity: the reset hook then finds null
    // and leaves the object alone.
    const Ref<GameObjectEntity> link =
        std::exchange(entity.GetComponent<GameObjectEntityComp>().gameObjectEntity, nullptr);
    link->entity = Entity::Null;
    Destroy(link);
    entity.Destroy();
}

void SetupGameObjectEntity(World& world, Entity entity, GameObjectEntity& goe, bool destroySerializedComponents) {
    // Gathered before anything is destroyed, and used again below to destroy the same
    // initializers.
    const Collected<GameObjectEntityInitializer> initializers(goe);
    AddComponents(world, entity, goe);
    if (destroySerializedComponents) DestroySerializedComponents(goe);
    // All components have their values by now, so an initializer can read them from the entity.
    for (GameObjectEntityInitializer* initializer : initializers) initializer->Initialize(world, entity);
    if (!destroySerializedComponents) return;
    for (GameObjectEntityInitializer* initializer : initializers) Destroy(*initializer);
}

void AddComponents(World& world, Entity entity, GameObjectEntity& gameObjectEntity) {
    const Collected<SerializedComponentBase> authored(gameObjectEntity);
    gameObjectEntity.entity = entity;
    // Looked up each time: bind-time code may make entities, and so move the table.
    const auto slot = [&]() -> Ecs::EntityData& { return world.entityDataList[entity.id.idx]; };

    // Collecting the whole set first means one move between archetypes: three authored types and
    // the two links would otherwise take five. Components that the entity already has stay in the
    // set.
    Ecs::BitSet bits = slot().componentBitSet;
    for (const SerializedComponentBase* source : authored) bits.SetBit(source->GetId());
    bits.SetBit(Ecs::ComponentId<TransformComp>());
    bits.SetBit(Ecs::ComponentId<GameObjectEntityComp>());
    // ChangeArchetype expects the set in the slot beforehand. Unlike AddComponent it is not
    // deferred during a pass, so the rows exist for the writes below.
    slot().componentBitSet = bits;
    world.ChangeArchetype(entity.id, world.CreateArchetype(bits));

    // The links come before the authored values, so that the entity owns its object even when one of those throws.
    entity.GetComponent<TransformComp>().transform = gameObjectEntity.GetTransform();
    entity.GetComponent<GameObjectEntityComp>().gameObjectEntity = gameObjectEntity;
    for (SerializedComponentBase* source : authored) source->SetValue(*slot().archetype, slot().archetypeIdx);
    // Comes last, when the row holds its links and authored values.
    slot().archetype->ConstructNewEntity(slot().archetypeIdx);
}

void DestroySerializedComponents(GameObjectEntity& gameObjectEntity) {
    // The loop keeps the temporary list alive until it ends, so the list is not given back while
    // it is being walked.
    for (SerializedComponentBase* source : Collected<SerializedComponentBase>(gameObjectEntity)) Destroy(*source);
}

void HideSerializedComponents(GameObjectEntity& gameObjectEntity) {
    for (SerializedComponentBase* source : Collected<SerializedComponentBase>(gameObjectEntity))
        source->hideInInspector = true;
}

Entity Instantiate(World& world, Ref<GameObject> entityPrefab) {
    Entity first = Entity::Null;
    Instantiate(world, entityPrefab, {&first, 1});
    return first;
}

Entity Instantiate(World& world, Ref<GameObject> entityPrefab, Vec3 pos, Quat rot) {
    Entity first = Entity::Null;
    Instantiate(world, entityPrefab, pos, rot, {&first, 1});
    return first;
}

Entity Instantiate(World& world, Ref<GameObject> entityPrefab, Transform& parent) {
    const size_t startIdx = NextIdx();
    Engine::Instantiate(*entityPrefab, parent);
    // A prefab may register several objects; the result is the entity of the first.
    return BindNewGameObjectsToEntities(world, startIdx, true);
}

Entity Instantiate(World& world, Ref<GameObject> entityPrefab, Transform& parent, Vec3 localPos, Quat localRotation) {
    const Entity entity = Instantiate(world, entityPrefab, parent);
    // Applied after the bind, so initializers still see the local position from before.
    // GetTransform throws here if the prefab bound nothing.
    GetTransform(entity).SetLocalPosition(localPos);
    GetTransform(entity).SetLocalRotation(localRotation);
    return entity;
}

int Instantiate(World& world, Ref<GameObject> entityPrefab, std::span<Entity> buffer) {
    const size_t startIdx = NextIdx();
    Engine::Instantiate(*entityPrefab);
    return BindNewGameObjectsToEntities(world, startIdx, buffer, true);
}

int Instantiate(World& world, Ref<GameObject> entityPrefab, Vec3 pos, Quat rot, std::span<Entity> buffer) {
    const size_t startIdx = NextIdx();
    // The pose is given at creation, so initializers already see it.
    Engine::Instantiate(*entityPrefab, pos, rot);
    return BindNewGameObjectsToEntities(world, startIdx, buffer, true);
}

Entity InstantiatePooled(World& world, Ref<GameObject> entityPrefab) {
    return TakeFromPool(world, *entityPrefab, [](Transform&) {});
}

Entity InstantiatePooled(World& world, Ref<GameObject> entityPrefab, Vec3 pos, Quat rot) {
    // Capturing by reference is enough, as the placing is done before TakeFromPool returns.
    return TakeFromPool(world, *entityPrefab,
                        [&](Transform& transform) { transform.SetPositionAndRotation(pos, rot); });
}

}  // namespace Morva::EcsScene::GameObjectEntityCreation
