// A sphere cast that forgives a near miss.
#pragma once

#include "engine/physics/physics.h"

namespace Morva::Core::PhysicsUtils {

/// Widens the sphere to `maxRadius` in `nSteps` equal steps: the thinnest one that hits anything wins.
inline std::optional<Engine::RaycastHit> SphereCast(const Engine::Ray& sphereRay, float distance, float maxRadius,
                                                    Engine::LayerMask layerMask, int nSteps) {
    for (int step = 1; step <= nSteps; ++step) {
        const float radius = maxRadius * static_cast<float>(step) / static_cast<float>(nSteps);
        if (auto hit = Engine::Physics::SphereCast(sphereRay, radius, distance, layerMask)) return hit;
    }
    return std::nullopt;
}

}  // namespace Morva::Core::PhysicsUtils
