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
#include "support/saved_files.h"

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

TEST(LevelEnd, AFailPaysHalfSavesNothingAndAWinInTheSameFrameWins) {
    const struct {
        bool fail, complete;
        GameState state;
        const char* perKill;
        int gold;
    } cases[] = {{true, false, GameState::LevelFailed, "50", 350}, {true, true, GameState::LevelComplete, "100", 700}};
    for (const auto& [fail, complete, state, perKill, gold] : cases) {
        SCOPED_TRACE(perKill);
        Testing::GameApp app;
        Testing::Arena().Boot(app);
        app.Step();
        LevelStateSingleton::Instance().killCount = 7;
        auto& detector = Testing::LevelSystem<LevelEndDetectionSystem>();
        detector.triggerLevelFail = fail;
        detector.triggerLevelComplete = complete;
        app.Step(60);
        EXPECT_EQ(LevelStateSingleton::Instance().state, state);
        EXPECT_EQ(GoldCoinSingleton::Instance().RealValue(), gold);
        EXPECT_EQ(Testing::SavedFiles(app.DataFolder()).empty(), fail && !complete) << "only a win saves";

        std::vector<std::string> texts;
        const auto read = [&texts](const auto& popup) {
            for (const auto& label : {popup.killCountText, popup.multiplierText, popup.goldText})
                texts.push_back(label->Text());
        };
        Testing::Level().GetWorld().Q().For<LevelFailedPopupComp>(read);
        Testing::Level().GetWorld().Q().For<LevelCompletePopupComp>(read);
        EXPECT_THAT(texts, testing::ElementsAre("7", perKill, std::to_string(gold)));
    }
}

}  // namespace
}  // namespace Game
