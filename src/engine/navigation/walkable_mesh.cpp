/*
 * Finds where a point lies on the mesh, which way leads from one place to another and how high the
 * floor is, by wrapping Detour's queries. Nearest, Locate and FindWay share one search over
 * growing boxes and differ in what they count as near. Trace and FindWay leave their polygons in
 * `visited`, which the next call of either overwrites, so a Way must be used or copied before
 * then. Places follow the rough mesh until OnFloor casts a ray at the colliders.
 */
#include "engine/navigation/walkable_mesh.h"

#include <bit>
#include <cstdint>

#include "engine/navigation/mesh_baker.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

/// Bit for bit, so that 0 and -0 are never taken for each other.
bool SameBits(Vec3 a, Vec3 b) {
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
}

constexpr int MaxSearchNodes = 8192;
constexpr float SearchRadii[] = {0.3f, 1.5f, 6, 24, 1e4f};  // metres
constexpr float DepthWeight = 0.5f;                         // what a metre down to the ground counts as
constexpr float BorderWidth = 0.05f;
constexpr float InsetDistance = 0.005f;
constexpr float FloorMargin = 0.2f;  // beyond a step's height

template <class Visit>
class PolygonVisitor final : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visit visit) : visit(visit) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, visit);
    }

private:
    Visit visit;
};

// Ground 2 m below costs 1 and ground 2 m above costs 2, so someone in mid-air is placed on the
// floor beneath, not on an equally distant one overhead.
float LandingCost(Vec3 point, Vec3 ground) {
    Vec3 offset = point - ground;
    if (offset.y > 0) offset.y *= DepthWeight;
    return glm::length(offset);
}

}  // namespace

WalkableMesh::WalkableMesh(const NavMeshSurface& surface, std::vector<OffMeshLinkData> authoredDrops)
    : drops(std::move(authoredDrops)), floorLayers(surface.layers), floorReach(surface.stepHeight + FloorMargin) {
    BakeMesh(surface, drops, mesh);
    if (dtStatusFailed(query.init(&mesh, MaxSearchNodes))) throw std::bad_alloc();
    for (size_t mask = 0; mask < filters.size(); ++mask) filters[mask].setIncludeFlags(static_cast<uint16_t>(mask));
}

const dtQueryFilter* WalkableMesh::Filter(int areaMask) const {
    return &filters[areaMask & (NavMesh::WalkableArea | NavMesh::DropArea)];
}

/// Searches ever larger boxes, until nothing outside the box can cost less than the best inside.
template <class Cost>
std::optional<MeshPoint> WalkableMesh::Cheapest(Vec3 point, int areaMask, Cost cost) const {
    std::optional<MeshPoint> best;
    float leastCost = Physics::Unlimited;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        if (!mesh.isValidPolyRef(polygon)) return;
        const MeshPoint candidate = ClosestOn(polygon, point);
        if (const float candidateCost = cost(candidate); candidateCost < leastCost) {
            leastCost = candidateCost;
            best = candidate;
        }
    });
    // Detour visits every tile position that the box covers, so the box must stay near the mesh.
    const dtMeshHeader& bounds = *mesh.getTile(0)->header;
    const Vec3 low(bounds.bmin[0], bounds.bmin[1], bounds.bmin[2]),
        high(bounds.bmax[0], bounds.bmax[1], bounds.bmax[2]);
    const Vec3 center = glm::clamp(point, low, high);
    for (const float radius : SearchRadii) {
        // A metre down costs only half, so the box is twice as tall as its radius: at 6 it reaches
        // 12 m down, and whatever lies outside costs at least 6. Cutting it to the size of the
        // mesh loses nothing, because the centre is inside the bounds.
        const Vec3 extents = glm::min(Vec3(radius, radius / DepthWeight, radius), high - low);
        query.queryPolygons(&center.x, &extents.x, Filter(areaMask & NavMesh::WalkableArea), &visitor);
        if (leastCost <= radius) break;
    }
    return best;
}

std::optional<MeshPoint> WalkableMesh::Nearest(Vec3 point) const {
    return Cheapest(point, NavMesh::AllAreas, [&](const MeshPoint& at) { return glm::distance(point, at.position); });
}

std::optional<MeshPoint> WalkableMesh::Locate(Vec3 point, int areaMask) const {
    const dtQueryFilter* filter = Filter(areaMask & NavMesh::WalkableArea);
    for (const Located& kept : located) {
        if (kept.filter == filter && SameBits(kept.point, point)) return kept.place;
    }
    // The entry that was filled longest ago gives way. A search that found nothing is kept too, as
    // an empty place, and is not repeated.
    Located& kept = located[nextLocated++ % LocatedKept];
    kept = {point, filter,
            Cheapest(point, areaMask, [&](const MeshPoint& at) { return LandingCost(point, at.position); })};
    return kept.place;
}

MeshPoint WalkableMesh::ClosestOn(dtPolyRef polygon, Vec3 point) const {
    MeshPoint closest{polygon, point};
    query.closestPointOnPoly(polygon, &point.x, &closest.position.x, &closest.overPolygon);
    return closest;
}

