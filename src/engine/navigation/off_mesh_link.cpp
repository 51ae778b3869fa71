/*
 * Lists itself with the world while enabled, where a surface reads it when baking; loading one
 * that rises in its own space throws.
 */
#include "engine/navigation/off_mesh_link.h"

#include "engine/navigation/navigation_world.h"
#include "engine/reflect/json.h"

namespace Engine {

void OffMeshLink::OnAfterDeserialize() {
    if (end.y > start.y) throw JsonError("a link is a drop, but its end lies above its start");
}

void OffMeshLink::OnEnable() { NavigationWorld::Current().links.push_back(this); }

void OffMeshLink::OnDisable() { std::erase(NavigationWorld::Current().links, this); }

}  // namespace Engine
