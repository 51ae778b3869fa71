// Many scene changes in one process: nothing of a scene outlives it.
#include <map>

#include <gmock/gmock.h>

#include "engine/scene/content.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_manager.h"
#include "game/level/custom_scene_manager.h"
#include "support/game_app.h"
#include "support/resident_memory.h"

namespace {

using Game::CustomSceneManager;
using Testing::ResidentMemory;

std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().GetName(); }

TEST(LevelChanges, KeepMemoryObjectsAndContentFlatOverAHundredAndFifty) {
    Testing::GameApp app;
    app.BootScene("MainMenu");
    app.Step();

    std::map<std::string, size_t> objectsOnArrival;
    double memoryAfterFirstRound = 0;
    Engine::Content::Held contentAfterFirstRound;
    // A round visits every level scene and the menu; the first still loads templates and assets, which stay for the
    // whole run, so everything counts from the second.
    constexpr int Round = 12, Changes = Round + 150;
    constexpr double Leeway = 2;  // MiB; a scene that leaves a model of its own behind grows by about 0.7 each time
    for (int change = 0; change < Changes; ++change) {
        const bool toMenu = change % 2 == 1;
        const int level = change / 2 % 6 + 1;
        const std::string scene = toMenu      ? "MainMenu"
                                  : level > 5 ? "Level03Scene"
                                              : fmt::format("Level0{}Scene", level);
        toMenu ? CustomSceneManager::LoadMainMenu() : CustomSceneManager::LoadLevel(level);
        ASSERT_TRUE(app.StepUntil([&] { return ActiveScene() == scene; })) << scene;
        app.Step(2);

        if (change >= Round) {
            const auto [first, isNew] = objectsOnArrival.try_emplace(scene, Engine::Hierarchy::Current().ObjectCount());
            EXPECT_EQ(Engine::Hierarchy::Current().ObjectCount(), first->second) << scene << ", change " << change;
            const Engine::Content::Held held = Engine::Content::Current().Holds();
            ASSERT_EQ(held.files, contentAfterFirstRound.files) << "files held, change " << change;
            ASSERT_EQ(held.assets, contentAfterFirstRound.assets) << "assets held, change " << change;
        }
        app.Step(60);  // long enough for the first enemies, bullets and effects

        if (change == Round - 1) {
            memoryAfterFirstRound = ResidentMemory();
            contentAfterFirstRound = Engine::Content::Current().Holds();
        }
    }
    if (Testing::MemoryIsMeasured) {
        EXPECT_LT(ResidentMemory(), memoryAfterFirstRound + Leeway)
            << "MiB after " << Changes - Round << " changes, from " << memoryAfterFirstRound;
    }
}

}  // namespace
