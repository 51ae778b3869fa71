/*
 * Shares one constructor among the archetypes that the factory's mask accepts: first those the
 * query already lists, then, through its listener, each one that joins later.
 */
#include "morva/ecs/entity_constructor.h"

#include "morva/ecs/query.h"

namespace Morva::Ecs {

EntityConstructorFactory World::C() { return EntityConstructorFactory(*this); }

void EntityConstructorFactory::Attach(std::unique_ptr<IEntityConstructor> constructor) {
    const auto attachTo = [shared = std::shared_ptr(std::move(constructor))](Archetype& archetype) {
        archetype.entityConstructors.push_back(shared);
    };
    Query& query = world.GetQuery(componentMask);
    for (Archetype* archetype : query.archetypes) attachTo(*archetype);
    query.OnNewArchetype.emplace_back(attachTo);
}

}  // namespace Morva::Ecs
