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
#include "morva/ecs/first_failure.h"
#include "morva/ecs/hash_buckets.h"
#include "morva/ecs/query.h"

namespace Morva::Ecs {

class EntityConstructorFactory;
class Filter;

/// For the main thread only. While a pass runs, destroys, adds and removes are recorded, and applied when the outermost
/// pass ends; those whose entity is dead by then are skipped. Outside a pass, adding to or removing from a dead entity
/// throws. No hook runs when the world itself goes.
class World {
public:
    /// The capacity is only where growth starts.
    explicit World(int entityCapacity);
    ~World();

    /// Never deferred. No query finds the entity until it has had a component.
    Entity CreateEntity() {
        int idx = 0;
        const EntityData& slot = entityDataList.Add(idx);
        return {this, idx, slot.generationId};
    }
    /// Ignores an entity that is no longer alive.
    void DestroyEntity(EntityId entityId);
    bool IsEntityAlive(EntityId entity) { return entityDataList[entity.idx].generationId == entity.generationId; }

    template <class T>
    void AddComponent(EntityId entityId, T componentValue) {
        if (componentOperationLock > 0) return entityCommandBuffer.AddComponent<T>(entityId, std::move(componentValue));
        const int componentId = ComponentId<T>();
        EntityData& slot = LiveSlot(entityId);
        if (slot.componentBitSet.HasKnownBit(componentId)) {
            GetComponent<T>(entityId) = std::move(componentValue);
            return;
        }
        slot.componentBitSet.SetKnownBit(componentId);
        const ArchetypeMap::Lookup target = ArchetypeAfterChangeOf(slot, componentId);
        ComponentPool<T>& column = *target.archetype.GetIncludedPool<T>();
        MoveForNewComponent(entityId, slot, target.archetype, column);
        try {
            column.AddNewComponent(std::move(componentValue));
        } catch (...) {
            if (target.newArchetypeGenerated) UpdateQueries(target.archetype);
            throw;
        }
        if (target.newArchetypeGenerated) UpdateQueries(target.archetype);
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
        if (slot.generationId == entity.generationId && slot.archetype) [[likely]] {
            // A type that is not listed has the id 0, which no pool has; it fails below.
            if (ComponentPool<T>* pool = slot.archetype->GetIncludedPool<T>()) [[likely]]
                return (*pool)[slot.archetypeIdx];
        }
        FailMissingComponent<T>(entity);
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

    Query& CreateQuery(const ComponentMask& componentMask);
    Query& Remember(Query& query, QueryCache& cache);
    [[noreturn]] static void FailNotLocked();
    EntityData& LiveSlot(EntityId entityId) {
        EntityData& slot = entityDataList[entityId.idx];
        if (slot.generationId != entityId.generationId) [[unlikely]]
            FailNotAlive(entityId);
        return slot;
    }
    [[noreturn]] void FailNotAlive(EntityId entityId);
    /// The archetype of the slot's set, which differs from that of the slot's archetype by one component. Inline, as
    /// each add and remove asks it.
    ArchetypeMap::Lookup ArchetypeAfterChangeOf(EntityData& slot, int componentId) {
        Neighbours& neighbours = slot.archetype ? slot.archetype->neighbours : firstArchetypes;
        Archetype* known = neighbours.Find(componentId);
        if (known && known->componentBitSet.IsSame(slot.componentBitSet)) [[likely]]
            return {*known, false};
        return LearnNeighbour(neighbours, slot, componentId);
    }
    /// The same when the archetype does not know the neighbour yet.
    ArchetypeMap::Lookup LearnNeighbour(Neighbours& neighbours, const EntityData& slot, int componentId);
    /// Moves the entity, whose slot has the new component's bit, into the archetype of its set, but for its row of
    /// `newColumn`, which the caller appends. Every other column is kept, so no reset hook runs.
    [[gnu::always_inline]] void MoveForNewComponent(EntityId entityId, EntityData& slot, Archetype& archetype,
                                                    IComponentPool& newColumn) {
        MoveRow(entityId, slot, archetype, nullptr, &newColumn);
    }
    void RemoveComponentNow(EntityId entityId, int componentId);
    /// Offers the archetype to the queries if the lookup made it.
    void MoveTo(EntityId entityId, ArchetypeMap::Lookup target);
    /// Into the archetype of the slot's set, for a batch, which calls FinishMoves before it reads or writes a row: the
    /// columns of a run of moves of one kind wait, to be moved together. Inline, as it runs for each change of a batch.
    void MoveInBatch(EntityId entityId) {
        EntityData& slot = entityDataList[entityId.idx];
        const ArchetypeMap::Lookup target = archetypeMap.GetArchetype(slot.componentBitSet);
        if (&target.archetype == slot.archetype) return;
        const Transition& plan = lastTransition;
        if (runLength == 0 || plan.source != slot.archetype || plan.target != &target.archetype) [[unlikely]]
            return StartRun(entityId, target);
        Wait(entityId, slot, target.archetype);
    }
    /// The first move of a run: finishes the run before, and then moves the entity or lets it wait.
    void StartRun(EntityId entityId, ArchetypeMap::Lookup target);
    /// MoveRow without the columns, which wait in waitingMoves.
    void Wait(EntityId entityId, EntityData& slot, Archetype& archetype) {
        if (untouchedSource) [[likely]] {
            if (slot.archetypeIdx == runLength) {
                // The next row of the source: it stays there, and the slot keeps it, until the run ends.
                slot.archetype = &archetype;
                ++runLength;
                return;
            }
            LeaveSource();
        }
        slot.archetype = &archetype;
        const int oldRow = std::exchange(slot.archetypeIdx, archetype.entities.numberOfItems);
        archetype.entities.Add() = {this, entityId.idx, entityId.generationId};
        LeaveRow(entityId, oldRow);
        ++runLength;
    }
    /// Takes the row out of the entity list of the run's source, and lets its columns wait.
    void LeaveRow(EntityId entityId, int oldRow) {
        const EntityId moved = SwapAndRemoveEntity(*lastTransition.source, oldRow);
        if (moved != entityId) entityDataList[moved.idx].archetypeIdx = oldRow;
        waitingMoves.push_back(oldRow);
    }
    /// Fills the row of the entity list with the last entity, and returns that one's id.
    static EntityId SwapAndRemoveEntity(Archetype& archetype, int row) {
        ECSDynamicArray<Entity>& entities = archetype.entities;
        const Entity& last = entities[--entities.numberOfItems];
        // Not onto itself: an entity that has just arrived in the last row was stored in two halves, and reading it
        // whole so soon waits for both stores to reach the cache.
        if (&entities[row] != &last) entities[row] = last;
        return last.id;
    }
    void FinishMoves();
    /// For a run that took the rows of its source from row 0 upwards and left the source untouched: the moves that
    /// Wait would have made, one by one.
    void LeaveSource();
    /// For a run that took every row of its source from row 0 upwards: the columns move as whole ranges.
    void EmptySource();
    bool CanWait(Archetype& old, Archetype& newArchetype);
    /// `failure` guards the reset hooks of the components that the entity loses; null when it loses none. Inline: an
    /// add, the commonest structural change, would spend as much on the call as on the move.
    /// The caller appends the row of `appendedByCaller`, a column that the entity gains, when it is not null.
    [[gnu::always_inline]] void MoveRow(EntityId entityId, EntityData& slot, Archetype& newArchetype,
                                        FirstFailure* failure, IComponentPool* appendedByCaller = nullptr) {
        Archetype* const old = std::exchange(slot.archetype, &newArchetype);
        const int oldRow = std::exchange(slot.archetypeIdx, newArchetype.entities.numberOfItems);
        newArchetype.entities.Add() = {this, entityId.idx, entityId.generationId};

        if (!old) {
            for (const auto& pool : newArchetype.componentPools) {
                if (pool.get() != appendedByCaller) pool->AddComponent();
            }
            return;
        }

        Transition& plan = lastTransition;
        if (plan.source != old || plan.target != &newArchetype) plan.Plan(*old, newArchetype);
        const int addedCount = plan.addedCount, oldCount = plan.oldCount;
        for (int i = 0; i < addedCount; ++i) {
            if (plan.addedPools[i] != appendedByCaller) plan.addedPools[i]->AddComponent();
        }
        for (int i = 0; i < oldCount; ++i) {
            const Transition::Column column = plan.oldColumns[i];
            if (column.to) [[likely]] {
                column.to->TakeRow(*column.from, oldRow);
            } else if (failure) {
                failure->Guard([=] { column.from->SwapAndRemove(oldRow); });
            } else {
                column.from->SwapAndRemove(oldRow);
            }
        }
        const EntityId moved = SwapAndRemoveEntity(*old, oldRow);
        if (moved != entityId) entityDataList[moved.idx].archetypeIdx = oldRow;
    }
    [[noreturn]] void FailMissingComponent(EntityId entityId, int componentId);
    /// Without returning, so that a loop of reads keeps its values in registers.
    template <class T>
    [[noreturn, gnu::cold, gnu::noinline]] void FailMissingComponent(EntityId entityId) {
        FailMissingComponent(entityId, ComponentId<T>());
    }

    TypeManager::Pin typesPin;
    const uint64_t serial;                        // unlike the address, never shared with an earlier world
    std::vector<std::unique_ptr<Query>> queries;  // in creation order
    HashBuckets<Query> queryMap;
    EntityCommandBuffer entityCommandBuffer;
    Transition lastTransition;   // kept, because moves come in runs of the same kind
    Neighbours firstArchetypes;  // of entities that have had no component yet
    /// The rows that the entities of the run left, in order. The run moves between the archetypes of lastTransition,
    /// and none of the components that it drops has a reset hook.
    std::vector<int> waitingMoves;
    int runLength = 0;
    /// While the run has taken rows 0, 1, 2... of its source, in this order, and none of its types' moves can throw.
    /// The entity lists are then as they were and the slots keep their old rows, with the archetype of the run's end,
    /// so that a run that takes every row can move whole ranges: the rows arrive in the order that one move after the
    /// other would give them.
    bool untouchedSource = false;
    int componentOperationLock = 0;
};

}  // namespace Morva::Ecs
