// A sphere cast that forgives a near miss.
#pragma once

#include <functional>

#include "engine/physics/physics.h"

namespace Morva::Core::PhysicsUtils {

using HitFilter = std::function<bool(const Engine::RaycastHit&)>;

/// Widens the sphere to `maxRadius` in `nSteps` equal steps, and returns the nearest hit of the thinnest step whose
/// nearest hit passes `isTarget`. Whatever else a step meets first hides a target only when it is the nearer: a
/// wall that a thin step finds far behind a near miss does not, and a wider step finds that wall nearer still. Without
/// `isTarget` the thinnest step that hits anything wins.
inline std::optional<Engine::RaycastHit> SphereCast(const Engine::Ray& sphereRay, float distance, float maxRadius,
                                                    Engine::LayerMask layerMask, int nSteps,
                                                    const HitFilter& isTarget = {}) {
    for (int step = 1; step <= nSteps; ++step) {
        const float radius = maxRadius * static_cast<float>(step) / static_cast<float>(nSteps);
        auto hit = Engine::Physics::SphereCast(sphereRay, radius, distance, layerMask);
        if (hit && (!isTarget || isTarget(*hit))) return hit;
    }
    return std::nullopt;
}

}  // namespace Morva::Core::PhysicsUtils
