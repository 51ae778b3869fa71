/*
 * Stores entities by their exact set of components. An archetype owns one pool for each component
 * id in its bit set, and the map returns the archetype for a bit set, creating it on first
 * request. A transition pairs the pools of two archetypes for moving an entity between them.
 */
#include "morva/ecs/archetype.h"

namespace Morva::Ecs {
namespace {

std::vector<std::unique_ptr<IComponentPool>> CreatePools(const std::vector<int>& componentIds) {
    std::vector<std::unique_ptr<IComponentPool>> pools;
    pools.reserve(componentIds.size());
    // Pools follow the order of the ids, so one index serves both lists in the constructor below.
    for (const int id : componentIds) pools.push_back(ComponentIdManager::GetComponentPoolType(id)());
    return pools;
}

}  // namespace

Archetype::Archetype(const BitSet& componentBitSet)
    : componentBitSet(componentBitSet),
      componentIds(componentBitSet.Iterate()),
      componentPools(CreatePools(componentIds)) {
    // These are plain pointers for lookup by id; `componentPools` owns the pools.
    for (size_t i = 0; i < componentIds.size(); ++i) poolsById[componentIds[i]] = componentPools[i].get();
}

Archetype::~Archetype() = default;

void Archetype::ConstructNewEntity(int entityIdx) {
    // By index: a constructor may attach another, which then runs on this row too.
    for (size_t i = 0; i < entityConstructors.size(); ++i) entityConstructors[i]->Construct(*this, entityIdx);
}

std::string Archetype::ToString() const { return ComponentIdManager::GetComponentNames(componentIds); }

void Neighbours::Remember(int componentId, Archetype& archetype) {
    // An id that is already known gets its archetype replaced, so each id appears once.
    for (auto& [id, known] : neighbours) {
        if (id == componentId) {
            known = &archetype;
            return;
        }
    }
    neighbours.emplace_back(componentId, &archetype);
}

void Transition::Plan(Archetype& from, Archetype& to) {
    source = &from;
    target = &to;
    // Resetting the counts lets a plan be reused; entries beyond them are stale.
    addedCount = 0;
    oldCount = 0;
    for (const int id : to.componentIds) {
        if (!from.GetComponentPool(id)) addedPools[addedCount++] = to.GetComponentPool(id);
    }
    // A component that the target lacks is paired with null. From ids 1 and 2 to ids 2 and 3, pool
    // 3 is added, 1 is paired with null and 2 with its counterpart.
    for (const int id : from.componentIds)
        oldColumns[oldCount++] = {from.GetComponentPool(id), to.GetComponentPool(id)};
}

ArchetypeMap::Lookup ArchetypeMap::FindOrCreate(const BitSet& componentBitSet) {
    const uint32_t hash = BitSet::Hash(componentBitSet);
    // Different sets can share a hash, so the bit sets themselves are compared.
    cachedArchetype =
        buckets.Find(hash, [&](const Archetype& other) { return other.componentBitSet.IsSame(componentBitSet); });
    if (cachedArchetype) return {*cachedArchetype, false};

    // Each archetype is allocated separately, so pointers to it stay valid when the list grows.
    cachedArchetype = archetypes.emplace_back(std::make_unique<Archetype>(componentBitSet)).get();
    buckets.Add(hash, *cachedArchetype);
    return {*cachedArchetype, true};
}

}  // namespace Morva::Ecs
