// The scripted player's win of the first level, recorded, and replayed by a process of its own.
#include <gmock/gmock.h>

#include "devtools/replay/replay_player.h"
#include "devtools/replay/replay_player_mono.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/physics/character_motor.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "play/observations.h"
#include "play/scripted_player.h"
#include "support/fingers.h"
#include "support/game_app.h"
#include "support/process.h"
#include "support/saved_files.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using GameState = Game::LevelStateSingleton::GameState;

/// Set for the replayer, which this test program runs in a process of its own: the recording, a data folder, and the
/// frames at which to tell what it sees.
constexpr const char* ReplayVariable = "CORDON_REPLAY_FILE";
constexpr const char* DataVariable = "CORDON_REPLAY_DATA";
constexpr const char* FramesVariable = "CORDON_REPLAY_FRAMES";

/// One line of what must come out the same: the scene, the frame, kills, health, the soldier's place, the random state.
std::string Observe() {
    std::string line =
        fmt::format("{} frame {}", Engine::SceneManager::GetActiveScene().GetName(), Engine::Time::FrameCount());
    if (LevelState()) {
        const Engine::Vec3 at = Engine::FindObjectOfType<Engine::CharacterMotor>()->GetTransform().Position();
        line += fmt::format(": {} kills, health {}, at {:.6f} {:.6f} {:.6f}",
                            Game::LevelStateSingleton::Instance().killCount, SoldierHealth(), at.x, at.y, at.z);
    }
    const Engine::RandomGenerator::State random = Engine::Random().GetState();
    return line + fmt::format(", random {} {} {} {}", random[0], random[1], random[2], random[3]);
}

void StepTo(TestApp& app, int64_t frame) {
    while (Engine::Time::FrameCount() < frame) app.Step();
}

TEST(Replayer, TellsWhatItSeesAtTheFramesItIsGiven) {
    const char* file = std::getenv(ReplayVariable);
    if (!file) GTEST_SKIP() << "the replay test runs this in a process of its own";
    GameApp app;
    app.options.details.isEditor = true;
    app.options.details.dataFolder = std::getenv(DataVariable);
    app.options.seed = 99;  // the recording brings its own state
    const auto& recording = DefaultNamespace::ReplayPlayer::Play(Engine::Files::ReadAll(file), false);
    app.options.size = {recording.width, recording.height};
    app.BootScene(recording.scenePath);
    std::istringstream frames(std::getenv(FramesVariable));
    for (int64_t frame = 0; frames >> frame;) {
        StepTo(app, frame);
        fmt::print("seen {}\n", Observe());
    }
    EXPECT_TRUE(app.StepUntil([] { return !Morva::Replay::ReplayPlayerMono::ReplayPlaying; }, 100000));
    app.Shutdown();
}

// Named with the campaign, which the sanitizers skip: under them it takes minutes. The recorded-game test of the
// developer tools plays a shorter stretch under them.
TEST(Campaign, RecordsTheWinOfTheFirstLevelAndReplaysItInAFreshProcess) {
    GameApp app;
    app.options.details.isEditor = true;  // which records
    app.options.seed = 7;
    app.BootScene("Preload");
    // Until the loading screen, which swallows touches, has gone.
    ASSERT_TRUE(app.StepUntil([] { return LevelIs(GameState::Game) && !Engine::FindObject("SceneLoader"); },
                              20 * FramesPerSecond));

    // A held button beside the player's own fingers: one press, however long it is held.
    Finger crouch(app, 7);
    crouch.Press(ScreenCentre(Find("CrouchButton")));
    app.Step(40);
    crouch.Release();
    crouch.Tap("CrouchButton");
    ASSERT_EQ(app.log.Count("Crouch "), 2);

    ScriptedPlayer player(app);
    ASSERT_TRUE(player.PlayUntil([] { return LevelIs(GameState::LevelComplete); }, MaxLevelFrames));
    EXPECT_EQ(app.log.Count("Using card: "), 1);  // between the two waves
    EXPECT_GT(Game::LevelStateSingleton::Instance().killCount, 0);
    std::vector<std::string> seen = {Observe()};
    const int64_t wonAt = Engine::Time::FrameCount();
    ASSERT_TRUE(
        player.PlayUntil([] { return InScene("Level02Scene") && LevelIs(GameState::Game); }, 30 * FramesPerSecond));
    app.Step(30);
    seen.push_back(Observe());
    const int64_t endedAt = Engine::Time::FrameCount();
    app.Shutdown();

    const fs::path replays = app.DataFolder() / "Library/Morva/Replays";
    ASSERT_TRUE(fs::exists(replays));
    const fs::path recording = fs::directory_iterator(replays)->path();
    const TempFolder replayed;
    std::string output;
    const int status = Testing::Run(Engine::Files::ExecutableFolder() / "test_play",
                                    {.arguments = {"--gtest_filter=Replayer.*"},
                                     .environment = {{ReplayVariable, recording.string()},
                                                     {DataVariable, (replayed.Path() / "data").string()},
                                                     {FramesVariable, fmt::format("{} {}", wonAt, endedAt)}}},
                                    output, std::chrono::minutes(5));
    ASSERT_EQ(status, 0) << output;
    std::vector<std::string> replayedSeen;
    for (size_t at = output.find("seen "); at != std::string::npos; at = output.find("seen ", at + 1))
        replayedSeen.push_back(output.substr(at + 5, output.find('\n', at) - at - 5));
    EXPECT_EQ(replayedSeen, seen);
    EXPECT_EQ(SavedFiles(replayed.Path() / "data"), SavedFiles(app.DataFolder()));
}

}  // namespace
}  // namespace Testing
