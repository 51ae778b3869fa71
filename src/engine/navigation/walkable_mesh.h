// A built navigation mesh and the searches on it. For the navigation module only.
#pragma once

#include <optional>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/off_mesh_link.h"

namespace Engine {

/// The mesh follows the floor only roughly: WalkableMesh::OnFloor gives the true height.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
    /// Known to lie over its polygon, where the closest point is the point itself; false when unknown.
    bool overPolygon = false;
};

class WalkableMesh {
public:
    static constexpr int MaxWayLength = 512;  // polygons

    struct Way {
        std::span<const dtPolyRef> polygons;  // good until the next search
        MeshPoint end;
    };

    struct TraceResult {
        MeshPoint end;
        bool blocked = false;
    };

    WalkableMesh(const NavMeshSurface& surface, std::vector<OffMeshLinkData> drops);

    std::optional<MeshPoint> Nearest(Vec3 point) const;
    /// Where someone at `point` stands or will land: ground below counts as nearer than ground above.
    std::optional<MeshPoint> Locate(Vec3 point, int areaMask) const;

    /// Goes straight, seen from above, as far as the mesh does.
    TraceResult Trace(const MeshPoint& from, Vec3 to, int areaMask);
    /// To the goal, or else to the nearest point that can be reached.
    Way FindWay(const MeshPoint& from, const MeshPoint& goal, int areaMask);
    std::vector<Vec3> Corners(const MeshPoint& from, const Way& way) const;

    MeshPoint ClosestOn(dtPolyRef polygon, Vec3 point) const;
    bool IsOnBorder(const MeshPoint& point, int areaMask) const;
    /// Moves a point of the mesh up or down onto the collider that it was made from.
    Vec3 OnFloor(Vec3 point) const;

    bool IsDropConnected(size_t index) const;
    OffMeshLinkData DropAt(dtPolyRef polygon) const { return drops[mesh.getOffMeshConnectionByRef(polygon)->userId]; }

    dtNavMeshQuery& Query() { return query; }
    const dtQueryFilter* Filter(int areaMask) const;

private:
    /// A crowd that chases one target asks for the same point many times a frame.
    struct Located {
        Vec3 point;
        const dtQueryFilter* filter = nullptr;
        std::optional<MeshPoint> place;
    };
    static constexpr size_t LocatedKept = 4;

    template <class Cost>
    std::optional<MeshPoint> Cheapest(Vec3 point, int areaMask, Cost cost) const;
    Vec3 Inset(const MeshPoint& point) const;

    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::array<dtQueryFilter, 4> filters;  // by area mask
    std::vector<OffMeshLinkData> drops;
    LayerMask floorLayers;
    float floorReach;
    std::array<dtPolyRef, MaxWayLength> visited{};
    int visitedCount = 0;
    mutable std::array<Located, LocatedKept> located{};
    mutable size_t nextLocated = 0;
};

}  // namespace Engine
