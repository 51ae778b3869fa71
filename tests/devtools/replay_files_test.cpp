// Where replay files go, what they are called, how many stay, and what the recorder and the player take from a run.
#include <regex>

#include <gmock/gmock.h>

#include "devtools/replay/frame_recorder_mono.h"
#include "devtools/replay/input_visualizer_mono.h"
#include "devtools/replay/random_name_generator.h"
#include "devtools/replay/replay_player.h"
#include "devtools/replay/replay_player_mono.h"
#include "devtools/replay/replay_utils.h"
#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "support/game_app.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Morva::Replay;
namespace fs = std::filesystem;

// In the expected names this moment reads 05-06_04-03: hour and minute, then day and month.
constexpr LocalTime FourthOfMarchAt0506{639081975600000000};

TEST(ReplayFiles, AreNamedByLettersSizeSceneAndTime) {
    // The scene part is what follows the last slash, without an extension:
    // "Assets/Scenes/Main.unity" gives Main, and "Preload", which has neither, stays as it is.
    const struct {
        std::string_view scenePath;
        int width, height;
        std::string_view name;
    } cases[] = {{"scenes/Level01Scene", 1080, 2340, "kabed_1080x2340_Level01Scene_05-06_04-03.replay"},
                 {"Assets/Scenes/Main.unity", 1280, 720, "kabed_1280x720_Main_05-06_04-03.replay"},
                 {"Preload", 720, 1280, "kabed_720x1280_Preload_05-06_04-03.replay"}};
    for (const auto& [scenePath, width, height, name] : cases) {
        EXPECT_EQ(ReplayUtils::FileName("kabed", width, height, scenePath, FourthOfMarchAt0506), name);
    }
}

TEST(ReplayFiles, DrawNamesThatAlternateConsonantsAndVowels) {
    // One branch starts with a consonant and the other with a vowel; the optional last letter
    // admits odd lengths, as in "kabed", read as ka, be, d. The letter q is in neither set.
    const std::regex alternating(
        "([bcdfghjklmnprstvwxyz][aeiou])*[bcdfghjklmnprstvwxyz]?|"
        "([aeiou][bcdfghjklmnprstvwxyz])*[aeiou]?");
    std::set<char> firstLetters;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        const std::string name = RandomNameGenerator(seed).GenerateName(5, 5);
        ASSERT_EQ(name.size(), 5u);
        EXPECT_TRUE(std::regex_match(name, alternating)) << name;
        firstLetters.insert(name[0]);
    }
    // Names may begin with a vowel too, so over 200 seeds at least one of these should come up.
    EXPECT_TRUE(firstLetters.contains('a') || firstLetters.contains('e') || firstLetters.contains('o'));
    // The pattern allows 25 different first letters, 20 consonants and 5 vowels.
    EXPECT_GT(firstLetters.size(), 15u);  // not one name over and over

    std::set<size_t> lengths;
    for (uint32_t seed = 1; seed <= 100; ++seed) lengths.insert(RandomNameGenerator(seed).GenerateName(3, 6).size());
    // The set is sorted, so the lengths can be listed in order. Both bounds are included: 3 and 6
    // must each occur.
    EXPECT_THAT(lengths, testing::ElementsAre(3, 4, 5, 6));
}

TEST(ReplayPlayback, RunsAtTheMiddleRecordedRateAndAtLeast30) {
    // A rate is one divided by the middle time. The third case sorts to 0.0125, 0.0125, 0.0125,
    // 0.02, 0.1, whose middle gives 80, while the mean of 0.0315 would give about 32. The first
    // case works out at 20 and is raised to 30.
    const struct {
        std::vector<float> times;
        int rate;
    } cases[] = {{{0.05f}, 30},
                 {{0.0125f}, 80},
                 {{0.1f, 0.0125f, 0.0125f, 0.02f, 0.0125f}, 80},  // the middle entry, not the mean
                 {{0.02f, 0.01f}, 50},                            // of two, the upper one
                 {{1.0f / 60}, 60}};                              // nearest, not truncated
    for (const auto& [times, rate] : cases) {
        std::vector<Frame> frames;
        for (const float time : times) frames.push_back({.deltaTime = time});
        EXPECT_EQ(ReplayPlayerMono::TargetFrameRateFor(frames), rate) << testing::PrintToString(times);
    }
}

// Boots an application that records. GoogleTest builds a new fixture for each test, so recorder,
// scenes and data folder start afresh.
class Recorder : public testing::Test {
protected:
    void SetUp() override {
        // Must be set before Boot: outside the editor there is no recorder unless the preference
        // asks for one.
        app.options.details.isEditor = true;
        app.Write("scenes/ReplayAside.json", R"({"objects": [{"name": "Aside"}]})");
        app.Boot();
    }

    // Looks the recorder up on each call and dereferences it unchecked, so it may only be used
    // while one exists.
    FrameRecorderMono& TheRecorder() { return *FindObjectOfType<FrameRecorderMono>(); }

    GameApp app;
};

