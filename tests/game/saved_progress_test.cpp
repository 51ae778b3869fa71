// A save that the game wrote differently, or that was edited by hand: it must never stop the game.
#include <fstream>

#include <fmt/core.h>

#include "engine/scene/scene_manager.h"
#include "game/data/player_data.h"
#include "game/level/custom_scene_manager.h"
#include "support/game_app.h"

namespace Game {
namespace {

TEST(SavedProgress, AnImpossibleValueIsLoggedAndTheGamePlaysOnWithTheNearestPossibleOne) {
    // `level` is what must be in force after loading. Rows that spoil only a gun or the gold
    // expect 2, the level written into every save below, so one bad field must not cost the player
    // the others.
    const struct {
        std::string fields, warning;
        int level;
    } cases[] = {
        {R"("lastUnlockedLevel": 0)", "The saved lastUnlockedLevel is 0, which cannot be; using 1", 1},
        {R"("lastUnlockedLevel": -7)", "The saved lastUnlockedLevel is -7, which cannot be; using 1", 1},
        {R"("lastUnlockedLevel": 2147483647)", "The saved lastUnlockedLevel is 2147483647, which cannot be", 1000000},
        {R"("gun": {"equippedRifleId": "None"})", "The saved equippedRifleId is None, which is no such gun", 2},
        {R"("gun": {"equippedRifleId": "Glock17Pistol", "equippedPistolId": "KrissVectorRifle"})",
         "The saved equippedPistolId is KrissVectorRifle, which is no such gun", 2},
        {R"("gun": {"upgradeLevelIndices": {"keys": ["KrissVectorRifle_Damage"], "values": [4000]}})",
         "The saved KrissVectorRifle_Damage is 4000, which cannot be", 2},
        {R"("gun": {"upgradeLevelIndices": {"keys": ["Glock17Pistol_FireRate"], "values": [-2]}})",
         "The saved Glock17Pistol_FireRate is -2, which cannot be; using 0", 2},
        {R"("currencyData": {"goldCoin": -500})", "The saved goldCoin is -500, which cannot be; using 0", 2},
    };
    for (const auto& [fields, warning, level] : cases) {
        SCOPED_TRACE(fields);
        Testing::GameApp app;
        // Doubled braces come out as single ones. A row that sets lastUnlockedLevel makes the key
        // appear twice, first with 2 and then with the row's value, and the test counts on the
        // later one being used.
        const std::string save = fmt::format(R"({{"currentFileIdx": 0, "lastUnlockedLevel": 2, {}}})", fields);
        const auto file = app.DataFolder() / "VivirAdode" / "player_data" / "player_data_0.data";
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game boots and reads it.
        std::ofstream(file) << save;

        app.BootScene("MainMenu");
        app.Step(30);
        // Exactly one, so a warning repeated on every frame or every read fails too.
        EXPECT_EQ(app.log.Count(warning), 1) << testing::PrintToString(app.log.Messages(Engine::LogType::Warning));
        EXPECT_EQ(PlayerData::Get().lastUnlockedLevel, level);
        // The level's number only picks its scene; the sequence repeats from the third.
        CustomSceneManager::LoadLastUnlockedLevel();
        // Any scene but the menu will do, because the levels differ from row to row, up to
        // 1000000.
        ASSERT_TRUE(app.StepUntil([] { return Engine::SceneManager::GetActiveScene().GetName() != "MainMenu"; }));
        // Time for the level to run with the corrected guns, since a bad id or upgrade index might
        // do harm only once it is used.
        app.Step(120);
        CustomSceneManager::LoadMainMenu();
        app.Step(30);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "MainMenu");
    }
}

TEST(SavedProgress, AGunWithoutAnyNameOfOursSetsTheFileAsideAndTheNextOlderOneLoads) {
    Testing::GameApp app;
    const auto folder = app.DataFolder() / "VivirAdode" / "player_data";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "player_data_1.data") << R"({"currentFileIdx": 1, "lastUnlockedLevel": 3})";
    // Backdating makes file 2 clearly the newer one, so it is tried first. Written moments apart,
    // the two could carry nearly the same time.
    std::filesystem::last_write_time(folder / "player_data_1.data",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Unlike "None" or a pistol in the rifle's place, this name cannot be turned into a GunId at
    // all, so the whole file is refused and its level 4 with it.
    std::ofstream(folder / "player_data_2.data")
        << R"({"currentFileIdx": 2, "lastUnlockedLevel": 4, "gun": {"equippedRifleId": "Bazooka"}})";

    app.BootScene("MainMenu");
    app.Step(30);
    EXPECT_EQ(PlayerData::Get().lastUnlockedLevel, 3);
    // The order counts: first the report that the file is corrupted, then the reason.
    EXPECT_THAT(app.log.Problems(), testing::ElementsAre(testing::StartsWith("File Corrupted"),
                                                         testing::HasSubstr(R"(GunId has no value "Bazooka")")));
    app.log.Clear();
    CustomSceneManager::LoadLastUnlockedLevel();
    ASSERT_TRUE(app.StepUntil([] { return Engine::SceneManager::GetActiveScene().GetName() == "Level03Scene"; }));
    app.Step(60);
}

}  // namespace
}  // namespace Game
