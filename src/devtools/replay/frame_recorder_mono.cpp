/*
 * Collects frame times, finger states and scene loads in one growing recording, and writes it out
 * as a replay file. Init notes the starting scene and random state, Update appends a frame, and
 * LateUpdate keeps the random state that the next scene load will be stored with. Saving does not
 * clear the recording, so each later file again begins at the start of the run. Once a replay
 * plays, the recording is dropped and the recorder removes itself.
 */
#include "devtools/replay/frame_recorder_mono.h"

#include "devtools/replay/replay_player_mono.h"
#include "devtools/replay/replay_utils.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/platform/app_info.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "morva/input/finger_input.h"

namespace Morva::Replay {

constexpr int FileNameLetters = 5;

bool FrameRecorderMono::EnableRecordingAtRuntime() {
    return Engine::Preferences::GetInt(EnableRecordingPreference) == 1;
}

bool FrameRecorderMono::RecordingEnabled() { return Engine::App::IsEditor() || EnableRecordingAtRuntime(); }

void FrameRecorderMono::OnLoad() {
    if (RecordingEnabled()) Init();
}

FrameRecorderMono& FrameRecorderMono::Init() {
    Engine::Log::Info("[Morva] FrameRecorderMono initialized");
    const Engine::Scene& scene = Engine::SceneManager::GetActiveScene();
    Engine::GameObject& host = Engine::GameObject::Create("[Morva] FrameRecorderMono " + scene.GetPath());
    Engine::DontDestroyOnLoad(host);
    FrameRecorderMono& recorder = host.AddComponent<FrameRecorderMono>();
    // Awake has to run inside AddComponent, since it creates the recording that is filled here.
    recorder.recording->randomState = RandomState::Of(Engine::Random().GetState());
    recorder.recording->scenePath = scene.GetPath();
    // Gives a scene load that comes before the first LateUpdate a real state to store.
    recorder.lastState = recorder.recording->randomState;
    return recorder;
}

void FrameRecorderMono::EnableRuntimeRecording(bool enable) {
    // A running recorder is left alone, but outside the editor SaveCurrentReplay then writes
    // nothing.
    if (!enable) {
        Engine::Preferences::SetInt(EnableRecordingPreference, 0);
        return;
    }
    if (Engine::FindObjectOfType<FrameRecorderMono>()) return;
    Engine::Preferences::SetInt(EnableRecordingPreference, 1);
    Init();
}

void FrameRecorderMono::Awake() {
    recording.emplace();
    // The listener captures this, so OnDestroy must remove it by the key kept here.
    sceneLoadedKey = Engine::SceneManager::Current().sceneLoaded.Add(
        [this](const Engine::Scene& scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void FrameRecorderMono::OnDestroy() { Engine::SceneManager::Current().sceneLoaded.Remove(sceneLoadedKey); }

void FrameRecorderMono::OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode) {
    // The test for a recording must come before Full, which dereferences it.
    if (mode != Engine::LoadSceneMode::Single || !recording || Full()) return;
    // The frame count is the index of the next frame: after 120 frames, numbered 0 to 119, the
    // event gets 120.
    recording->sceneChangeEvents.push_back({lastState, scene.GetPath(), static_cast<int>(recording->frames.size())});
}

void FrameRecorderMono::Update() {
    // A replay plays recorded fingers: recording them again would only copy the file.
    if (ReplayPlayerMono::ReplayPlaying) {
        // Emptied first, so a scene load or lost focus that still reaches this component records
        // and writes nothing.
        recording.reset();
        Engine::Destroy(GetGameObject());
        return;
    }
    if (!recording || Full()) return;
    const Input::FingerInput::State& fingers = Input::FingerInput::Data().fingerStates;
    recording->frames.push_back({Engine::Time::DeltaTime(), {fingers.fingerCurrentStates, fingers.fingerOldStates}});
}

bool FrameRecorderMono::Full() {
    // With 215,999 frames held one more is taken; at 216,000 both frames and scene loads are
    // refused.
    if (recording->frames.size() < ReplayConstants::MaxFrames) return false;
    if (!reportedFull) {
        Engine::Log::Warning("[Morva] The recording is full at {} frames; later frames are not recorded",
                             ReplayConstants::MaxFrames);
        reportedFull = true;
    }
    return true;
}

void FrameRecorderMono::LateUpdate() { lastState = RandomState::Of(Engine::Random().GetState()); }

void FrameRecorderMono::OnApplicationFocus(bool focused) {
    if (!focused) SaveCurrentReplay();
}

std::optional<std::filesystem::path> FrameRecorderMono::SaveCurrentReplay() {
    if (!RecordingEnabled() || !recording) return std::nullopt;
    const std::filesystem::path folder = ReplayUtils::ReplayPath();
    std::filesystem::create_directories(folder);
    ReplayUtils::MakeRoomForOne(folder);

    // The size is read at each save, so the file tells the screen as it was then, not when
    // recording began.
    recording->width = Engine::Screen::Width();
    recording->height = Engine::Screen::Height();
    const Engine::LocalTime now = Engine::LocalTime::Now();
    std::filesystem::path file;
    do {  // two saves in one minute could draw the same name, and the older file must stay
        file = folder / ReplayUtils::FileName(names.GenerateName(FileNameLetters, FileNameLetters), recording->width,
                                              recording->height, recording->scenePath, now);
    } while (std::filesystem::exists(file));
    Engine::Files::Replace(file, recording->ToJson());
    Engine::Log::Info("[Morva] Replay saved to {}", file.string());
    return file;
}

}  // namespace Morva::Replay
