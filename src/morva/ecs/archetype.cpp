#include "morva/ecs/archetype.h"

namespace Morva::Ecs {
namespace {

std::vector<std::unique_ptr<IComponentPool>> CreatePools(const std::vector<int>& componentIds) {
    std::vector<std::unique_ptr<IComponentPool>> pools;
    pools.reserve(componentIds.size());
    for (const int id : componentIds) pools.push_back(ComponentIdManager::GetComponentPoolType(id)());
    return pools;
}

}  // namespace

Archetype::Archetype(const BitSet& componentBitSet)
    : componentBitSet(componentBitSet),
      componentIds(componentBitSet.Iterate()),
      componentPools(CreatePools(componentIds)) {
    for (size_t i = 0; i < componentIds.size(); ++i) poolsById[componentIds[i]] = componentPools[i].get();
}

Archetype::~Archetype() = default;

void Archetype::ConstructNewEntity(int entityIdx) {
    // By index: a constructor may attach another, which then runs on this row too.
    for (size_t i = 0; i < entityConstructors.size(); ++i) entityConstructors[i]->Construct(*this, entityIdx);
}

std::string Archetype::ToString() const { return ComponentIdManager::GetComponentNames(componentIds); }

ArchetypeMap::Lookup ArchetypeMap::FindOrCreate(const BitSet& componentBitSet) {
    constexpr uint32_t GoldenRatio = 0x9E3779B9;  // multiplying by it mixes every bit into the top ones
    std::vector<Archetype*>& bucket = buckets[BitSet::Hash(componentBitSet) * GoldenRatio >> (32 - BucketBits)];
    for (Archetype* archetype : bucket) {
        if (!archetype->componentBitSet.IsSame(componentBitSet)) continue;
        cachedArchetype = archetype;
        return {*archetype, false};
    }
    cachedArchetype = archetypes.emplace_back(std::make_unique<Archetype>(componentBitSet)).get();
    bucket.push_back(cachedArchetype);
    return {*cachedArchetype, true};
}

}  // namespace Morva::Ecs
