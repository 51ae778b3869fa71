/*
 * Admits an archetype to a query, extending both parallel lists before any listener runs.
 */
#include "morva/ecs/query.h"

namespace Morva::Ecs {

void Query::AddArchetype(Archetype& archetype) {
    archetypes.push_back(&archetype);
    archetypeEntityNumberBuffer.push_back(0);
    for (const auto& listener : OnNewArchetype) listener(archetype);
}

}  // namespace Morva::Ecs
