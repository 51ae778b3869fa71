// The core against plain vectors. Every iteration handles the same number of entities, so the times compare directly.
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "morva/ecs/filter.h"

namespace {

using namespace Morva::Ecs;

// Pass also uses this as its number of queries, so there too an iteration makes 100,000 calls to
// Advance.
constexpr int EntityCount = 100'000;
constexpr float DeltaTime = 1.0f / 60;

struct Position : IComponent {
    float x = 0, y = 0, z = 0;
};
struct Velocity : IComponent {
    float x = 1, y = 2, z = 3;
};
// Carries no data. AddRemove puts it on every mover and takes it off again; Pass uses it to narrow
// a query to one entity.
struct Tag : IComponent {};

// Shared by the plain loop and the queries, so that both sides do the same arithmetic and differ
// only in how they reach the components.
void Advance(Position& position, const Velocity& velocity) {
    position.x += velocity.x * DeltaTime;
    position.y += velocity.y * DeltaTime;
    position.z += velocity.z * DeltaTime;
}

// The component types are set before the World is constructed, and set again, to the same list, by
// each benchmark that makes a world.
World NewWorld() {
    TypeManager::SetComponents(ComponentTypes<Position, Velocity, Tag>());
    return World(64);
}

// Adds the components in two separate calls, so CreateDestroy pays for both on every entity.
Entity CreateMover(World& world) {
    const Entity entity = world.CreateEntity();
    entity.AddComponent(Position{});
    entity.AddComponent(Velocity{});
    return entity;
}

// The members are initialised before the constructor's body runs, so the loop finds a ready world
// and 100,000 slots to fill.
struct Movers {
    Movers() {
        for (Entity& entity : entities) entity = CreateMover(world);
    }

    World world = NewWorld();
    std::vector<Entity> entities{EntityCount};
};

template <class T>
void Shuffle(std::vector<T>& items) {
    // The seed is fixed, so two lists of the same length get the same order: GetFloor and Get
    // visit their items in matching sequence.
    std::ranges::shuffle(items, std::mt19937(1));
}

void IterateFloor(benchmark::State& state) {
    std::vector<Position> positions(EntityCount);
    std::vector<Velocity> velocities(EntityCount);
    // Lets the pointers escape; without that, ClobberMemory would not count as a reader of the
    // arrays and the loop's writes could be dropped.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    for (auto _ : state) {
        for (size_t i = 0; i < positions.size(); ++i) Advance(positions[i], velocities[i]);
        benchmark::ClobberMemory();
    }
}

void Iterate(benchmark::State& state) {
    Movers movers;
    for (auto _ : state) {
        // The query is made anew in each iteration, so its set-up is part of the time.
        movers.world.Q().For<Position, Velocity>(
            [](Position& position, Velocity& velocity) { Advance(position, velocity); });
        benchmark::ClobberMemory();
    }
}

void GetFloor(benchmark::State& state) {
    std::vector<Position> positions(EntityCount);
    benchmark::DoNotOptimize(positions.data());
    std::vector<int> order(EntityCount);
    std::iota(order.begin(), order.end(), 0);
    // Reading in shuffled order defeats the prefetching that a straight walk would enjoy.
    Shuffle(order);
    for (auto _ : state) {
        float sum = 0;
        for (const int i : order) sum += positions[i].x;
        // Every x is 0, and so is the sum; handing it over keeps the compiler from removing the
        // reads.
        benchmark::DoNotOptimize(float{sum});
    }
}

void Get(benchmark::State& state) {
    Movers movers;
    Shuffle(movers.entities);
    for (auto _ : state) {
        float sum = 0;
        for (const Entity& entity : movers.entities) sum += entity.GetComponent<Position>().x;
        benchmark::DoNotOptimize(float{sum});
    }
}

void AddRemove(benchmark::State& state) {
    Movers movers;
    for (auto _ : state) {
        movers.world.Q().Include<Position>().For([](Entity entity) { entity.AddComponent(Tag{}); });
        // Takes the tag off all again, so that each iteration starts with untagged movers and
        // really adds 100,000 tags.
        movers.world.Q().Include<Tag>().RemoveComponentAll<Tag>();
    }
}

void CreateDestroy(benchmark::State& state) {
    // The world outlives the iterations: from the second on, entities are created where as many
    // have been destroyed before.
    World world = NewWorld();
    std::vector<Entity> entities(EntityCount);
    for (auto _ : state) {
        for (Entity& entity : entities) entity = CreateMover(world);
        for (const Entity& entity : entities) entity.Destroy();
    }
}

void Pass(benchmark::State& state) {
    Movers movers;
    // Only the first mover matches the query below, so what is timed is mainly the cost of
    // starting a query, 100,000 times.
    movers.entities.front().AddComponent(Tag{});
    for (auto _ : state) {
        for (int i = 0; i < EntityCount; ++i) {
            movers.world.Q().Include<Tag>().For<Position, Velocity>(
                [](Position& position, Velocity& velocity) { Advance(position, velocity); });
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(IterateFloor)->Name("Ecs/IterateFloor")->Unit(benchmark::kMicrosecond);
BENCHMARK(Iterate)->Name("Ecs/Iterate")->Unit(benchmark::kMicrosecond);
BENCHMARK(GetFloor)->Name("Ecs/GetFloor")->Unit(benchmark::kMicrosecond);
BENCHMARK(Get)->Name("Ecs/Get")->Unit(benchmark::kMicrosecond);
BENCHMARK(AddRemove)->Name("Ecs/AddRemove")->Unit(benchmark::kMicrosecond);
BENCHMARK(CreateDestroy)->Name("Ecs/CreateDestroy")->Unit(benchmark::kMicrosecond);
BENCHMARK(Pass)->Name("Ecs/Pass")->Unit(benchmark::kMicrosecond);

}  // namespace
