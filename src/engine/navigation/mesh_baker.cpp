/*
 * Builds a navigation mesh in stages: triangles become columns of solid cells, these become open
 * ground an agent fits on, that becomes polygons, and the polygons are packed with the drops into
 * one Detour tile. Each stage of Baker fills the Recast objects that the next one reads, so
 * BakeMesh must call them in that order. Afterwards the polygons are grouped into connected
 * islands, and those outside the chosen island lose their flags. A failing step throws, and the
 * Recast objects are released as their owners go out of scope.
 */
#include "engine/navigation/mesh_baker.h"

#include <numeric>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

constexpr float CellSize = 0.2f;  // metres
constexpr float CellHeight = 0.1f;
constexpr float MaxEdgeError = 1.1f;  // cells
// In cells, so 8 metres at a cell size of 0.2.
constexpr int MaxEdgeLength = 40;
// In cells of the ground plane: 400 of them cover 16 square metres.
constexpr int MergedRegionArea = 400;
constexpr float HeightSampleSpacing = 1.5f;  // metres
constexpr float MaxHeightError = 0.15f;
constexpr float DropReach = 1.5f;           // how far beside the mesh a drop's end may lie
constexpr float PlayingFieldReach = 10.0f;  // how near to the surface's object the playing field must come

void Check(bool succeeded, const char* problem = "The navigation mesh could not be built") {
    if (!succeeded) throw std::runtime_error(problem);
}

