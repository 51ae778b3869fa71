#include "morva/ecs/world.h"

#include <stdexcept>

#include "morva/ecs/first_failure.h"
#include "morva/ecs/query.h"

namespace Morva::Ecs {
namespace {

uint64_t lastSerial = 0;

[[noreturn]] void FailDead(const Entity& entity) {
    throw std::logic_error(fmt::format("{} is not alive", entity.ToString()));
}

/// Fills the row of the entity list with the last entity, and returns that one's id.
inline EntityId SwapAndRemoveEntity(Archetype& archetype, int row) {
    ECSDynamicArray<Entity>& entities = archetype.entities;
    const Entity& last = entities[--entities.numberOfItems];
    entities[row] = last;
    return last.id;
}

}  // namespace

World::World(int entityCapacity)
    : entityDataList(entityCapacity, entityCapacity / 4), serial(++lastSerial), entityCommandBuffer(*this) {
    ComponentIdManager::Init();
}

World::~World() = default;

Entity World::CreateEntity() {
    int idx = 0;
    const EntityData& slot = entityDataList.Add(idx);
    return {this, idx, slot.generationId};
}

void World::DestroyEntity(EntityId entityId) {
    if (!IsEntityAlive(entityId)) return;
    if (componentOperationLock > 0) return entityCommandBuffer.DestroyEntity(entityId);

    FirstFailure failure;
    if (Archetype* archetype = entityDataList[entityId.idx].archetype) {
        const int row = entityDataList[entityId.idx].archetypeIdx;
        const EntityId moved = SwapAndRemoveEntity(*archetype, row);
        for (const auto& pool : archetype->componentPools) failure.Guard([&] { pool->SwapAndRemove(row); });
        if (moved != entityId) entityDataList[moved.idx].archetypeIdx = row;
    }
    entityDataList.Free(entityId.idx);
    failure.Rethrow();
}

Query& World::GetQuery(const ComponentMask& componentMaskRef) {
    Query* found = queryMap.Find(componentMaskRef.GetHashCode(),
                                 [&](const Query& query) { return query.componentMask == componentMaskRef; });
    return found ? *found : CreateQuery(componentMaskRef);
}

Query& World::CreateQuery(const ComponentMask& componentMask) {
    Query& query = *queries.emplace_back(std::make_unique<Query>(componentMask));
    queryMap.Add(componentMask.GetHashCode(), query);
    for (const auto& archetype : archetypeMap.archetypes) {
        if (query.componentMask.IsCompatible(archetype->componentBitSet)) query.AddArchetype(*archetype);
    }
    return query;
}

Query& World::Remember(Query& query, QueryCache& cache) {
    cache = {serial, &query};
    return query;
}

void World::FailNotLocked() { throw std::logic_error("The world is not locked"); }

Archetype& World::CreateArchetype(const BitSet& componentBitSet) {
    const auto [archetype, isNew] = archetypeMap.GetArchetype(componentBitSet);
    if (isNew) UpdateQueries(archetype);
    return archetype;
}

void World::ChangeArchetype(EntityId entityId, Archetype& newArchetype) {
    if (LiveSlot(entityId).archetype == &newArchetype) return;
    FirstFailure failure;
    MoveRow(entityId, newArchetype, failure);
    failure.Rethrow();
}

void World::UpdateQueries(Archetype& newArchetype) {
    // A query that a listener creates has found the archetype by itself.
    for (size_t i = 0, count = queries.size(); i < count; ++i) {
        if (queries[i]->componentMask.IsCompatible(newArchetype.componentBitSet))
            queries[i]->AddArchetype(newArchetype);
    }
}

EntityData& World::LiveSlot(EntityId entityId) {
    if (!IsEntityAlive(entityId)) FailDead({this, entityId.idx, entityId.generationId});
    return entityDataList[entityId.idx];
}

void World::AddNewComponent(EntityId entityId, int componentId, void* value, StoreFunction store) {
    EntityData& slot = LiveSlot(entityId);
    slot.componentBitSet.SetKnownBit(componentId);
    const ArchetypeMap::Lookup target = archetypeMap.GetArchetype(slot.componentBitSet);
    const int row = target.archetype.entities.numberOfItems;

    FirstFailure failure;
    MoveRow(entityId, target.archetype, failure);
    failure.Guard([&] { store(*target.archetype.GetComponentPool(componentId), row, value); });
    if (target.newArchetypeGenerated) UpdateQueries(target.archetype);
    failure.Rethrow();
}

void World::RemoveComponentNow(EntityId entityId, int componentId) {
    BitSet& components = LiveSlot(entityId).componentBitSet;
    if (!components.HasKnownBit(componentId)) return;
    components.ClearKnownBit(componentId);
    MoveToArchetypeOfSet(entityId);
}

void World::MoveToArchetypeOfSet(EntityId entityId) {
    const EntityData& slot = entityDataList[entityId.idx];
    const auto [archetype, isNew] = archetypeMap.GetArchetype(slot.componentBitSet);
    if (&archetype == slot.archetype) return;

    FirstFailure failure;
    MoveRow(entityId, archetype, failure);
    if (isNew) UpdateQueries(archetype);
    failure.Rethrow();
}

[[gnu::always_inline]] inline void World::MoveRow(EntityId entityId, Archetype& newArchetype, FirstFailure& failure) {
    EntityData& slot = entityDataList[entityId.idx];
    Archetype* const old = std::exchange(slot.archetype, &newArchetype);
    const int oldRow = std::exchange(slot.archetypeIdx, newArchetype.entities.numberOfItems);
    newArchetype.entities.Add() = {this, entityId.idx, entityId.generationId};

    if (!old) {
        for (const auto& pool : newArchetype.componentPools) pool->AddComponent();
        return;
    }

    if (lastTransition.source != old || lastTransition.target != &newArchetype) lastTransition.Plan(*old, newArchetype);
    for (IComponentPool* pool : lastTransition.addedPools) pool->AddComponent();
    for (size_t i = 0; i < lastTransition.oldColumns.size(); ++i) {
        const Transition::Column column = lastTransition.oldColumns[i];
        if (column.to) {
            column.to->TakeRow(*column.from, oldRow);
        } else {
            failure.Guard([=] { column.from->SwapAndRemove(oldRow); });
        }
    }
    const EntityId moved = SwapAndRemoveEntity(*old, oldRow);
    if (moved != entityId) entityDataList[moved.idx].archetypeIdx = oldRow;
}

void World::FailMissingComponent(EntityId entityId, int componentId) {
    const Entity entity(this, entityId.idx, entityId.generationId);
    if (!entity.IsAlive()) FailDead(entity);
    const std::string_view name = ComponentIdManager::GetComponentType(componentId).name;
    throw std::logic_error(fmt::format("{} has no {}", entity.ToString(), name));
}

}  // namespace Morva::Ecs
