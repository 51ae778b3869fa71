// Builds the scene's navigation mesh from its static colliders.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace Engine {

/// One to a scene, near the middle of the playing field: of the ground around it, the largest connected part is kept.
class NavMeshSurface : public Behaviour {
public:
    /// After the colliders and the links, and before the game.
    static constexpr int UpdateOrder = EngineOrder + 1;

    LayerMask layers{1};
    Vec3 size{140, 60, 140};  // of the box around the object outside which colliders are ignored
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float maxSlope = 45;  // degrees
    ENGINE_FIELDS(NavMeshSurface, layers, size, agentRadius, agentHeight, stepHeight, maxSlope)

    void OnEnable() override;
    void OnDisable() override;

private:
    bool built = false;
};

}  // namespace Engine
