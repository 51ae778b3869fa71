// Questions about the ground that agents can walk on.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

struct NavMeshPath {
    std::vector<Vec3> corners;  // from the start on; both ends of a drop are corners
    /// False when it ends at the nearest point that can be reached, or when there is no mesh.
    bool complete = false;
};

}  // namespace Engine

/// For the main thread. A point that is not finite throws. The points returned lie on the floor.
namespace Engine::NavMesh {

/// The bits of an area mask.
inline constexpr int WalkableArea = 1;
inline constexpr int DropArea = 2;
inline constexpr int AllAreas = -1;

/// Where the straight way is blocked, seen from above; nothing when it is free or there is no mesh. The ray starts at
/// the mesh point that best stands for `from`, which may be in the air or beside the mesh.
std::optional<Vec3> Raycast(Vec3 from, Vec3 to, int areaMask = AllAreas);

/// The nearest point of the mesh.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

/// Between the mesh points that best stand for `from` and `to`, however far those are: SamplePosition tells that.
NavMeshPath CalculatePath(Vec3 from, Vec3 to, int areaMask = AllAreas);

}  // namespace Engine::NavMesh
