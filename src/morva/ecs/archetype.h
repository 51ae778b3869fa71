// The storage of all entities that have exactly one set of components, and the map that finds it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "morva/ecs/bit_set.h"
#include "morva/ecs/component_pool.h"
#include "morva/ecs/entity_handle.h"
#include "morva/ecs/hash_buckets.h"

namespace Morva::Ecs {

class Archetype;

class IEntityConstructor {
public:
    virtual ~IEntityConstructor() = default;
    virtual void Construct(Archetype& archetype, int entryIdx) = 0;
};

/// Archetypes whose sets differ from one set by a single component, learnt from the moves made so far.
class Neighbours {
public:
    /// Null when no move has gone there yet.
    Archetype* Find(int componentId) const {
        for (const auto& [id, archetype] : neighbours) {
            if (id == componentId) return archetype;
        }
        return nullptr;
    }

    void Remember(int componentId, Archetype& archetype);

private:
    std::vector<std::pair<int, Archetype*>> neighbours;  // few: only the moves that have happened
};

/// Row r of every pool belongs to `entities[r]`.
class Archetype {
public:
    explicit Archetype(const BitSet& componentBitSet);
    ~Archetype();

    /// Null for a type outside the set.
    IComponentPool* GetComponentPool(int componentId) const {
        return static_cast<unsigned>(componentId) < ComponentIdLimit ? poolsById[componentId] : nullptr;
    }

    template <class T>
    ComponentPool<T>* GetComponentPool() const {
        return static_cast<ComponentPool<T>*>(poolsById[ComponentId<T>()]);
    }

    /// The same without the check of the type, for a caller that has made it with ComponentId<T>().
    template <class T>
    ComponentPool<T>* GetIncludedPool() const {
        return static_cast<ComponentPool<T>*>(poolsById[ComponentInfo<T>::id]);
    }

    /// Runs the entity constructors on a row whose values are all written.
    void ConstructNewEntity(int entityIdx);

    /// The names of the component types.
    std::string ToString() const;

    const BitSet componentBitSet;
    ECSDynamicArray<Entity> entities{32};
    const std::vector<int> componentIds;                                // ascending
    const std::vector<std::unique_ptr<IComponentPool>> componentPools;  // parallel to componentIds
    std::vector<std::shared_ptr<IEntityConstructor>> entityConstructors;
    /// With one component more or less.
    Neighbours neighbours;

private:
    IComponentPool* poolsById[ComponentIdLimit] = {};
};

/// What happens to each column when an entity moves from one archetype to another.
struct Transition {
    struct Column {
        IComponentPool* from;
        IComponentPool* to;  // null when the component leaves the entity
    };

    void Plan(Archetype& from, Archetype& to);

    Archetype* source = nullptr;
    Archetype* target = nullptr;
    // Of fixed size: a move walks them while the pools' hooks run, and nothing may reallocate them meanwhile.
    int addedCount = 0;
    int oldCount = 0;
    IComponentPool* addedPools[ComponentIdLimit] = {};
    Column oldColumns[ComponentIdLimit] = {};  // in ascending id order
};

class ArchetypeMap {
public:
    struct Lookup {
        Archetype& archetype;
        /// The caller must then offer it to the queries.
        bool newArchetypeGenerated;
    };

    /// Creates the archetype on the first request for its set.
    Lookup GetArchetype(const BitSet& componentBitSet) {
        if (cachedArchetype && cachedArchetype->componentBitSet.IsSame(componentBitSet))
            return {*cachedArchetype, false};
        return FindOrCreate(componentBitSet);
    }

    /// In creation order; never removed.
    std::vector<std::unique_ptr<Archetype>> archetypes;

private:
    Lookup FindOrCreate(const BitSet& componentBitSet);

    HashBuckets<Archetype> buckets;
    Archetype* cachedArchetype = nullptr;
};

}  // namespace Morva::Ecs