// Takes ownership at once and keeps the library's own release function with the pointer, as memory
// from Recast must go back through it. A failed allocation throws here, so an owner is never
// empty.
template <class T>
auto Own(T* made, void (*release)(T*)) {
    Check(made != nullptr);
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

/// The stages of Recast, each of which reads what the one before left.
class Baker {
public:
    // Headroom rounds up, so that no ceiling lower than the agent passes: 1.75 metres become 18
    // cells. The climb rounds to the nearest cell. The surface is kept by reference and must
    // outlive the baker.
    explicit Baker(const NavMeshSurface& surface)
        : surface(surface),
          headroom(static_cast<int>(std::ceil(surface.agentHeight / CellHeight))),
          climb(RoundToInt(surface.stepHeight / CellHeight)) {}

    void Rasterise(const std::vector<Triangle>& triangles) {
        // Starts inside out, so that the first triangle sets both corners. Without triangles it
        // stays inside out and the check below throws.
        Vec3 low(Physics::Unlimited), high(-Physics::Unlimited);
        for (const auto& [a, b, c] : triangles) {
            low = glm::min(glm::min(low, a), glm::min(b, c));
            high = glm::max(glm::max(high, a), glm::max(b, c));
        }
        const Vec3 center = surface.GetTransform().Position();
        low = glm::max(low, center - surface.size / 2.0f);
        // The added height gives a level floor some volume. Otherwise its low.y and high.y would
        // be equal and the check would reject it.
        high = glm::min(high + Axis::Up, center + surface.size / 2.0f);
        Check(low.x < high.x && low.y < high.y && low.z < high.z, "The NavMeshSurface covers no static collider");

        int width = 0, depth = 0;
        rcCalcGridSize(&low.x, &high.x, CellSize, &width, &depth);
        Check(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, CellSize, CellHeight));
        // The y of a unit normal is the cosine of the slope: a limit of 45 degrees asks for about
        // 0.707. The small allowance lets a slope of exactly the limit pass despite rounding.
        const float leastUpward = std::cos(surface.maxSlope * Deg2Rad) - 1e-4f;
        for (const auto& [a, b, c] : triangles) {
            const bool walkable = Normalized(glm::cross(b - a, c - a)).y >= leastUpward;
            // Steep and downward-facing triangles are put in too, since they still block the way
            // and limit the headroom.
            Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid));
        }
    }

    void FindOpenGround() {
        // Must come before the headroom filter: it makes low obstacles that can be stepped onto
        // walkable, and these then need their headroom tested as well.
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
        Check(rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open));
        // Shrinks the ground by the agent's radius, so that the mesh tells where its centre may
        // be. Rounding up keeps it clear of walls: 0.5 metres become 3 cells.
        Check(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(surface.agentRadius / CellSize)), *open));
    }

    void MakePolygons() {
        const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
        // The regions are grown from this distance field, so it has to exist first.
        Check(rcBuildDistanceField(&context, *open));
        // The second zero is the least area of a region: small separate patches are kept here, and
        // DropIslands decides about them later.
        Check(rcBuildRegions(&context, *open, 0, 0, MergedRegionArea));
        Check(rcBuildContours(&context, *open, MaxEdgeError, MaxEdgeLength, *contours));
        Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
        Check(polygons->npolys > 0, "The NavMeshSurface found no ground to walk on");
        Check(rcBuildPolyMeshDetail(&context, *polygons, *open, HeightSampleSpacing, MaxHeightError, *heights));
        // Detour's default filter passes a polygon only if it shares a flag with the mask, so
        // without this no ground would be found.
        std::fill_n(polygons->flags, polygons->npolys, NavMesh::WalkableArea);
    }

    void MakeTile(std::span<const OffMeshLinkData> drops, dtNavMesh& mesh) const {
        // Detour reads each connection as six floats in a row, start point then end point, and the
        // cast below relies on that layout.
        static_assert(sizeof(OffMeshLinkData) == 6 * sizeof(float));
        // These arrays need to live only until dtCreateNavMeshData returns, as it copies them into
        // the tile's data.
        const std::vector<float> reaches(drops.size(), DropReach);
        const std::vector<unsigned short> flags(drops.size(), NavMesh::DropArea);
        const std::vector<unsigned char> zeros(drops.size());
        std::vector<unsigned> ids(drops.size());
        std::iota(ids.begin(), ids.end(), 0);

        dtNavMeshCreateParams tile = GroundOfTile();
        tile.offMeshConVerts = reinterpret_cast<const float*>(drops.data());
        tile.offMeshConRad = reaches.data();
        tile.offMeshConFlags = flags.data();
        tile.offMeshConAreas = zeros.data();
        tile.offMeshConDir = zeros.data();  // one way
        tile.offMeshConUserID = ids.data();
        tile.offMeshConCount = static_cast<int>(drops.size());

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&tile, &data, &size));
        // With this flag the mesh owns the data once init succeeds. After a failure it is still
        // ours, so it is freed before the check throws.
        const bool taken = dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
        if (!taken) dtFree(data);
        Check(taken);
    }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    // The pointers are borrowed from the polygon and height meshes, so the result is good only
    // while the baker lives.
    dtNavMeshCreateParams GroundOfTile() const {
        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyFlags = polygons->flags;
        tile.polyAreas = polygons->areas;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        tile.detailMeshes = heights->meshes;
        tile.detailVerts = heights->verts;
        tile.detailVertsCount = heights->nverts;
        tile.detailTris = heights->tris;
        tile.detailTriCount = heights->ntris;
        rcVcopy(tile.bmin, polygons->bmin);
        rcVcopy(tile.bmax, polygons->bmax);
        tile.walkableHeight = surface.agentHeight;
        tile.walkableRadius = surface.agentRadius;
        tile.walkableClimb = surface.stepHeight + CellHeight;
        tile.cs = CellSize;
        tile.ch = CellHeight;
        tile.buildBvTree = true;
        return tile;
    }

    const NavMeshSurface& surface;
    const int headroom;  // cells
    const int climb;
    // False turns off Recast's logging and timers.
    rcContext context{false};
    Owned<rcHeightfield> solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    Owned<rcCompactHeightfield> open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcPolyMesh> polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Owned<rcPolyMeshDetail> heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
};

