// A world's standing answer to one mask: the archetypes that the mask accepts.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "morva/ecs/archetype.h"
#include "morva/ecs/component_mask.h"

namespace Morva::Ecs {

class Query {
public:
    explicit Query(const ComponentMask& componentMask) : componentMask(componentMask) {}

    void AddArchetype(Archetype& archetype);

    const ComponentMask componentMask;
    /// In creation order. It can grow under a running pass, so walk it by index.
    std::vector<Archetype*> archetypes;
    /// Parallel to `archetypes`: their entity counts when the latest pass began.
    std::vector<int> archetypeEntityNumberBuffer;
    /// Told, in order, of each archetype that joins. A listener must not add another.
    std::vector<std::function<void(Archetype&)>> OnNewArchetype;
};

/// The query that one place in the code found last, and in which world.
struct QueryCache {
    uint64_t world = 0;  // no world has the serial 0
    Query* query = nullptr;
};

}  // namespace Morva::Ecs
