/*
 * Tells for many points at once whether the camera has them in view and whether scenery hides
 * them. A frustum test runs first, in parallel batches, and overwrites each point's result. The
 * ray pass then reads those flags and casts only for the points in view, so the order of the two
 * passes matters.
 */
#include "game/enemy/visibility_checker.h"

#include "engine/base/jobs.h"
#include "engine/physics/physics.h"
#include "game/names/layer_c.h"

namespace Game::Enemy::VisibilityChecker {
namespace {

constexpr size_t BatchSize = 64;

void RequireRoom(std::span<const Vec3> points, std::span<PointVisibility> visibilities) {
    if (visibilities.size() < points.size()) throw std::out_of_range("There are fewer results than points");
}

}  // namespace

void CheckVisibility(std::span<const Vec3> points, std::span<PointVisibility> visibilities,
                     const Engine::Camera& camera) {
    RequireRoom(points, visibilities);
    const std::array<PlaneData, 6> planes = camera.FrustumPlanes();
    const PointVisibilityJob job{points, planes, visibilities};
    Engine::ParallelFor(points.size(), BatchSize, [&job](size_t begin, size_t end) {
        for (size_t index = begin; index < end; ++index) job.Execute(index);
    });
    Raycast(points, visibilities, camera.GetTransform().Position());
}

void Raycast(std::span<const Vec3> points, std::span<PointVisibility> visibilities, Vec3 cameraPosition) {
    RequireRoom(points, visibilities);
    const auto scenery = Engine::LayerMask::Of({LayerC::Default});
    std::vector<size_t> indices;
    std::vector<Engine::RaycastCommand> commands;
    for (size_t index = 0; index < points.size(); ++index) {
        if (!visibilities[index].isVisibleByCamera) continue;
        const Vec3 toPoint = points[index] - cameraPosition;
        // The commands leave out the points that are not in view, so this list leads from a hit
        // back to its point: with only points 2 and 5 in view, hits[1] belongs to point 5.
        indices.push_back(index);
        commands.push_back({cameraPosition, toPoint, glm::length(toPoint), scenery});
    }

    std::vector<Engine::RaycastHit> hits(commands.size());
    Engine::Physics::RaycastBatch(commands, hits);
    for (size_t k = 0; k < hits.size(); ++k) {
        // The flag is only set here, not cleared. CheckVisibility resets it through the job's
        // Execute.
        if (hits[k].collider) visibilities[indices[k]].isObstructed = true;
    }
}

}  // namespace Game::Enemy::VisibilityChecker
