// Which of many points a camera can see.
#pragma once

#include "engine/render/camera.h"
#include "game/vocabulary.h"

namespace Game::Enemy {

struct PointVisibility {
    bool isVisibleByCamera = false;  // inside the view volume
    bool isObstructed = false;       // inside it, and behind something on the layer "Default"
};

/// Faces inwards.
using PlaneData = Engine::Plane;

/// One index of a parallel loop. A point on a plane is inside.
struct PointVisibilityJob {
    std::span<const Vec3> points;
    std::span<const PlaneData> frustumPlanes;
    std::span<PointVisibility> results;

    void Execute(size_t index) const { results[index] = {Engine::TestPlanesAABB(frustumPlanes, {points[index]})}; }
};

struct BoundVisibilityJob {
    std::span<const Engine::Plane> frustumPlanes;
    std::span<const Engine::Bounds> bounds;
    std::span<bool> results;

    void Execute(size_t index) const { results[index] = Engine::TestPlanesAABB(frustumPlanes, bounds[index]); }
};

struct VisibilityMap {};

/// Both work on the worker threads and wait for them, and throw when `visibilities` is shorter than `points`.
namespace VisibilityChecker {

void CheckVisibility(std::span<const Vec3> points, std::span<PointVisibility> visibilities,
                     const Engine::Camera& camera);
/// Only the obstruction, of the points that are marked visible.
void Raycast(std::span<const Vec3> points, std::span<PointVisibility> visibilities, Vec3 cameraPosition);

}  // namespace VisibilityChecker
}  // namespace Game::Enemy
