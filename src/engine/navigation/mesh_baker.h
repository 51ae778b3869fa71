// Turns the static colliders into a Detour mesh. For the navigation module only.
#pragma once

#include <DetourNavMesh.h>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/off_mesh_link.h"

namespace Engine {

/// Fills an empty `mesh` with one tile, in which a drop's user id is its index. Polygons that are not connected to the
/// playing field get no flags, so that no query finds them. Throws when there is no ground to walk on.
void BakeMesh(const NavMeshSurface& surface, std::span<const OffMeshLinkData> drops, dtNavMesh& mesh);

}  // namespace Engine
