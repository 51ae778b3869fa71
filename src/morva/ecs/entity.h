// Entities with their component operations: the header for code that declares components or handles single entities.
#pragma once

#include <utility>

#include "morva/ecs/component.h"
#include "morva/ecs/entity_handle.h"
#include "morva/ecs/world.h"

namespace Morva::Ecs {

inline void Entity::Destroy() const { RequireWorld().DestroyEntity(id); }

template <class T>
void Entity::AddComponent(T componentValue) const {
    RequireWorld().AddComponent<T>(id, std::move(componentValue));
}

template <class T>
void Entity::RemoveComponent() const {
    RequireWorld().RemoveComponent<T>(id);
}

template <class T>
inline T& Entity::GetComponent() const {
    return RequireWorld().GetComponent<T>(id);
}

template <class T>
inline bool Entity::HasComponent() const {
    return RequireWorld().HasComponent<T>(id);
}

}  // namespace Morva::Ecs
