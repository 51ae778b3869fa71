// The first level played through touches alone, won and lost, from a data folder that starts empty.
#include <gmock/gmock.h>

#include "game/level/custom_scene_manager.h"
#include "game/level/level_controller.h"
#include "play/play_helpers.h"
#include "play/scripted_player.h"
#include "support/game_app.h"

namespace Testing {
namespace {

using GameState = Game::LevelStateSingleton::GameState;

class Playthrough : public testing::Test {
protected:
    /// As on a first start: the services come up, then the first level.
    void StartTheGame() {
        app.BootScene("Preload");
        ASSERT_TRUE(app.StepUntil([] { return LevelIs(GameState::Game); }, 20 * FramesPerSecond));
        ASSERT_TRUE(InScene("Level01Scene"));
    }

    GameApp app;
    ScriptedPlayer player{app};
};

TEST_F(Playthrough, WinsTheFirstLevel) {
    StartTheGame();
    ASSERT_TRUE(player.PlayUntil([] { return LevelState() != GameState::Game; }, MaxLevelFrames));
    EXPECT_TRUE(LevelIs(GameState::LevelComplete)) << "health " << SoldierHealth();
    EXPECT_EQ(SavedProgress(app.DataFolder()).lastUnlockedLevel, 2);
}

TEST_F(Playthrough, LosesByStandingStillAndRestarts) {
    StartTheGame();
    ASSERT_TRUE(app.StepUntil([] { return LevelState() != GameState::Game; }, MaxLevelFrames));
    ASSERT_TRUE(LevelIs(GameState::LevelFailed));
    const Engine::Ref<Game::LevelController> lost = Engine::FindObjectOfType<Game::LevelController>();

    // He touches nothing but the popup's button.
    ASSERT_TRUE(player.PlayUntil([&] { return !lost && LevelState(); }, 5 * FramesPerSecond));
    EXPECT_TRUE(InScene("Level01Scene"));
    EXPECT_TRUE(LevelIs(GameState::Game));
    EXPECT_EQ(Game::LevelStateSingleton::Instance().killCount, 0);
    EXPECT_EQ(Game::CustomSceneManager::CurrentLevelNo, 1);
}

}  // namespace
}  // namespace Testing
