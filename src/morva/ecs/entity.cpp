/*
 * Answers liveness through the entity's world and formats handles for messages.
 */
#include "morva/ecs/entity.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Morva::Ecs {

// A handle without a world counts as dead, with no lookup made.
bool Entity::IsAlive() const { return world && world->IsEntityAlive(id); }

std::string Entity::ToString() const {
    if (world) return fmt::format("Entity {},{}", id.idx, id.generationId);
    return IsNull() ? "Entity.Null" : "Entity - Undefined";
}

void Entity::FailWithoutWorld() const { throw std::logic_error(fmt::format("{} has no world", ToString())); }

}  // namespace Morva::Ecs
