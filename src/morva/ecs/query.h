// A world's standing answer to one mask: the archetypes that the mask accepts.
#pragma once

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

}  // namespace Morva::Ecs
