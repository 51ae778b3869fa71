/*
 * Drives the game from a recording, one recorded frame for each frame of the game. Setup applies
 * the delta time of frame 0; from then on Update feeds the fingers of the current frame, and
 * LateUpdate raises the counter and sets the delta time of the frame to come. replayInputModule is
 * non-null only while the replay holds the input, which is how taking over and giving back stay
 * paired.
 */
#include "devtools/replay/replay_player_mono.h"

#include <algorithm>
#include <cmath>

#include "devtools/replay/replay_input_module.h"
#include "engine/base/log.h"
#include "engine/input/input_queue.h"
#include "engine/platform/app_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "morva/input/finger_input.h"

namespace Morva::Replay {

int ReplayPlayerMono::TargetFrameRateFor(std::span<const Frame> frames) {
    if (frames.empty()) return MinTargetFrameRate;
    std::vector<float> times;
    for (const Frame& frame : frames) times.push_back(frame.deltaTime);
    // The median keeps a single hitch from lowering the rate: 0.016, 0.017 and 0.1 give 0.017, and
    // 1 / 0.017 = 58.8 becomes 59. An even count takes the longer of the two middle times.
    std::ranges::sort(times);
    // nearbyint rounds halves to even.
    const int median = static_cast<int>(std::nearbyint(1.0 / times[times.size() / 2]));
    return std::max(MinTargetFrameRate, median);
}

void ReplayPlayerMono::OnEnable() { ReplayPlaying = true; }

void ReplayPlayerMono::OnDisable() {
    ReplayPlaying = false;
    RestoreDevices();
}

void ReplayPlayerMono::Setup(Recording played) {
    Engine::DontDestroyOnLoad(GetGameObject());
    recording = std::move(played);
    frameCounter = 0;
    SwapInputModule();
    Engine::Time::SetCaptureDeltaTime(recording.frames.at(0).deltaTime);
    Engine::Log::Info("[ReplayPlayerMono] Set random state {}",
                      RandomStateExtensions::MorToString(recording.randomState));
    Engine::Random().SetState(recording.randomState.Words());
    Engine::Time::SetTargetFrameRate(TargetFrameRateFor(recording.frames));
}

/// Real touches, clicks and keys would take the game away from the recording.
void ReplayPlayerMono::SwapInputModule() {
    // Update calls this on each replayed frame, so a module already in place must stay. After a
    // disable the pointer is null, and the next Update takes the input over again.
    if (replayInputModule) return;
    auto module = std::make_unique<ReplayInput::ReplayInputModule>();
    replayInputModule = module.get();
    Engine::EventSystem::SetInputModule(std::move(module));
    Engine::InputQueue::Current().SetBlocked(true);
}

void ReplayPlayerMono::RestoreDevices() {
    // Disabling a player that never took the input must not touch the module or the queue.
    if (!replayInputModule) return;
    replayInputModule = nullptr;
    Engine::EventSystem::SetInputModule(nullptr);
    Engine::InputQueue::Current().SetBlocked(false);
}

void ReplayPlayerMono::Update() {
    if (frameCounter >= static_cast<int>(recording.frames.size())) return;
    SwapInputModule();
    // Replaced before the loop, which reads the fingers back through FingerInput and passes them
    // to the module.
    Input::FingerInput::Data().fingerStates = recording.frames[frameCounter].state;
    for (int index = 0; index < Input::FingerInput::Count(true); ++index) {
        const Input::Finger finger = Input::FingerInput::GetByIdx(index, true);
        replayInputModule->ClickAt(finger.id, finger.pos, finger.down, finger.downThisFrame);
    }
}

void ReplayPlayerMono::LateUpdate() {
    // Raised first, as the delta time set here is for the next frame. With 3 frames the counter
    // goes to 1, 2 and 3, and the third call ends the replay.
    ++frameCounter;
    if (frameCounter < static_cast<int>(recording.frames.size())) {
        Engine::Time::SetCaptureDeltaTime(recording.frames[frameCounter].deltaTime);
        return;
    }
    Engine::Log::Info("Recording Finished");
    // Deactivating the object brings on OnDisable, which clears ReplayPlaying and gives the
    // devices back.
    GetGameObject().SetActive(false);
    if (QuitWhenFinished) Engine::App::Quit();
}

void ReplayPlayerMono::SkipToScene(int sceneChangeEventIdx) {
    // An index outside the recorded scene changes throws here, before any state has changed.
    const SceneChangeEvent& event = recording.sceneChangeEvents.at(sceneChangeEventIdx);
    frameCounter = event.frameIndex;
    Engine::Time::SetCaptureDeltaTime(recording.frames.at(frameCounter).deltaTime);
    Engine::Random().SetState(event.randomState.Words());
    Engine::Log::Info("[ReplayPlayerMono] SkipToScene {}", event.newScenePath);
    Engine::SceneManager::LoadScene(event.newScenePath);
}

}  // namespace Morva::Replay
