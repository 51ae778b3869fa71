/*
 * Applies recorded changes in rounds until none are left. Each round destroys entities, edits the
 * component sets of the living ones, moves them to match, and then writes the added values.
 * Changes that hooks record meanwhile join a later step or round, and the buffers are emptied only
 * at the end.
 */
#include "morva/ecs/entity_command_buffer.h"

#include "morva/ecs/first_failure.h"
#include "morva/ecs/world.h"

namespace Morva::Ecs {

EntityCommandBuffer::EntityCommandBuffer(World& world)
    : world(world), addOperationPoolMap(ComponentIdManager::NumberOfComponents()) {}

EntityCommandBuffer::~EntityCommandBuffer() = default;

// The map owns the pool and the list merely points to it. The pool outlives the batch, which
// empties it for reuse.
IOperationPool* EntityCommandBuffer::Keep(int componentId, std::unique_ptr<IOperationPool> pool) {
    usedOperationPools.push_back(pool.get());
    addOperationPoolMap[componentId] = std::move(pool);
    return usedOperationPools.back();
}

void EntityCommandBuffer::ExecuteBatch() {
    // Should a hook run a pass after all, what that pass records waits for the next round of the loop below.
    if (executing) return;
    executing = true;

    FirstFailure failure;
    int destroyed = 0;
    int begin = 0;
    while (destroyed < destroyedEntities.numberOfItems || begin < componentOperations.numberOfItems) {
        while (destroyed < destroyedEntities.numberOfItems) {
            failure.Guard([&] { world.DestroyEntity(destroyedEntities[destroyed++]); });
        }
        // Fixes the extent of this round, so the three loops below see the same operations even if
        // a hook records more.
        const int end = componentOperations.numberOfItems;
        for (int i = begin; i < end; ++i) UpdateBitSet(componentOperations[i]);
        for (int i = begin; i < end; ++i) {
            const EntityId entityId = componentOperations[i].entityId;
            if (world.IsEntityAlive(entityId)) failure.Guard([&] { world.MoveInBatch(entityId); });
        }
        // Must precede the writes, which take the archetype and row from the entity's slot.
        failure.Guard([&] { world.FinishMoves(); });
        for (int i = begin; i < end; ++i) failure.Guard([&] { WriteValue(componentOperations[i]); });
        begin = end;
    }

    componentOperations.numberOfItems = 0;
    destroyedEntities.numberOfItems = 0;
    for (IOperationPool* pool : usedOperationPools) pool->Reset();
    // Cleared before the rethrow, or a failed batch would block all later ones.
    executing = false;
    failure.Rethrow();
}

inline void EntityCommandBuffer::UpdateBitSet(ComponentOperation& operation) {
    if (!world.IsEntityAlive(operation.entityId)) return;
    BitSet& components = world.entityDataList[operation.entityId.idx].componentBitSet;
    if (!operation.IsAdd()) return components.ClearKnownBit(operation.componentId);
    // Judged against the set as edited so far: of two adds of a component the entity lacks, the
    // first is new and the second is not, while an add after a removal is new again.
    operation.newComponent = !components.HasKnownBit(operation.componentId);
    components.SetKnownBit(operation.componentId);
}

inline void EntityCommandBuffer::WriteValue(ComponentOperation operation) {
    if (!operation.IsAdd() || !world.IsEntityAlive(operation.entityId)) return;
    const EntityData& slot = world.entityDataList[operation.entityId.idx];
    IComponentPool* target = slot.archetype->GetComponentPool(operation.componentId);
    if (!target) return;  // a later operation removed the component again
    addOperationPoolMap[operation.componentId]->Execute(operation.dataIdx, *target, slot.archetypeIdx,
                                                        operation.newComponent);
}

}  // namespace Morva::Ecs
