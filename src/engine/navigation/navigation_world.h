// Holds the scene's navigation mesh, and moves all enabled agents once a frame.
#pragma once

#include <memory>

#include "engine/base/service.h"
#include "engine/navigation/crowd.h"
#include "engine/reflect/type_info.h"

namespace Engine {

class NavMeshAgent;
class OffMeshLink;
class WalkableMesh;

class NavigationWorld : public Service<NavigationWorld> {
public:
    NavigationWorld();
    ~NavigationWorld();

    void Update();

    /// Null while no surface is enabled.
    WalkableMesh* Mesh() const { return mesh.get(); }

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;
    friend class OffMeshLink;

    void SetMesh(std::unique_ptr<WalkableMesh> built);

    std::unique_ptr<WalkableMesh> mesh;
    // Those that are enabled, in the order they were.
    std::vector<NavMeshAgent*> agents;
    std::vector<OffMeshLink*> links;
    int routesMade = 0;

    Crowd crowd;
    std::vector<NavMeshAgent*> movers;
    std::vector<CrowdMember> members;  // one for each mover
};

TypeList NavigationTypes();

}  // namespace Engine