/// For each polygon, a polygon that stands for all those connected to it. A drop connects both ways.
std::vector<int> FindIslands(const dtNavMesh& mesh, const dtMeshTile& tile) {
    // A union-find forest: every polygon starts as its own root, and each link hangs one root
    // below another.
    std::vector<int> island(tile.header->polyCount);
    std::iota(island.begin(), island.end(), 0);
    // Shortens the chain while climbing it: with 3 under 2 and 2 under 1, asking for 3 hangs it
    // directly under 1.
    const auto root = [&](int polygon) {
        while (island[polygon] != polygon) polygon = island[polygon] = island[island[polygon]];
        return polygon;
    };
    for (int i = 0; i < tile.header->polyCount; ++i) {
        for (unsigned link = tile.polys[i].firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
            const int other = root(static_cast<int>(mesh.decodePolyIdPoly(tile.links[link].ref)));
            island[other] = root(i);
        }
    }
    // Afterwards each entry is a root itself, so two polygons are connected exactly when their
    // entries are equal.
    for (int i = 0; i < tile.header->polyCount; ++i) island[i] = root(i);
    return island;
}

/// The largest island of those near `center`; the largest of all when none is near.
int FindPlayingField(const dtMeshTile& tile, const std::vector<int>& islands, Vec2 center) {
    // Indexed by an island's root. Pairs compare their first part first, so a small island that is
    // near beats a huge one that is not, and area decides among equals.
    std::vector<std::pair<bool, float>> nearAndArea(islands.size());
    // Drops come after offMeshBase. They are lines of two vertices and have no area.
    for (int i = 0; i < tile.header->offMeshBase; ++i) {
        const dtPoly& polygon = tile.polys[i];
        // Relative to `center`, which is therefore the origin below. The index wraps round, so
        // that the last edge leads back to the first corner.
        const auto corner = [&](int index) {
            const float* vertex = &tile.verts[polygon.verts[index % polygon.vertCount] * 3];
            return Vec2(vertex[0], vertex[2]) - center;
        };
        auto& [near, area] = nearAndArea[islands[i]];
        Vec2 low = corner(0), high = low;
        float twiceArea = 0;
        for (int k = 0; k < polygon.vertCount; ++k) {
            // The shoelace formula: corners (0, 0), (4, 0) and (0, 3) sum to 12, an area of 6.
            twiceArea += corner(k).x * corner(k + 1).y - corner(k).y * corner(k + 1).x;
            low = glm::min(low, corner(k));
            high = glm::max(high, corner(k));
        }
        area += std::abs(twiceArea) / 2;
        // Clamping the origin to the bounding box gives the box's nearest point: a box from (3, 4)
        // to (8, 9) is 5 metres away.
        near |= glm::length(glm::clamp(Vec2(), low, high)) < PlayingFieldReach;
    }
    return static_cast<int>(std::ranges::max_element(nearAndArea) - nearAndArea.begin());
}

void DropIslands(dtNavMesh& mesh, Vec3 center) {
    // The const overload of getTile is the public one.
    const dtMeshTile& tile = *std::as_const(mesh).getTile(0);
    const std::vector<int> islands = FindIslands(mesh, tile);
    const int kept = FindPlayingField(tile, islands, {center.x, center.z});
    for (unsigned i = 0; i < islands.size(); ++i) {
        // A polygon's reference is the tile's base with the polygon's index in the low bits.
        if (islands[i] != kept) mesh.setPolyFlags(mesh.getPolyRefBase(&tile) | i, 0);
    }
}

}  // namespace

void BakeMesh(const NavMeshSurface& surface, std::span<const OffMeshLinkData> drops, dtNavMesh& mesh) {
    Baker baker(surface);
    baker.Rasterise(Physics::StaticTriangles(surface.layers));
    baker.FindOpenGround();
    baker.MakePolygons();
    baker.MakeTile(drops, mesh);
    DropIslands(mesh, surface.GetTransform().Position());
}

}  // namespace Engine
