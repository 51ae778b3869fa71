// The entities of one scene, with their components.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "morva/ecs/archetype.h"
#include "morva/ecs/component_mask.h"
#include "morva/ecs/entity_command_buffer.h"
#include "morva/ecs/entity_data_list.h"
#include "morva/ecs/entity_handle.h"
#include "morva/ecs/hash_buckets.h"
#include "morva/ecs/query.h"

namespace Morva::Ecs {

class EntityConstructorFactory;
class Filter;
class FirstFailure;

/// For the main thread only. While a pass runs, destroys, adds and removes are recorded, and applied when the outermost
/// pass ends; those whose entity is dead by then are skipped. Outside a pass, adding to or removing from a dead entity
/// throws. No hook runs when the world itself goes.
class World {
public:
    /// The capacity is only where growth starts.
    explicit World(int entityCapacity);
    ~World();

    /// Never deferred. No query finds the entity until it has had a component.
    Entity CreateEntity();
    /// Ignores an entity that is no longer alive.
    void DestroyEntity(EntityId entityId);
    bool IsEntityAlive(EntityId entity) { return entityDataList[entity.idx].generationId == entity.generationId; }

    template <class T>
    void AddComponent(EntityId entityId, T componentValue) {
        if (componentOperationLock > 0) return entityCommandBuffer.AddComponent<T>(entityId, std::move(componentValue));
        if (HasComponent<T>(entityId)) {
            GetComponent<T>(entityId) = std::move(componentValue);
            return;
        }
        AddNewComponent(entityId, ComponentId<T>(), &componentValue, [](IComponentPool& pool, int row, void* value) {
            static_cast<ComponentPool<T>&>(pool).SetNewComponent(row, std::move(*static_cast<T*>(value)));
        });
    }

    template <class T>
    void RemoveComponent(EntityId entityId) {
        if (componentOperationLock > 0) return entityCommandBuffer.RemoveComponent(entityId, ComponentId<T>());
        RemoveComponentNow(entityId, ComponentId<T>());
    }

    /// Throws when the entity is dead or has no T.
    template <class T>
    T& GetComponent(EntityId entity) {
        const EntityData& slot = entityDataList[entity.idx];
        if (slot.generationId == entity.generationId && slot.archetype) {
            if (ComponentPool<T>* pool = slot.archetype->GetComponentPool<T>()) return (*pool)[slot.archetypeIdx];
        }
        FailMissingComponent(entity, ComponentId<T>());
    }

    /// False for a dead entity.
    template <class T>
    bool HasComponent(EntityId entity) {
        return entityDataList[entity.idx].componentBitSet.HasKnownBit(ComponentId<T>()) && IsEntityAlive(entity);
    }

    /// Starts a filter (filter.h).
    Filter Q();
    /// Starts the registration of an entity constructor (entity_constructor.h).
    EntityConstructorFactory C();
    /// One for each mask value, for the life of the world.
    Query& GetQuery(const ComponentMask& componentMaskRef);
    /// The same, first trying the query that `cache` holds: a place in the code mostly asks for one mask.
    Query& GetQuery(const ComponentMask& componentMaskRef, QueryCache& cache) {
        if (cache.world == serial && cache.query->componentMask == componentMaskRef) [[likely]]
            return *cache.query;
        return Remember(GetQuery(componentMaskRef), cache);
    }

    /// Passes hold the lock; it is a nesting count, not a thread lock.
    void LockComponentOperations() { ++componentOperationLock; }
    /// The unlock that brings the count to zero applies what was recorded.
    void UnlockComponentOperation() {
        if (componentOperationLock == 0) [[unlikely]]
            FailNotLocked();
        if (--componentOperationLock == 0) entityCommandBuffer.ExecuteOperations();
    }

    // For code that gives a fresh entity all its components at once. None of this is deferred.

    /// Finds the archetype of the set, or creates it and offers it to the queries.
    Archetype& CreateArchetype(const BitSet& componentBitSet);
    /// Moves the entity's row. The caller has put the archetype's set into the entity's slot, and writes the new rows.
    void ChangeArchetype(EntityId entityId, Archetype& newArchetype);
    void UpdateQueries(Archetype& newArchetype);

    EntityDataList entityDataList;
    ArchetypeMap archetypeMap;

private:
    friend class EntityCommandBuffer;
    using StoreFunction = void (*)(IComponentPool& pool, int row, void* value);

    Query& CreateQuery(const ComponentMask& componentMask);
    Query& Remember(Query& query, QueryCache& cache);
    [[noreturn]] static void FailNotLocked();
    EntityData& LiveSlot(EntityId entityId);
    void AddNewComponent(EntityId entityId, int componentId, void* value, StoreFunction store);
    void RemoveComponentNow(EntityId entityId, int componentId);
    void MoveToArchetypeOfSet(EntityId entityId);
    void MoveRow(EntityId entityId, Archetype& newArchetype, FirstFailure& failure);
    [[noreturn]] void FailMissingComponent(EntityId entityId, int componentId);

    TypeManager::Pin typesPin;
    const uint64_t serial;                        // unlike the address, never shared with an earlier world
    std::vector<std::unique_ptr<Query>> queries;  // in creation order
    HashBuckets<Query> queryMap;
    EntityCommandBuffer entityCommandBuffer;
    Transition lastTransition;  // kept, because moves come in runs of the same kind
    int componentOperationLock = 0;
};

}  // namespace Morva::Ecs
