// Whole frames of the game: a level with a crowd chasing the soldier, drawing it, and loading it.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "game/enemy/enemy.h"
#include "game/level/level_controller.h"
#include "game/player/player.h"
#include "game/player/player_state_singleton.h"
#include "morva/ecsscene/game_object_entity.h"
#include "morva/ecsscene/game_object_entity_creation.h"
#include "support/game_app.h"
#include "support/gun_table.h"

namespace Game {
namespace {

using Engine::Vec3;

constexpr int SpawnGroups = 5;  // as many as there are candidate cells, so that each group gets its own

Morva::Ecs::World& LevelWorld() { return Engine::FindObjectOfType<LevelController>()->GetWorld(); }

int Count(auto filter) { return filter.NumberOfEntities(); }

/// Level 5's waves give way to one wave of `enemies`, all at its start, in groups of melee and ranged enemies. The
/// rifle's magazines never run out, and its bullets do no harm, so that the crowd stays whole and the rifle fires on.
void WriteCrowd(Testing::TestApp& app, int enemies) {
    std::vector<std::string> groups;
    for (int group = 0; group < SpawnGroups; ++group) {
        const int size = enemies / SpawnGroups + (group < enemies % SpawnGroups ? 1 : 0);
        groups.push_back(fmt::format(R"({{"template": "templates/level/groups/melee_ranged",
            "components": {{"EnemySpawnerSerialized": {{"component": {{"numberOfEnemies": {}}}}}}}}})",
                                     size));
    }
    app.Write("templates/waves/level_05.json",
              fmt::format(R"({{"children": [{{"template": "templates/level/wave", "children": [{}]}}]}})",
                          fmt::join(groups, ", ")));
    Testing::WriteSteadyGuns(app, {.damage = 0, .fireRate = 600, .reloadSeconds = 1.5, .magazines = -1},
                             {.damage = 0, .fireRate = 300});
}

/// The soldier takes whatever the crowd does to him, and the level goes on.
void MakeTheSoldierEndure() {
    LevelWorld().Q().For<Player::PlayerHealthComp>([](Player::PlayerHealthComp& health) {
        health.maxHealth = health.currentHealth = std::numeric_limits<int>::max() / 2;
    });
}

/// Whether every enemy has come within `distance` of the soldier.
bool CrowdCloserThan(float distance) {
    const Vec3 soldier = PlayerStateSingleton::Instance().playerPos;
    bool close = true;
    LevelWorld().Q().For<EnemyComp, Morva::EcsScene::TransformComp>(
        [&](EnemyComp&, const Morva::EcsScene::TransformComp& placed) {
            close = close && glm::distance(placed.transform->Position(), soldier) < distance;
        });
    return close;
}

/// The timed frames start once the whole crowd has closed round the soldier, and last one magazine and its reload (30
/// rounds at 600 a minute, then 1.5 s), so that every size of crowd is timed over the same kind of frame: all of it
/// chasing or striking within sight, and the rifle firing at it a ninth of the time.
constexpr float CloseDistance = 15;
constexpr int TimedFrames = 270;

/// A function of its own, so that a profiler can count the timed frames alone (docs/performance.md).
[[gnu::noinline]] void TimedFrame(Testing::TestApp& app) { app.Step(); }

void SimulateFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Testing::GameApp app;
    WriteCrowd(app, enemies);
    app.BootScene("Level05Scene");
    app.Step();
    MakeTheSoldierEndure();
    if (!app.StepUntil([&] { return Count(LevelWorld().Q().Include<EnemyComp>()) == enemies; })) {
        return state.SkipWithError("the crowd did not appear");
    }
    if (!app.StepUntil([] { return CrowdCloserThan(CloseDistance); }, 3000)) {
        return state.SkipWithError("the crowd did not come close");
    }

    int64_t frames = 0;
    int64_t shots = 0;
    for (auto _ : state) {
        TimedFrame(app);
        ++frames;
        shots += PlayerStateSingleton::Instance().gunShotThisFrame ? 1 : 0;
    }
    state.counters["enemies"] = Count(LevelWorld().Q().Include<EnemyComp>());
    state.counters["frames with a shot"] = static_cast<double>(shots) / static_cast<double>(frames);
}
BENCHMARK(SimulateFrame)
    ->Name("Frame/Simulate")
    ->Arg(25)
    ->Arg(100)
    ->Arg(400)
    ->Iterations(TimedFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The time that the process has spent on the processor so far, in all its threads.
double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// A function of its own, so that a profiler can count the timed frames alone (docs/performance.md).
[[gnu::noinline]] void DrawFrame(Engine::Graphics& graphics) {
    graphics.DrawScene();
    glFinish();
}

void RenderFrame(benchmark::State& state) {
    constexpr int Enemies = 30;
    Testing::GameApp app;
    // A wave whose only enemy is a while away: those in view are all placed below.
    app.Write("templates/waves/level_05.json", R"({"children": [{"template": "templates/level/wave", "children": [
        {"template": "templates/level/groups/melee", "components": {"WaveTimedEventSerialized": {"startInMinutes": 60}}}]}]})");
    app.BootScene("Level05Scene");
    app.Step();
    const Engine::Transform& view = Engine::Camera::Main()->GetTransform();
    Vec3 ahead = view.Forward();
    ahead.y = 0;
    ahead = glm::normalize(ahead);
    const Vec3 right = glm::cross(Vec3(0, 1, 0), ahead);
    for (int i = 0; i < Enemies; ++i) {
        const int row = i / 6, column = i % 6;
        const Vec3 at = view.Position() + ahead * (8.0f + static_cast<float>(row) * 3) +
                        right * (static_cast<float>(column) - 2.5f) * 1.6f;
        Morva::EcsScene::GameObjectEntityCreation::Instantiate(
            LevelWorld(),
            Engine::Content::Load<Engine::GameObject>(i % 3 == 0 ? "templates/enemies/ranged"
                                                                 : "templates/enemies/melee"),
            {at.x, 0, at.z}, Engine::Quat());
    }
    MakeTheSoldierEndure();
    app.Step(20);

    const Engine::OffscreenContext context;
    Engine::Graphics graphics;
    graphics.DrawScene();
    glFinish();
    const double before = ProcessorMilliseconds();
    for (auto _ : state) DrawFrame(graphics);
    // Of all threads, the driver's too: on n cores, n times the frame's time if none was ever idle.
    state.counters["processor ms"] = (ProcessorMilliseconds() - before) / static_cast<double>(state.iterations());
    state.counters["triangles"] = graphics.LastStatistics().triangles;
    state.counters["draws"] = graphics.LastStatistics().drawCalls;
    state.counters["enemies"] = Count(LevelWorld().Q().Include<EnemyComp>());
}
BENCHMARK(RenderFrame)->Name("Frame/Render")->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadLevel(benchmark::State& state) {
    // The widest, and so the largest navigation mesh.
    constexpr std::string_view Largest = "Level02Scene";
    Testing::GameApp app;
    app.Boot();
    app.Step();
    for (auto _ : state) {
        Engine::SceneManager::LoadScene(Largest);
        app.Step();
    }
    if (Engine::SceneManager::GetActiveScene().GetName() != Largest) state.SkipWithError("the level did not load");
}
BENCHMARK(LoadLevel)->Name("Load/Level")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Game
