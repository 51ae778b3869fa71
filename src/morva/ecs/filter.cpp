/*
 * Implements the filter operations that need no component types. The count, the emptiness test and
 * the untyped Singleton read row counts without starting a pass, while GetEntities runs one.
 */
#include "morva/ecs/filter.h"

#include "morva/ecs/first_failure.h"

namespace Morva::Ecs {
void FilterExtensions::Init() { cachedComponentMask = {}; }

// Called from Pass's destructor while an exception unwinds; a second one escaping here would
// terminate the program, so it is logged.
void Filter::Pass::EndAfterFailure() noexcept {
    try {
        End();
    } catch (...) {
        LogSecondFailure();
    }
}

int Filter::NumberOfEntities() const {
    int count = 0;
    for (const Archetype* archetype : GetQuery().archetypes) count += archetype->entities.numberOfItems;
    return count;
}

bool Filter::IsEmpty() const { return FirstOccupiedArchetype() == nullptr; }

int Filter::GetEntities(std::span<Entity> results) const {
    size_t copied = 0;
    For([&](Entity entity) {
        // A full span stops the copying, not the pass.
        if (copied < results.size()) results[copied++] = entity;
    });
    return static_cast<int>(copied);
}

Entity Filter::Singleton() const {
    Archetype* archetype = FirstOccupiedArchetype();
    return archetype ? archetype->entities[0] : Entity();
}

Archetype* Filter::FirstOccupiedArchetype() const {
    for (Archetype* archetype : GetQuery().archetypes) {
        if (archetype->entities.numberOfItems > 0) return archetype;
    }
    return nullptr;
}

}  // namespace Morva::Ecs