TEST_F(Recorder, RecordsSingleLoadsAsSceneChangesAndAdditiveOnesNot) {
    app.Step(3);
    SceneManager::LoadScene("ReplayAside", LoadSceneMode::Additive);
    app.Step(2);
    ASSERT_TRUE(FindObject("Aside"));
    // The first scene's own load is one: the recorder starts before it.
    ASSERT_THAT(TheRecorder().GetRecording()->sceneChangeEvents, testing::SizeIs(1));
    EXPECT_EQ(TheRecorder().GetRecording()->sceneChangeEvents[0].newScenePath, "scenes/Test");
    EXPECT_EQ(TheRecorder().GetRecording()->sceneChangeEvents[0].frameIndex, 0);

    // Taken before the load is requested, to compare with the state that the recorder stores
    // beside the scene change.
    const RandomState before = RandomState::Of(Random().GetState());
    SceneManager::LoadScene("ReplayAside");
    // The load is carried out in this step, after its frame has been recorded. That is the sixth
    // frame, 3 + 2 + 1, so the change gets index 6, the first frame of the new scene.
    app.Step();
    const Recording& recording = *TheRecorder().GetRecording();
    ASSERT_THAT(recording.sceneChangeEvents, testing::SizeIs(2));
    EXPECT_EQ(recording.sceneChangeEvents[1].newScenePath, "scenes/ReplayAside");
    EXPECT_EQ(recording.sceneChangeEvents[1].frameIndex, 6);  // frames recorded before the load
    EXPECT_EQ(recording.sceneChangeEvents[1].randomState, before);
    // scenePath keeps the scene the recording began in; later ones appear only among the change
    // events.
    EXPECT_EQ(recording.scenePath, "scenes/Test");
    EXPECT_EQ(recording.frames.size(), 6u);
}

TEST_F(Recorder, KeepsSixtyFourFilesByDeletingTheOldest) {
    const fs::path folder = app.DataFolder() / "Library/Morva/Replays";
    EXPECT_EQ(ReplayUtils::ReplayPath(), folder);
    const auto written = fs::file_time_type::clock::now();
    for (int index = 0; index < ReplayConstants::MaxNumberOfReplays; ++index) {
        const fs::path file = folder / fmt::format("old{:02}.replay", index);
        Files::Replace(file, "{}");
        // The ages run from 100 minutes for old00 down to 37 for old63, so the order of deletion
        // is certain even though the files are written almost at once.
        fs::last_write_time(file, written - std::chrono::minutes(100 - index));  // old00 is the oldest
    }
    Files::Replace(folder / "old00.replay.meta", "");
    // At ten hours this is older than the replays, so it would be the first to go if files with
    // another ending were counted.
    fs::last_write_time(folder / "old00.replay.meta", written - std::chrono::hours(10));

    app.Step(2);
    // This is the 65th replay, so exactly one, old00, has to make room.
    const std::optional<fs::path> saved = TheRecorder().SaveCurrentReplay();
    ASSERT_TRUE(saved);
    const std::vector<fs::path> files = ReplayUtils::GetReplayFiles();
    EXPECT_EQ(files.size(), 64u);
    EXPECT_EQ(files.front(), *saved);  // newest first
    EXPECT_FALSE(fs::exists(folder / "old00.replay"));
    EXPECT_TRUE(fs::exists(folder / "old01.replay"));
    EXPECT_TRUE(fs::exists(folder / "old00.replay.meta"));
    EXPECT_EQ(ParseRecording(Files::ReadAll(*saved)).frames.size(), 2u);
}

TEST(ReplayRecorder, RunsInTheEditorAndOnADeviceOnlyByThePreference) {
    const struct {
        bool editor;
        std::optional<int> preference;
        bool records;
    } cases[] = {{true, {}, true}, {false, {}, false}, {false, 0, false}, {false, 1, true}, {true, 0, true}};
    // The last case shows that a preference of 0 does not stop the recorder in the editor; the
    // second, that a device without the preference does not record.
    for (const auto& [editor, preference, records] : cases) {
        GameApp app;
        app.options.details.isEditor = editor;
        if (preference)
            Files::Replace(app.DataFolder() / "preferences.json",
                           fmt::format(R"({{"com.viviradode.enablerecordingatruntime": {}}})", *preference));
        app.Boot();
        app.Step();
        EXPECT_EQ(static_cast<bool>(FindObjectOfType<FrameRecorderMono>()), records)
            << "editor " << editor << ", preference " << preference.value_or(-1);
        const fs::path folder = ReplayUtils::ReplayPath();
        EXPECT_EQ(folder, app.DataFolder() / (editor ? "Library/Morva/Replays" : "Morva/Replays"));
        app.Shutdown();
        // The recorder saves at shutdown, so the folder appears exactly when there was one.
        EXPECT_EQ(fs::exists(folder), records);
    }
}

