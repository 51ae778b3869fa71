/*
 * Each question puts its points on the mesh, works there, and moves the resulting points to the
 * floor before returning them. Points are checked before the mesh is asked for, so a bad one
 * throws even when there is no mesh, which otherwise gives an empty answer.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/navigation_world.h"
#include "engine/navigation/walkable_mesh.h"
#include "engine/physics/require.h"

namespace Engine::NavMesh {
namespace {

WalkableMesh* MeshToAsk(Vec3 first, Vec3 second) {
    Require(IsFinite(first) && IsFinite(second), "A point on the navigation mesh must be finite");
    return NavigationWorld::Current().Mesh();
}

}  // namespace

std::optional<Vec3> Raycast(Vec3 from, Vec3 to, int areaMask) {
    WalkableMesh* mesh = MeshToAsk(from, to);
    const auto start = mesh ? mesh->Locate(from, areaMask) : std::nullopt;
    if (!start) return std::nullopt;
    const auto [end, blocked] = mesh->Trace(*start, to, areaMask);
    return blocked ? std::optional(mesh->OnFloor(end.position)) : std::nullopt;
}

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) {
    Require(maxDistance >= 0, "The distance to search must not be negative");
    WalkableMesh* mesh = MeshToAsk(point, point);
    const auto nearest = mesh ? mesh->Nearest(point) : std::nullopt;
    if (!nearest) return std::nullopt;
    const Vec3 found = mesh->OnFloor(nearest->position);
    // Measured to the floor point with height included: a floor 3 metres straight below is not
    // found with a maxDistance of 2.
    return glm::distance(found, point) <= maxDistance ? std::optional(found) : std::nullopt;
}

NavMeshPath CalculatePath(Vec3 from, Vec3 to, int areaMask) {
    WalkableMesh* mesh = MeshToAsk(from, to);
    if (!mesh) return {};
    const auto start = mesh->Locate(from, areaMask);
    const auto goal = mesh->Locate(to, areaMask);
    if (!start || !goal) return {};
    const WalkableMesh::Way way = mesh->FindWay(*start, *goal, areaMask);
    // A way that cannot reach the goal ends in another polygon, which makes the path incomplete.
    return {mesh->Corners(*start, way), way.end.polygon == goal->polygon};
}

}  // namespace Engine::NavMesh
