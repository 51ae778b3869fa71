// An agent's place on the mesh and its way from there. For the navigation module only.
#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/walkable_mesh.h"

namespace Engine {

/// Must not outlive its mesh.
class Route {
public:
    struct Ahead {
        Vec3 corner;                          // the next
        float remaining = 0;                  // metres to the end; only the first corners are counted
        std::optional<OffMeshLinkData> drop;  // that begins at `corner`
    };

    /// Routes with different `phase`s renew their ways in different frames.
    Route(WalkableMesh& mesh, const MeshPoint& start, int phase);

    MeshPoint Here() const;
    MeshPoint End() const;

    /// Once a frame. It searches only when the destination has left its polygon, and now and then for a better way.
    Ahead HeadFor(Vec3 destination, int areaMask);
    /// Slides along the borders of the mesh.
    void Move(Vec2 offset, int areaMask);

private:
    void Plan(Vec3 destination, int areaMask);

    WalkableMesh& mesh;
    dtPathCorridor corridor;
    std::optional<Vec3> plannedDestination;
    MeshPoint goal;
    int age;  // frames
};

}  // namespace Engine
