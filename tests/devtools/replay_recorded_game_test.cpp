// A stretch of the real game, recorded through real touches and played back in a fresh application.
#include <gmock/gmock.h>

#include "devtools/replay/frame_recorder_mono.h"
#include "devtools/replay/replay_player.h"
#include "devtools/replay/replay_player_mono.h"
#include "devtools/replay/replay_utils.h"
#include "engine/base/files.h"
#include "engine/input/screen.h"
#include "engine/physics/character_motor.h"
#include "engine/scene/time.h"
#include "game/level/level_controller.h"
#include "game/level/level_state.h"
#include "game/player/player.h"
#include "game/wave/wave.h"
#include "morva/input/finger_input.h"
#include "support/fingers.h"
#include "support/game_app.h"
#include "support/saved_files.h"

namespace Testing {
namespace {

using namespace Engine;
using Morva::Replay::ReplayPlayerMono;

/// What must come out the same.
struct Outcome {
    int kills = 0;
    int health = 0;
    Vec3 position;
    RandomGenerator::State random{};
    std::string scene;
    int64_t frames = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.scene << " frame " << outcome.frames << ": " << outcome.kills << " kills, health " << outcome.health
         << ", at " << outcome.position.x << "," << outcome.position.y << "," << outcome.position.z << ", random "
         << outcome.random[0];
}

Outcome OutcomeNow() {
    Outcome outcome{
        .random = Random().GetState(), .scene = SceneManager::GetActiveScene().GetName(), .frames = Time::FrameCount()};
    if (const auto level = FindObjectOfType<Game::LevelController>()) {
        outcome.kills = Game::LevelStateSingleton::Instance().killCount;
        outcome.health = level->GetWorld().Q().Singleton<Game::Player::PlayerHealthComp>().Ref1().currentHealth;
        outcome.position = FindObjectOfType<CharacterMotor>()->GetTransform().Position();
    }
    return outcome;
}

constexpr uint32_t RecordedSeed = 7;
constexpr uint32_t ReplayedSeed = 99;  // the replay must bring its own state

/// Ends the first wave as its last enemy would: the test's one act that is not a touch, so the replay repeats it at the
/// same frame.
void EndTheWave() { Game::WaveInfoSingleton::Instance().currentWaveIsCompleted = true; }

bool IsShown(std::string_view name) {
    const Ref<GameObject> object = FindObject(name);
    return object && object->ActiveInHierarchy();
}

/// Steps to the end of a frame count, for what the replay must repeat there.
void StepTo(TestApp& app, int64_t frame) {
    ASSERT_LE(Time::FrameCount(), frame);
    app.Step(static_cast<int>(frame - Time::FrameCount()));
}

struct Played {
    std::string replayFile;
    int64_t waveEndFrame = 0;
    Outcome outcome;
    int crouchToggles = 0;  // a held button is one press
    std::map<std::string, std::string> saved;
};

/// Level 1 from an empty data folder, in the editor so that it records.
Played Record() {
    Played played;
    GameApp app;
    app.options.details.isEditor = true;
    app.options.seed = RecordedSeed;
    app.BootScene("Preload");
    // Until the loading screen, which swallows touches, has gone.
    EXPECT_TRUE(app.StepUntil([] { return FindObjectOfType<Game::LevelController>() && !FindObject("SceneLoader"); }));
    app.Step(10);

    // The gun fires by itself at an enemy in the aim.
    EXPECT_TRUE(app.StepUntil([] { return Game::LevelStateSingleton::Instance().killCount > 0; }, 1500));

    // Run and turn at once, two fingers down together.
    Finger stick(app, 0), look(app, 1), crouch(app, 2), card(app, 3);
    stick.Press({320, 260});
    look.Press({900, 360});
    for (int step = 0; step < 12; ++step) {
        stick.DragTo({345, 300});
        look.DragTo(Vec2(900 + 4 * step, 360));
    }
    stick.Release();
    look.Release();

    crouch.Press(ScreenCentre(Find("CrouchButton")));
    app.Step(20);
    crouch.Release();

    played.waveEndFrame = Time::FrameCount();
    EndTheWave();
    EXPECT_TRUE(app.StepUntil([] { return IsShown("Card1"); }));
    app.Step(30);
    card.Tap("Card1");
    app.Step(300);

    played.outcome = OutcomeNow();
    played.crouchToggles = app.log.Count("Crouch ");
    app.Shutdown();
    for (const auto& entry : std::filesystem::directory_iterator(app.DataFolder() / "Library/Morva/Replays"))
        played.replayFile = Files::ReadAll(entry.path());
    played.saved = SavedFiles(app.DataFolder());
    return played;
}

TEST(RecordedGame, PlaysTheRecordedGameAgainInAFreshApplication) {
    const Played recorded = Record();
    ASSERT_FALSE(recorded.replayFile.empty());
    EXPECT_EQ(recorded.outcome.scene, "Level01Scene");
    EXPECT_GT(recorded.outcome.kills, 0);
    EXPECT_LT(recorded.outcome.health, 100);
    EXPECT_EQ(recorded.crouchToggles, 1);

    GameApp app;
    app.options.details.isEditor = true;
    app.options.seed = ReplayedSeed;
    const Morva::Replay::Recording& recording = DefaultNamespace::ReplayPlayer::Play(recorded.replayFile, false);
    EXPECT_THAT(recording.sceneChangeEvents, testing::Not(testing::IsEmpty()));
    app.options.size = {recording.width, recording.height};
    app.BootScene(recording.scenePath);
    StepTo(app, recorded.waveEndFrame);
    EndTheWave();
    Finger(app, 5).Tap("CrouchButton");  // a real finger, which the replay shuts out
    EXPECT_TRUE(app.StepUntil([] { return !ReplayPlayerMono::ReplayPlaying; }, 100000));

    EXPECT_EQ(OutcomeNow(), recorded.outcome);
    EXPECT_EQ(app.log.Count("Crouch "), recorded.crouchToggles);
    EXPECT_EQ(app.log.Count("Recording Finished"), 1);
    app.Shutdown();
    EXPECT_EQ(SavedFiles(app.DataFolder()), recorded.saved);
    // Its recorder stopped when the replay began.
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "Library/Morva/Replays"));
}

}  // namespace
}  // namespace Testing
