// A world's slot table: where each entity lives, and which generation holds each index.
#pragma once

#include "morva/ecs/bit_set.h"
#include "morva/ecs/storage_arrays.h"

namespace Morva::Ecs {

class Archetype;

struct EntityData {
    /// In a free slot, the complement of the last generation, which no handle carries.
    int generationId = 0;
    /// The entity's row.
    int archetypeIdx = 0;
    /// Null until the entity has had a component.
    Archetype* archetype = nullptr;
    BitSet componentBitSet;
};

/// Slot 0 is never handed out. A reference to a slot lasts until the next Add.
class EntityDataList {
public:
    EntityDataList(int initCapacity, int freeIndicesInitCapacity)
        : items(initCapacity), freeIndices(freeIndicesInitCapacity) {
        items.Add();
    }

    /// Takes the slot that was freed last, or else a new one.
    EntityData& Add(int& idx) {
        if (freeIndices.numberOfItems == 0) {
            idx = items.numberOfItems;
            return items.Add();
        }
        idx = freeIndices[--freeIndices.numberOfItems];
        EntityData& slot = items[idx];
        slot.generationId = -slot.generationId;
        return slot;
    }

    void Free(int idx) {
        EntityData& slot = items[idx];
        freeIndices.Add() = idx;
        slot = {.generationId = ~slot.generationId, .archetypeIdx = -1};
    }

    EntityData& operator[](int idx) { return items[idx]; }

private:
    ECSDynamicArray<EntityData> items;
    ECSDynamicArray<int> freeIndices;
};

}  // namespace Morva::Ecs