/// A ray that starts exactly on a polygon's edge may miss the polygon.
Vec3 WalkableMesh::Inset(const MeshPoint& point) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(point.polygon, &tile, &polygon);
    Vec3 inward;
    for (int i = 0; i < polygon->vertCount; ++i) {
        const float* vertex = &tile->verts[polygon->verts[i] * 3];
        inward += Vec3(vertex[0], vertex[1], vertex[2]) - point.position;
    }
    return point.position + Normalized(inward) * InsetDistance;
}

WalkableMesh::TraceResult WalkableMesh::Trace(const MeshPoint& from, Vec3 to, int areaMask) {
    const Vec3 start = Inset(from);
    float fraction = 0;
    Vec3 normal;
    query.raycast(from.polygon, &start.x, &to.x, Filter(areaMask), &fraction, &normal.x, visited.data(), &visitedCount,
                  MaxWayLength);
    // Without a polygon to end in, it stays where it was. Otherwise Detour gives a fraction below
    // 1 only when a wall stopped the ray.
    if (visitedCount == 0) return {from, true};
    return {ClosestOn(visited[visitedCount - 1], Lerp(start, to, fraction)), fraction < 1};
}

WalkableMesh::Way WalkableMesh::FindWay(const MeshPoint& from, const MeshPoint& goal, int areaMask) {
    const auto wayTo = [&](const MeshPoint& end) {
        return Way{std::span(visited).first(visitedCount), ClosestOn(visited[visitedCount - 1], end.position)};
    };
    const auto search = [&](const MeshPoint& end) {
        query.findPath(from.polygon, end.polygon, &from.position.x, &end.position.x, Filter(areaMask), visited.data(),
                       &visitedCount, MaxWayLength);
        if (visitedCount == 0) visited[visitedCount++] = from.polygon;
        // When the goal is out of reach, Detour still returns a way to the polygon that came
        // nearest, so only the last polygon tells whether the search succeeded.
        return visited[visitedCount - 1] == end.polygon;
    };

    const TraceResult straight = Trace(from, Inset(goal), areaMask);
    // A clear straight line needs no search, as the ray has already left its polygons in
    // `visited`. If it is blocked or ends on another polygon, such as one on a different storey,
    // the search replaces them.
    if ((!straight.blocked && straight.end.polygon == goal.polygon) || search(goal)) return wayTo(goal);

    // The search that failed has been everywhere that can be reached.
    const auto reachableCost = [&](const MeshPoint& at) {
        // The closed list belongs to the latest search, so this must be asked before the next one
        // starts. An unreached polygon costs as much as the initial least cost and is therefore
        // never chosen; if none qualifies, the way ends at `from`.
        return query.isInClosedList(at.polygon) ? LandingCost(goal.position, at.position) : Physics::Unlimited;
    };
    const MeshPoint nearest = Cheapest(goal.position, areaMask, reachableCost).value_or(from);
    search(nearest);
    return wayTo(nearest);
}

std::vector<Vec3> WalkableMesh::Corners(const MeshPoint& from, const Way& way) const {
    // Room for the start, the end and a corner at each crossing between polygons; `count` stays 0
    // if Detour refuses the input.
    std::vector<Vec3> corners(way.polygons.size() + 2);
    int count = 0;
    query.findStraightPath(&from.position.x, &way.end.position.x, way.polygons.data(),
                           static_cast<int>(way.polygons.size()), &corners[0].x, nullptr, nullptr, &count,
                           static_cast<int>(corners.size()));
    corners.resize(count);
    for (Vec3& corner : corners) corner = OnFloor(corner);
    return corners;
}

bool WalkableMesh::IsOnBorder(const MeshPoint& point, int areaMask) const {
    float distance = BorderWidth;
    Vec3 wall, normal;
    query.findDistanceToWall(point.polygon, &point.position.x, BorderWidth, Filter(areaMask & NavMesh::WalkableArea),
                             &distance, &wall.x, &normal.x);
    // With no wall in range, Detour reports the full 0.05 m, give or take rounding. Only less than
    // 0.045 m counts as being on the border.
    return distance < BorderWidth * 0.9f;
}

Vec3 WalkableMesh::OnFloor(Vec3 point) const {
    const Ray down{point + Axis::Up * floorReach, -Axis::Up};
    const auto hit = Physics::Raycast(down, 2 * floorReach, floorLayers, QueryTriggers::Ignore);
    // The ray spans `floorReach` to either side: with a step of 0.4 m, from 0.6 m above to 0.6 m
    // below. If it meets nothing, or something with a rigidbody, the point keeps the height of the
    // mesh.
    if (hit && !hit->collider->AttachedRigidbody()) point.y = hit->point.y;
    return point;
}

bool WalkableMesh::IsDropConnected(size_t index) const {
    const dtMeshTile& tile = *mesh.getTile(0);
    for (const dtOffMeshConnection& drop : std::span(tile.offMeshCons, tile.header->offMeshConCount)) {
        if (drop.userId != index) continue;
        // A drop's polygon has one link for each end that found the mesh, so it takes two to be
        // usable. A drop that the tile does not contain counts as unconnected.
        const unsigned first = tile.polys[drop.poly].firstLink;
        return first != DT_NULL_LINK && tile.links[first].next != DT_NULL_LINK;
    }
    return false;
}

}  // namespace Engine
