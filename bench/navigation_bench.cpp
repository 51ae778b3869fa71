/*
 * Times a crowd of agents chasing a moving target through a cluttered arena, and switching the
 * arena's navigation surface off and on. BuildArena puts up the floor and obstacles first and adds
 * the surface last. Both benchmarks start their generator from 1 and build the arena before
 * drawing anything else from it, so they work on the same layout.
 */
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics_fixture.h"

using namespace Engine;

namespace {

// Maps the circle's second coordinate to z, so the points lie on the ground plane at height 0.
Vec3 Scattered(RandomGenerator& random, float radius) {
    const Vec2 place = random.InsideUnitCircle() * radius;
    return {place.x, 0, place.y};
}

/// 70 m across, with 80 obstacles.
NavMeshSurface& BuildArena(RandomGenerator& random) {
    Testing::Box({0, -0.5f, 0}, {70, 1, 70});
    for (int i = 0; i < 80; ++i) {
        // A radius of 34 keeps the centres within the floor's half width of 35. Steps of 37
        // degrees give all 80 obstacles different headings.
        Testing::Box(Scattered(random, 34), {random.Range(1.0f, 5.0f), 4, 1.5f}, {0, i * 37.0f, 0});
    }
    return GameObject::Create("Surface").AddComponent<NavMeshSurface>();
}

/// A frame in which every agent gets a new destination near a running target. Target: 1 ms for 100.
void Agents(benchmark::State& state) {
    Testing::TestApp app;
    app.Boot();
    RandomGenerator random(1);
    BuildArena(random);
    std::vector<std::pair<NavMeshAgent*, Vec3>> agents;
    for (int i = 0; i < state.range(0); ++i) {
        NavMeshAgent& agent = GameObject::Create("Agent").AddComponent<NavMeshAgent>();
        agent.stoppingDistance = 1.5f;
        agent.Warp(Scattered(random, 34));
        agents.emplace_back(&agent, Scattered(random, 10));
    }
    float degrees = 0;
    for (auto _ : state) {
        // The target circles at 22 m. A quarter of a degree a frame makes a lap of 1,440 frames,
        // so the 1,500 iterations cover slightly more than one.
        const Vec3 target = Euler(0, degrees += 0.25f, 0) * Vec3(0, 0, 22);
        for (const auto& [agent, offset] : agents) {
            // Each agent keeps its own offset of up to 10 m from the target; where the raycast
            // yields no point, the full offset is used.
            agent->SetDestination(NavMesh::Raycast(target, target + offset).value_or(target + offset));
        }
        app.Step();
    }
}

void Build(benchmark::State& state) {
    Testing::TestApp app;
    app.Boot();
    RandomGenerator random(1);
    NavMeshSurface& surface = BuildArena(random);
    for (auto _ : state) {
        // The surface is enabled when the loop begins, so it must go off before it can come on
        // again.
        surface.SetEnabled(false);
        surface.SetEnabled(true);
    }
}

BENCHMARK(Agents)->Name("Navigation/Agents")->Arg(100)->Arg(400)->Iterations(1500)->Unit(benchmark::kMillisecond);
BENCHMARK(Build)->Name("Navigation/Build")->Unit(benchmark::kMillisecond);

}  // namespace
