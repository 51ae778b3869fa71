// Many scene changes in one process: nothing of a scene outlives it.
#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_manager.h"
#include "game/level/custom_scene_manager.h"
#include "support/game_app.h"

namespace {

using Game::CustomSceneManager;

#ifdef __SANITIZE_ADDRESS__
constexpr bool MemoryIsMeasured = false;  // the address sanitizer keeps freed memory aside for a while, on purpose
#else
constexpr bool MemoryIsMeasured = true;
#endif

/// Resident memory, in MiB.
double ResidentMemory() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().GetName(); }

TEST(LevelChanges, KeepMemoryAndObjectsFlatOverFifty) {
    Testing::GameApp app;
    app.BootScene("MainMenu");
    app.Step();

    std::map<std::string, size_t> objectsOnArrival;
    double memoryAfterFirstRound = 0;
    constexpr int Changes = 50, Round = 12;  // a round visits every level scene and the menu
    for (int change = 0; change < Changes; ++change) {
        const bool toMenu = change % 2 == 1;
        const int level = change / 2 % 6 + 1;
        const std::string scene = toMenu      ? "MainMenu"
                                  : level > 5 ? "Level03Scene"
                                              : fmt::format("Level0{}Scene", level);
        toMenu ? CustomSceneManager::LoadMainMenu() : CustomSceneManager::LoadLevel(level);
        ASSERT_TRUE(app.StepUntil([&] { return ActiveScene() == scene; })) << scene;
        app.Step(2);

        const size_t objects = Engine::Hierarchy::Current().ObjectCount();
        // The first round still loads templates, which stay for the whole run: count from the second.
        if (change >= Round) {
            const auto [first, isNew] = objectsOnArrival.try_emplace(scene, objects);
            EXPECT_EQ(objects, first->second) << scene << ", change " << change;
        }
        app.Step(60);  // long enough for the first enemies, bullets and effects

        if (change == Round - 1) memoryAfterFirstRound = ResidentMemory();
    }
    if (MemoryIsMeasured) {
        EXPECT_LT(ResidentMemory(), memoryAfterFirstRound + 24) << "MiB after " << Changes << " changes";
    }
}

}  // namespace
