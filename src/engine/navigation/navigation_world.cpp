#include "engine/navigation/navigation_world.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/walkable_mesh.h"
#include "engine/scene/time.h"

namespace Engine {

NavigationWorld::NavigationWorld() = default;
NavigationWorld::~NavigationWorld() = default;

void NavigationWorld::SetMesh(std::unique_ptr<WalkableMesh> built) {
    for (NavMeshAgent* agent : agents) agent->LeaveMesh();
    mesh = std::move(built);
}

void NavigationWorld::Update() {
    const float deltaTime = Time::DeltaTime();
    if (deltaTime <= 0) return;

    movers.clear();
    members.clear();
    for (NavMeshAgent* agent : agents) {
        if (const auto member = agent->Prepare(deltaTime)) {
            movers.push_back(agent);
            members.push_back(*member);
        }
    }
    const auto advice = crowd.Advise(members);
    for (size_t i = 0; i < movers.size(); ++i) movers[i]->Advance(advice[i], deltaTime);
    // Last, or each agent's cast for the floor would make physics catch up with the limbs of the one before.
    for (NavMeshAgent* agent : movers) agent->WriteTransform(deltaTime);
}

TypeList NavigationTypes() { return Types<NavMeshAgent, NavMeshSurface, OffMeshLink>(); }

}  // namespace Engine
