// How a level ends: once, with its gold and its unlock, whatever the disk does.
#include <filesystem>

#include "engine/scene/scene_manager.h"
#include "game/arena.h"
#include "game/currency/gold_coin_singleton.h"
#include "game/data/player_data.h"
#include "game/enemy/enemy.h"
#include "game/level/game_ui_system.h"
#include "game/level/level_end_detection_system.h"
#include "game/level/level_end_ui_system.h"
#include "game/level/level_state.h"
#include "morva/save/save_utils.h"
#include "support/gun_table.h"
#include "support/saved_files.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using Morva::Save::SaveUtils::GetFilePath;
using GameState = LevelStateSingleton::GameState;

/// Kills, gold per kill and gold, as the open end popup shows them.
std::vector<std::string> PopupTexts() {
    // Both kinds of popup are read into one list. With none open it is empty, and with two open it
    // has six entries, so a caller that expects exactly three texts also checks that one popup is
    // open.
    std::vector<std::string> texts;
    // The lambda is generic because the two components are unrelated types that merely have the
    // same three label fields.
    const auto read = [&texts](const auto& popup) {
        for (const auto& label : {popup.killCountText, popup.multiplierText, popup.goldText})
            texts.push_back(label->Text());
    };
    Testing::Level().GetWorld().Q().For<LevelFailedPopupComp>(read);
    Testing::Level().GetWorld().Q().For<LevelCompletePopupComp>(read);
    return texts;
}

TEST(LevelEnd, AWinWhoseSaveFailsEndsOnceUnlocksOneLevelAndPaysOnce) {
    Testing::GameApp app;
    Testing::Arena().Boot(app);
    app.Step();
    LevelStateSingleton::Instance().killCount = 7;
    // As a full disk would: no file of the rotation can be written.
    for (int file = 0; file < 3; ++file) fs::create_directories(GetFilePath("player_data", file) / "in the way");

    Testing::LevelSystem<LevelEndDetectionSystem>().triggerLevelComplete = true;
    // Far more frames than the end needs, so that a failed save has time to set off a second
    // ending if it could.
    app.Step(60);
    EXPECT_EQ(LevelStateSingleton::Instance().state, GameState::LevelComplete);
    EXPECT_EQ(PlayerData::Get().lastUnlockedLevel, 2);
    // Seven kills at 100 each. Had the win been paid twice, this would be 1400.
    EXPECT_EQ(GoldCoinSingleton::Instance().RealValue(), 700);
    EXPECT_EQ(Testing::Level().GetWorld().Q().Include<LevelCompletePopupComp>().NumberOfEntities(), 1);
    // Exactly one problem may be logged, so a save that is retried and reported on every frame
    // fails here.
    EXPECT_THAT(app.log.Problems(), testing::ElementsAre(testing::HasSubstr("The progress could not be saved")));
    app.log.Clear();

    // Once the disk has room again, the next save keeps all of it.
    for (int file = 0; file < 3; ++file) fs::remove_all(GetFilePath("player_data", file));
    // Shutting down saves once more, now that the blocking folders are gone, and the boot reads
    // the same data folder. What is checked below has therefore been through the disk.
    app.Shutdown();
    app.Boot();
    EXPECT_EQ(PlayerData::Get().lastUnlockedLevel, 2);
    EXPECT_EQ(PlayerData::Get().currencyData.goldCoin, 700);
}

TEST(LevelEnd, AFailPaysHalfSavesNothingAndAWinInTheSameFrameWins) {
    // `perKill` is text because it is compared with a label. The gold follows from the seven
    // kills: 7 * 50 = 350 for a fail and 7 * 100 = 700 for a win.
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
        // Both flags are set before the next step, so in the second case the detector meets them
        // in the same frame.
        detector.triggerLevelFail = fail;
        detector.triggerLevelComplete = complete;
        app.Step(60);
        EXPECT_EQ(LevelStateSingleton::Instance().state, state);
        EXPECT_EQ(GoldCoinSingleton::Instance().RealValue(), gold);
        // This has to be looked at while the app still runs, since quitting writes a save of its
        // own.
        EXPECT_EQ(Testing::SavedFiles(app.DataFolder()).empty(), fail && !complete) << "only a win saves";
        EXPECT_THAT(PopupTexts(), testing::ElementsAre("7", perKill, std::to_string(gold)));
    }
}

TEST(LevelEnd, WhatDiesAfterTheEndIsNeitherCountedNorPaidSoThePopupTheCounterAndTheSaveAgree) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "failed");
        Testing::GameApp app;
        // A rifle that kills with every shot, and enemies enough for it to shoot on while the popup is on its way.
        Testing::WriteSteadyGuns(app, {.damage = 1000, .fireRate = 600, .magazines = -1},
                                 {.damage = 1000, .fireRate = 600});
        Testing::Arena arena;
        arena.waves = {{Testing::Arena::Group(8)}};
        arena.Boot(app);
        const LevelStateSingleton& level = LevelStateSingleton::Instance();
        // Kills must already be on the count when the level ends, or the sums below would compare
        // nothing but zeros.
        ASSERT_TRUE(app.StepUntil([&level] { return level.killCount > 1; }, 1200)) << "the soldier never shot";
        auto& detector = Testing::LevelSystem<LevelEndDetectionSystem>();
        (won ? detector.triggerLevelComplete : detector.triggerLevelFail) = true;
        app.Step();
        // The copy is taken after the frame that handles the end, so kills up to then are
        // included. It is a copy because `level` refers to the live count, which would hide a late
        // kill by moving along with it.
        const int kills = level.killCount;
        const auto enemies = [] { return Testing::Level().GetWorld().Q().Include<EnemyComp>().NumberOfEntities(); };
        const auto enemiesAtTheEnd = enemies();

        app.Step(60);
        // This guards the test itself: unless an enemy dies after the end, the checks below prove
        // nothing.
        ASSERT_LT(enemies(), enemiesAtTheEnd) << "nobody died after the end";
        const int perKill = won ? 100 : 50;
        // With 3 kills, for example, a win shows 3, 100 and 300, and a fail shows 3, 50 and 150.
        EXPECT_THAT(PopupTexts(), testing::ElementsAre(std::to_string(kills), std::to_string(perKill),
                                                       std::to_string(kills * perKill)));
        Testing::Level().GetWorld().Q().For<EnemyKillCountUIComp>(
            [kills](EnemyKillCountUIComp& counter) { EXPECT_EQ(counter.countText->Text(), std::to_string(kills)); });

        // A fail writes no save when it happens, so its gold gets to the disk through this
        // shutdown.
        app.Shutdown();
        app.Boot();
        EXPECT_EQ(PlayerData::Get().currencyData.goldCoin, kills * perKill);
    }
}

}  // namespace
}  // namespace Game
