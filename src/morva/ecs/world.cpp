/*
 * Keeps a world's slots, archetype rows and queries in step through structural changes. A
 * component change updates the slot's bits, looks up the archetype for them and moves the entity's
 * row there. Moves between the same two archetypes can wait as a run, described by lastTransition,
 * runLength and waitingMoves, until FinishMoves shifts the columns together. A new archetype is
 * offered to the existing queries, while a new query scans the existing archetypes itself.
 */
#include "morva/ecs/world.h"

#include <span>
#include <stdexcept>

#include "morva/ecs/first_failure.h"
#include "morva/ecs/query.h"

namespace Morva::Ecs {
namespace {

// The first world gets 1. A serial is not reused, so a static QueryCache that outlives its world
// cannot match a later world at the same address.
uint64_t lastSerial = 0;

[[noreturn]] void FailDead(const Entity& entity) {
    throw std::logic_error(fmt::format("{} is not alive", entity.ToString()));
}

}  // namespace

World::World(int entityCapacity)
    : entityDataList(entityCapacity, entityCapacity / 4), serial(++lastSerial), entityCommandBuffer(*this) {
    ComponentIdManager::Init();
}

World::~World() = default;

void World::DestroyEntity(EntityId entityId) {
    EntityData& slot = entityDataList[entityId.idx];
    if (slot.generationId != entityId.generationId) return;
    if (componentOperationLock > 0) return entityCommandBuffer.DestroyEntity(entityId);

    FirstFailure failure;
    if (Archetype* archetype = slot.archetype) {
        const int row = slot.archetypeIdx;
        const EntityId moved = SwapAndRemoveEntity(*archetype, row);
        // Each pool drops the row even if another pool's hook throws; otherwise the columns would
        // disagree about which entity owns a row. The error is rethrown once the slot is free.
        for (const auto& pool : archetype->componentPools)
            failure.Guard([&, &pool = *pool] { pool.SwapAndRemove(row); });
        // With rows A, B, C, destroying A brings C into row 0, so C's slot must say 0. Destroying
        // C, the last row, moves nobody.
        if (moved != entityId) entityDataList[moved.idx].archetypeIdx = row;
    }
    entityDataList.Free(entityId.idx);
    failure.Rethrow();
}

Query& World::GetQuery(const ComponentMask& componentMaskRef) {
    // The hash only picks a bucket; comparing the masks settles collisions.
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
    MoveRow(entityId, entityDataList[entityId.idx], newArchetype, &failure);
    failure.Rethrow();
}

void World::UpdateQueries(Archetype& newArchetype) {
    // A query that a listener creates has found the archetype by itself.
    for (size_t i = 0, count = queries.size(); i < count; ++i) {
        if (queries[i]->componentMask.IsCompatible(newArchetype.componentBitSet))
            queries[i]->AddArchetype(newArchetype);
    }
}

void World::FailNotAlive(EntityId entityId) { FailDead({this, entityId.idx, entityId.generationId}); }

// The slot's bits must already include the change, as they do in RemoveComponentNow, because they
// select the archetype that is remembered.
ArchetypeMap::Lookup World::LearnNeighbour(Neighbours& neighbours, const EntityData& slot, int componentId) {
    const ArchetypeMap::Lookup lookup = archetypeMap.GetArchetype(slot.componentBitSet);
    neighbours.Remember(componentId, lookup.archetype);
    return lookup;
}

void World::RemoveComponentNow(EntityId entityId, int componentId) {
    EntityData& slot = LiveSlot(entityId);
    if (!slot.componentBitSet.HasKnownBit(componentId)) return;
    slot.componentBitSet.ClearKnownBit(componentId);
    const ArchetypeMap::Lookup target = ArchetypeAfterChangeOf(slot, componentId);
    if (&target.archetype != slot.archetype) MoveTo(entityId, target);
}

void World::MoveTo(EntityId entityId, ArchetypeMap::Lookup target) {
    FirstFailure failure;
    MoveRow(entityId, entityDataList[entityId.idx], target.archetype, &failure);
    // Announced after the move, so that listeners find the entity already in its new row, and
    // before the rethrow, so that a failing hook cannot hide the archetype from the queries.
    if (target.newArchetypeGenerated) UpdateQueries(target.archetype);
    failure.Rethrow();
}

void World::StartRun(EntityId entityId, ArchetypeMap::Lookup target) {
    EntityData& slot = entityDataList[entityId.idx];
    Archetype& archetype = target.archetype;
    Archetype* const old = slot.archetype;
    // Must come before CanWait, which may overwrite lastTransition while the rows of the previous
    // run still depend on it.
    FinishMoves();
    if (target.newArchetypeGenerated || !old || !CanWait(*old, archetype)) return MoveTo(entityId, target);
    Wait(entityId, slot, archetype);
}

bool World::CanWait(Archetype& old, Archetype& newArchetype) {
    Transition& plan = lastTransition;
    if (plan.source != &old || plan.target != &newArchetype) plan.Plan(old, newArchetype);
    bool quiet = true;
    for (int i = 0; i < plan.oldCount; ++i) {
        const Transition::Column column = plan.oldColumns[i];
        // The target lacks this column, so its values would be reset. With a reset hook the move
        // is made at once: going from {A, B} to {A} cannot wait if B has one.
        if (!column.to && column.from->HasResetHook()) return false;
        quiet = quiet && column.from->MovesQuietly();
    }
    untouchedSource = quiet;
    return true;
}

void World::LeaveSource() {
    untouchedSource = false;
    Archetype& source = *lastTransition.source;
    ECSDynamicArray<Entity>& arrived = lastTransition.target->entities;
    const int firstRow = arrived.numberOfItems;
    // An untouched run is the first runLength rows of the source. Their handles are copied while
    // that order still holds; the loop below then reads each entity's current source row from its
    // slot just before replacing it.
    for (int row = 0; row < runLength; ++row) arrived.Add() = source.entities[row];
    for (int row = firstRow; row < firstRow + runLength; ++row) {
        const EntityId entityId = arrived[row].id;
        LeaveRow(entityId, std::exchange(entityDataList[entityId.idx].archetypeIdx, row));
    }
}

void World::EmptySource() {
    const Transition& plan = lastTransition;
    for (int i = 0; i < plan.addedCount; ++i) plan.addedPools[i]->AddComponents(runLength);
    for (int i = 0; i < plan.oldCount; ++i) {
        const Transition::Column column = plan.oldColumns[i];
        if (column.to) {
            column.to->TakeAllRows(*column.from);
        } else {
            column.from->RemoveAllRows();
        }
    }
    ECSDynamicArray<Entity>& left = plan.source->entities;
    ECSDynamicArray<Entity>& arrived = plan.target->entities;
    if (arrived.numberOfItems == 0) {
        arrived.Swap(left);  // every row stays, and so does every slot's
    } else {
        for (int row = 0; row < runLength; ++row) {
            const Entity entity = left[row];
            // Read before Add raises the count: if the target held 5 rows, source rows 0 and 1
            // become 5 and 6.
            entityDataList[entity.id.idx].archetypeIdx = arrived.numberOfItems;
            arrived.Add() = entity;
        }
    }
    // Already 0 after a swap. After the copying loop, this is what empties the list.
    left.numberOfItems = 0;
}

void World::FinishMoves() {
    if (runLength == 0) return;
    const Transition& plan = lastTransition;
    if (std::exchange(untouchedSource, false)) {
        // If all 100 of 100 rows leave, whole columns can be handed over. If 99 leave, LeaveSource
        // first turns the run into single departures.
        if (runLength == plan.source->entities.numberOfItems) {
            EmptySource();
            runLength = 0;
            return;
        }
        LeaveSource();
    }
    // Taken only after LeaveSource, since a span would not follow the list if it grew.
    const std::span<const int> rows = waitingMoves;
    for (int i = 0; i < plan.addedCount; ++i) plan.addedPools[i]->AddComponents(static_cast<int>(rows.size()));
    for (int i = 0; i < plan.oldCount; ++i) {
        const Transition::Column column = plan.oldColumns[i];
        if (column.to) {
            column.to->TakeRows(*column.from, rows);
        } else {
            column.from->RemoveRows(rows);
        }
    }
    waitingMoves.clear();
    runLength = 0;
}

void World::FailMissingComponent(EntityId entityId, int componentId) {
    const Entity entity(this, entityId.idx, entityId.generationId);
    // A dead entity is reported as dead first, because naming a missing component would mislead.
    if (!entity.IsAlive()) FailDead(entity);
    const std::string_view name = ComponentIdManager::GetComponentType(componentId).name;
    throw std::logic_error(fmt::format("{} has no {}", entity.ToString(), name));
}

}  // namespace Morva::Ecs
