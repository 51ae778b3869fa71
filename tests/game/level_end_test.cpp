// How a level ends: once, with its gold and its unlock, whatever the disk does.
#include <filesystem>

#include "engine/scene/scene_manager.h"
#include "game/arena.h"
#include "game/currency/gold_coin_singleton.h"
#include "game/data/player_data.h"
#include "game/level/level_end_detection_system.h"
#include "game/level/level_end_ui_system.h"
#include "game/level/level_state.h"
#include "morva/save/save_utils.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using Morva::Save::SaveUtils::GetFilePath;
using GameState = LevelStateSingleton::GameState;

TEST(LevelEnd, AWinWhoseSaveFailsEndsOnceUnlocksOneLevelAndPaysOnce) {
    Testing::GameApp app;
    Testing::Arena().Boot(app);
    app.Step();
    LevelStateSingleton::Instance().killCount = 7;
    // As a full disk would: no file of the rotation can be written.
    for (int file = 0; file < 3; ++file) fs::create_directories(GetFilePath("player_data", file) / "in the way");

    Testing::LevelSystem<LevelEndDetectionSystem>().triggerLevelComplete = true;
    app.Step(60);
    EXPECT_EQ(LevelStateSingleton::Instance().state, GameState::LevelComplete);
    EXPECT_EQ(PlayerData::Get().lastUnlockedLevel, 2);
    EXPECT_EQ(GoldCoinSingleton::Instance().RealValue(), 700);
    EXPECT_EQ(Testing::Level().GetWorld().Q().Include<LevelCompletePopupComp>().NumberOfEntities(), 1);
    EXPECT_THAT(app.log.Problems(), testing::ElementsAre(testing::HasSubstr("The progress could not be saved")));
    app.log.Clear();

    // Once the disk has room again, the next save keeps all of it.
    for (int file = 0; file < 3; ++file) fs::remove_all(GetFilePath("player_data", file));
    app.Shutdown();
    app.Boot();
    EXPECT_EQ(PlayerData::Get().lastUnlockedLevel, 2);
    EXPECT_EQ(PlayerData::Get().currencyData.goldCoin, 700);
}

}  // namespace
}  // namespace Game
