/*
 * Sends each agent, every frame, toward a point on a ring round the target, in the direction that
 * offsetMap holds for it. The ring shrinks as the agent comes near, so a group spreads out on its
 * way and closes in at the end.
 */
#include "game/debug/navmesh_test_mono.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/gizmos.h"
#include "engine/scene/scene_manager.h"
#include "morva/tarnwick/attributes.h"

namespace Game {

void NavMeshMono::OnDrawGizmos() {
    Engine::Gizmos::SetColor({1, 0, 1, 1});  // magenta
    Engine::Gizmos::DrawWireCube(GetTransform().Position(), {mapSize.x, 1, mapSize.y});
    Engine::Gizmos::DrawCube(referencePosition, Vec3(ReferenceSize));
}

Vec3 NavmeshTestMono::DirectionOf(Engine::NavMeshAgent& agent) {
    const Ref<Engine::NavMeshAgent> key = agent;
    for (const auto& [known, direction] : offsetMap) {
        if (known == key) return direction;
    }
    const Vec2 point = Engine::Random().InsideUnitCircle();
    const Vec3 flat{point.x, 0, point.y};
    // A point too near the centre cannot be normalised; the zero vector sends that agent straight
    // to the target.
    const Vec3 direction = glm::length(flat) > NullDirection ? glm::normalize(flat) : Vec3(0);
    offsetMap.emplace_back(key, direction);
    return direction;
}

void NavmeshTestMono::Annotate(Engine::TypeInfo& type) {
    type.Method("RandomizeAgents").markers.Add(Morva::Tarnwick::ButtonAttribute{});
}

void NavmeshTestMono::Update() {
    const Vec3 target = targetTransform->Position();
    for (Engine::NavMeshAgent* agent : Engine::FindObjectsOfType<Engine::NavMeshAgent>()) {
        const Vec3 direction = DirectionOf(*agent);
        const float distance = glm::distance(target, agent->GetTransform().Position());
        // At 2.5 m the fraction is (2.5 - 1) / (4 - 1) = 0.5, which gives a ring of 1 m.
        const float ring =
            RingRadius * std::clamp((distance - NearDistance) / (FarDistance - NearDistance), 0.0f, 1.0f);
        const Vec3 goal = target + ring * direction;
        // The ray starts at the target, so a goal beyond the mesh's edge gives way to the point
        // where the ray was stopped.
        agent->SetDestination(Engine::NavMesh::Raycast(target, goal, agent->areaMask).value_or(goal));
    }
}

void NavmeshTestMono::RandomizeAgents() {
    for (Engine::NavMeshAgent* agent : Engine::FindObjectsOfType<Engine::NavMeshAgent>()) {
        // Both changes build on the present values, so repeated presses add up.
        agent->speed += agent->speed * 0.1f * Engine::Random().Range(-1.0f, 1.0f);
        agent->radius += 2 * agent->radius * Engine::Random().Range(0.0f, 1.0f);
    }
}

}  // namespace Game
