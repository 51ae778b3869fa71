/*
 * Bakes the mesh when the surface is enabled and hands it to the NavigationWorld, which takes its
 * agents off whatever mesh it had. Bad settings or a rising link throw before anything is baked or
 * stored, while a link that misses the mesh is only logged.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/base/log.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/walkable_mesh.h"
#include "engine/physics/require.h"

namespace Engine {

void NavMeshSurface::OnEnable() {
    NavigationWorld& world = NavigationWorld::Current();
    Require(!world.Mesh(), "A scene can have only one NavMeshSurface");
    Require(IsFinite(size) && IsFinite(Vec3(agentRadius, agentHeight, stepHeight)) && agentRadius >= 0 &&
                agentHeight > 0 && stepHeight >= 0,
            "The sizes of a NavMeshSurface must be finite and positive");

    std::vector<OffMeshLinkData> drops;
    for (const OffMeshLink* link : world.links) {
        drops.push_back(link->Ends());
        if (drops.back().endPos.y > drops.back().startPos.y + 0.001f) {
            throw std::invalid_argument(fmt::format("The link \"{}\" is turned so that it rises", link->GetName()));
        }
    }
    // The drops keep the order of `world.links`, so one index names a link and its connection.
    auto mesh = std::make_unique<WalkableMesh>(*this, drops);
    for (size_t i = 0; i < drops.size(); ++i) {
        if (mesh->IsDropConnected(i)) continue;
        const Vec3 at = drops[i].startPos;
        Log::Error("The link \"{}\" at ({}, {}, {}) has an end that is not on the navigation mesh",
                   world.links[i]->GetName(), at.x, at.y, at.z);
    }
    world.SetMesh(std::move(mesh));
    built = true;
}

void NavMeshSurface::OnDisable() {
    // `built` stays false when OnEnable throws, so a second surface cannot take away the first
    // one's mesh.
    if (std::exchange(built, false)) NavigationWorld::Current().SetMesh(nullptr);
}

}  // namespace Engine
