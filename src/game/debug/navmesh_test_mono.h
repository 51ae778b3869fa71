// Tries out the navigation mesh: agents gather round a target, each from a direction of its own.
#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/vocabulary.h"

namespace Game {

/// Shows, in the editor, the area that a level's mesh covers and a reference point.
struct NavMeshMono : Engine::Behaviour {
    static constexpr float ReferenceSize = 10;  // metres

    Vec2 mapSize;  // metres, x and z
    Ref<Engine::NavMeshSurface> surface;
    Vec3 referencePosition;
    ENGINE_FIELDS(NavMeshMono, mapSize, surface, referencePosition)

    void OnDrawGizmos() override;
};

struct NavmeshTestMono : Engine::Behaviour {
    static constexpr float NearDistance = 1;  // metres; nearer agents go to the target itself
    static constexpr float FarDistance = 4;   // metres; from here on they keep the widest ring
    static constexpr float RingRadius = 2;    // metres
    static constexpr float NullDirection = 0.00001f;

    Ref<Transform> targetTransform;
    /// The direction each agent keeps to the target, drawn when it is first seen; in that order.
    std::vector<std::pair<Ref<Engine::NavMeshAgent>, Vec3>> offsetMap;
    ENGINE_FIELDS(NavmeshTestMono, targetTransform, RandomizeAgents)
    static void Annotate(Engine::TypeInfo& type);

    void Update() override;
    /// Speeds within 10 % either way, and radii up to three times as wide.
    void RandomizeAgents();

private:
    Vec3 DirectionOf(Engine::NavMeshAgent& agent);
};

}  // namespace Game
