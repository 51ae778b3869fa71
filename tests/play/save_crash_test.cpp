// The real game, killed at any moment while it plays a recorded win of the first level, saves it and quits: the next
// start finds the progress from before the win or from after it, whole.
#include <csignal>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/scene/scene_manager.h"
#include "morva/save/save_utils.h"
#include "play/observations.h"
#include "play/scripted_player.h"
#include "support/game_app.h"
#include "support/process.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using GameState = Game::LevelStateSingleton::GameState;

/// The long form sets this to 300.
constexpr const char* RoundsVariable = "CORDON_SAVE_CRASH_ROUNDS";
/// Games that run at once, each in a data folder of its own.
constexpr int AtOnce = 3;

struct Progress {
    int level = 0;
    int gold = 0;
    std::string upgrades;
    bool operator==(const Progress&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Progress& progress) {
        return out << "level " << progress.level << ", " << progress.gold << " gold, upgrades " << progress.upgrades;
    }
};

/// What the next start finds, read as the game reads it; a damaged file would leave an error in the log.
Progress NextStartFinds(const fs::path& data) {
    GameApp app;
    app.options.details.dataFolder = data;
    app.Boot();
    const Game::PlayerData& found = Game::PlayerData::Get();
    EXPECT_THAT(app.log.Problems(), testing::IsEmpty()) << data;
    app.log.Clear();
    return {found.lastUnlockedLevel, found.currencyData.goldCoin, found.gun.upgradeLevelIndices.ToString()};
}

/// The scripted player's win of the first level, recorded as on a device on which recording was switched on.
fs::path RecordAWin(const fs::path& folder) {
    GameApp app;
    app.options.details.dataFolder = folder;
    app.options.seed = 7;
    Engine::Files::Replace(folder / "preferences.json", R"({"com.viviradode.enablerecordingatruntime": 1})");
    app.BootScene("Preload");
    EXPECT_TRUE(app.StepUntil([] { return LevelIs(GameState::Game) && !Engine::FindObject("SceneLoader"); },
                              20 * FramesPerSecond));
    ScriptedPlayer player(app);
    EXPECT_TRUE(player.PlayUntil([] { return LevelIs(GameState::LevelComplete); }, MaxLevelFrames));
    EXPECT_TRUE(
        player.PlayUntil([] { return InScene("Level02Scene") && LevelIs(GameState::Game); }, 30 * FramesPerSecond));
    app.Step(30);
    app.Shutdown();
    return fs::directory_iterator(folder / "Morva/Replays")->path();
}

/// When a round kills the game: at a time into its run, or a time after a line that it prints.
struct Kill {
    std::string after;  // empty: from the start
    std::chrono::microseconds wait{};
};

bool Printed(const fs::path& output, std::string_view line) {
    return fs::exists(output) && Engine::Files::ReadAll(output).find(line) != std::string::npos;
}

/// Returns the exit status: 0 when the game ended before it was killed.
int PlayAndKill(const fs::path& replay, const fs::path& data, const Kill& kill) {
    const fs::path output = data.string() + ".txt";
    Process game(GameProgram(), {.arguments = {"--headless", "--replay", replay.string(), "--data-dir", data.string()},
                                 .outputFile = output});
    if (!kill.after.empty()) {
        while (game.Running() && !Printed(output, kill.after)) std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(kill.wait);
    game.Signal(SIGKILL);
    return game.Wait(30s).value_or(-1);
}

TEST(SaveCrash, AKillAtAnyMomentLeavesTheLastSaveOrTheOneBefore) {
    const TempFolder folder;
    const fs::path replay = RecordAWin(folder.Path() / "recorder");
    ASSERT_FALSE(testing::Test::HasFailure()) << "the scripted player did not win";

    // Played to its end, once as it is and once with a folder in place of a save file, the win is kept.
    const Progress before = NextStartFinds(folder.Path() / "fresh");
    const fs::path whole = folder.Path() / "whole", blocked = folder.Path() / "blocked";
    fs::create_directories(blocked / "VivirAdode/player_data/player_data_2.data/in the way");
    const auto started = std::chrono::steady_clock::now();
    for (const fs::path& data : {whole, blocked}) {
        std::string output;
        const ProcessOptions options{.arguments = {"--headless", "--replay", replay.string(), "--data-dir", data}};
        ASSERT_EQ(Testing::Run(GameProgram(), options, output), 0) << output;
    }
    const auto playTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) / 2;
    const Progress after = NextStartFinds(whole);
    EXPECT_EQ(after.level, 2);
    EXPECT_GT(after.gold, 0);
    EXPECT_EQ(NextStartFinds(blocked), after);

    // Kills while it plays, as it saves the win, and as it saves on the way out.
    const char* rounds = std::getenv(RoundsVariable);
    const int count = rounds ? std::atoi(rounds) : 6;
    std::mt19937 random(11);
    std::map<std::string, int> found;
    for (int first = 0; first < count; first += AtOnce) {
        std::vector<Kill> kills;
        std::vector<fs::path> folders;
        for (int round = first; round < std::min(count, first + AtOnce); ++round) {
            const auto upTo = [&](std::chrono::microseconds most) {
                return std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, most.count())(random));
            };
            switch (round % 3) {
                case 0: kills.push_back({"", upTo(playTime)}); break;
                case 1: kills.push_back({"[Vexel] Level Completed:1", upTo(200ms)}); break;
                default: kills.push_back({"Recording Finished", upTo(30ms)});
            }
            folders.push_back(folder.Path() / fmt::format("round_{}", round));
        }
        std::vector<int> statuses(kills.size());
        std::vector<std::thread> games;
        for (size_t i = 0; i < kills.size(); ++i)
            games.emplace_back([&, i] { statuses[i] = PlayAndKill(replay, folders[i], kills[i]); });
        for (std::thread& game : games) game.join();

        for (size_t i = 0; i < kills.size(); ++i) {
            SCOPED_TRACE(fmt::format("{}: killed {} us after {}", folders[i].filename().string(), kills[i].wait.count(),
                                     kills[i].after.empty() ? "the start" : kills[i].after));
            EXPECT_TRUE(statuses[i] == 128 + SIGKILL || statuses[i] == 0) << statuses[i];
            const Progress progress = NextStartFinds(folders[i]);
            EXPECT_THAT(progress, testing::AnyOf(before, after));
            ++found[fmt::format("{} after a kill {}", progress == after ? "the win" : "the start",
                                kills[i].after.empty() ? "at any time" : "after \"" + kills[i].after + "\"")];
            fs::remove_all(folders[i]);
        }
    }
    for (const auto& [what, times] : found) fmt::print("{}: {}\n", what, times);
}

}  // namespace
}  // namespace Testing