TEST_F(Recorder, RemovesItselfInTheFirstFrameOfAReplayAndWritesNothing) {
    app.Step(5);
    const fs::path folder = ReplayUtils::ReplayPath();
    app.Shutdown();
    const std::vector<fs::path> recorded(fs::directory_iterator(folder), {});
    ASSERT_THAT(recorded, testing::SizeIs(1));
    const std::string replay = Files::ReadAll(recorded[0]);
    // Emptied so that whatever exists at the end can only come from the replay run.
    fs::remove_all(folder);

    DefaultNamespace::ReplayPlayer::Play(replay, false);
    app.BootScene("Test");
    // The recorder is still created at the start and leaves during the first step, which is why
    // both moments are checked.
    ASSERT_TRUE(FindObjectOfType<FrameRecorderMono>());
    app.Step();
    EXPECT_FALSE(FindObjectOfType<FrameRecorderMono>());
    EXPECT_TRUE(ReplayPlayerMono::ReplayPlaying);
    // One step and these four play the five recorded frames, after which playback ends by itself.
    app.Step(4);
    EXPECT_FALSE(ReplayPlayerMono::ReplayPlaying);
    EXPECT_EQ(app.log.Count("Recording Finished"), 1);
    app.Shutdown();
    EXPECT_FALSE(fs::exists(folder));
}

/// Two fingers: one held from the first frame, one that goes down in the second and up in the fourth.
Recording TwoFingers(int frames) {
    Recording recording;
    recording.width = 1280;
    recording.height = 720;
    recording.scenePath = "scenes/Test";
    for (int index = 0; index < frames; ++index) {
        Morva::Input::FingerManagerMono::State state;
        // The first finger stays down throughout, and only frame 0 marks it as newly pressed.
        state.fingerCurrentStates.push_back({.pos = {300, 200}, .downThisFrame = index == 0, .down = true, .id = 0});
        // The second finger goes down at index 1, is held at 2 and lifts at 3, where upThisFrame
        // is set and down is already false. From index 4 it is absent.
        if (index >= 1 && index <= 3)
            state.fingerCurrentStates.push_back({.pos = {900, 400},
                                                 .downThisFrame = index == 1,
                                                 .upThisFrame = index == 3,
                                                 .down = index < 3,
                                                 .id = 1});
        recording.frames.push_back({1.0f / 60, state});
    }
    return recording;
}

TEST(ReplayInputVisualizer, ShowsACircleUnderEachHeldFingerAndAFlashWhereOneGoesDown) {
    GameApp app;
    DefaultNamespace::ReplayPlayer::Play(TwoFingers(60).ToJson(), true);
    app.Boot();
    const auto shownCircles = [] {
        std::vector<Vec3> shown;
        // Circles that are not in use stay in the list as inactive objects, so only the active
        // ones count as shown.
        for (const auto& circle : FindObjectOfType<InputVisualizerMono>()->inputCircleList)
            if (circle->GetGameObject().ActiveInHierarchy()) shown.push_back(circle->GetTransform().Position());
        return shown;
    };
    const auto flashes = [] {
        return std::ranges::count_if(
            FindObjectOfType<InputVisualizerMono>()->GetTransform().Children(),
            [](const Transform* child) { return child->GetGameObject().GetName() == "Press(Clone)"; });
    };

    // Plays frames 0 and 1, the second of which brings the second finger down.
    app.Step(2);
    EXPECT_THAT(shownCircles(), testing::ElementsAre(Vec3(300, 200, 0), Vec3(900, 400, 0)));
    EXPECT_EQ(flashes(), 2);  // one for each press
    app.Step(2);              // the second finger is up
    EXPECT_THAT(shownCircles(), testing::ElementsAre(Vec3(300, 200, 0)));
    // The circle of the lifted finger is hidden, not removed from the list.
    EXPECT_EQ(FindObjectOfType<InputVisualizerMono>()->inputCircleList.size(), 2u);
    // At a sixtieth of a second per frame, 30 steps last long enough for both flashes to
    // disappear.
    app.Step(30);  // half a second
    EXPECT_EQ(flashes(), 0);
}

TEST_F(Recorder, StopsAtTheFramesThatAReplayFileMayHold) {
    app.Step();
    // As if it had run for the hour.
    auto& frames = const_cast<Recording&>(*TheRecorder().GetRecording()).frames;
    // frames refers to the recorder's own vector, so this fills the live recording to one short of
    // the limit with copies of its first frame.
    frames.resize(ReplayConstants::MaxFrames - 1, frames.front());
    // The first of the three steps takes the last place; the other two must add nothing and must
    // not repeat the message.
    app.Step(3);
    EXPECT_EQ(frames.size(), ReplayConstants::MaxFrames);
    EXPECT_EQ(app.log.Count("The recording is full at 216000 frames"), 1);

    const std::optional<fs::path> saved = TheRecorder().SaveCurrentReplay();
    ASSERT_TRUE(saved);
    // The reader must accept a recording that is exactly full, or the recorder could save files
    // that cannot be played.
    EXPECT_EQ(ReadRecordingFile(*saved).frames.size(), ReplayConstants::MaxFrames);
}

}  // namespace
}  // namespace Testing
