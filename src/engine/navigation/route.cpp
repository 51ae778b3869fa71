#include "engine/navigation/route.h"

namespace Engine {
namespace {

constexpr int FramesPerSearch = 32;
constexpr int FramesPerShortcut = 4;
constexpr float ShortcutRange = 20;  // metres
constexpr int MaxCorners = 4;

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

Route::Route(WalkableMesh& mesh, const MeshPoint& start, int phase) : mesh(mesh), age(phase % FramesPerSearch) {
    // Room to spare: being pushed off the way makes it longer.
    if (!corridor.init(2 * WalkableMesh::MaxWayLength)) throw std::bad_alloc();
    corridor.reset(start.polygon, &start.position.x);
}

MeshPoint Route::Here() const { return {corridor.getFirstPoly(), ToVec3(corridor.getPos())}; }

MeshPoint Route::End() const { return {corridor.getLastPoly(), ToVec3(corridor.getTarget())}; }

void Route::Plan(Vec3 destination, int areaMask) {
    age = (age + 1) % FramesPerSearch;
    if (destination == plannedDestination && age != 0) return;
    plannedDestination = destination;

    const dtPolyRef goalBefore = goal.polygon;
    goal = mesh.Locate(destination, areaMask).value_or(Here());
    if (goal.polygon != goalBefore || age == 0) {
        const auto [polygons, end] = mesh.FindWay(Here(), goal, areaMask);
        corridor.setCorridor(&end.position.x, polygons.data(), static_cast<int>(polygons.size()));
    } else {
        // A goal over its polygon is its own closest point on it: only its height came from the polygon, and the same
        // spot gives the same height again. For a crowd that chases a moving target, this is most frames' case.
        const bool onLast = goal.overPolygon && goal.polygon == corridor.getLastPoly();
        const Vec3 end = onLast ? goal.position : mesh.ClosestOn(corridor.getLastPoly(), goal.position).position;
        corridor.moveTargetPosition(&end.x, &mesh.Query(), mesh.Filter(areaMask));
    }
}

Route::Ahead Route::HeadFor(Vec3 destination, int areaMask) {
    Plan(destination, areaMask);

    Vec3 corners[MaxCorners];
    unsigned char flags[MaxCorners];
    dtPolyRef polygons[MaxCorners];
    const dtQueryFilter* filter = mesh.Filter(areaMask);
    const int count = corridor.findCorners(&corners[0].x, flags, polygons, MaxCorners, &mesh.Query(), filter);
    if (count == 0) return {End().position, 0, {}};

    // The search measures between the middles of edges, so its way can bend where nothing stands.
    if (count > 1 && age % FramesPerShortcut == 0) {
        corridor.optimizePathVisibility(&corners[1].x, ShortcutRange, &mesh.Query(), filter);
    }

    Ahead ahead{corners[0], glm::distance(Here().position, corners[0]), {}};
    for (int i = 1; i < count; ++i) ahead.remaining += glm::distance(corners[i - 1], corners[i]);
    ahead.remaining += glm::distance(corners[count - 1], End().position);
    if (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ahead.drop = mesh.DropAt(polygons[0]);
    return ahead;
}

void Route::Move(Vec2 offset, int areaMask) {
    const Vec3 to = Here().position + Vec3(offset.x, 0, offset.y);
    corridor.movePosition(&to.x, &mesh.Query(), mesh.Filter(areaMask));
}

}  // namespace Engine
