// Plays a recording back: its frame times, its random state and its fingers, in place of the devices.
#pragma once

#include "devtools/replay/recording.h"
#include "engine/scene/behaviour.h"

namespace Morva::ReplayInput {
class ReplayInputModule;
}

namespace Morva::Replay {

class ReplayPlayerMono : public Engine::Behaviour {
public:
    /// After the touch sampler, so that the recorded fingers replace what it found before the game reads them.
    static constexpr int UpdateOrder = -990;
    static constexpr int MinTargetFrameRate = 30;

    /// From enabling the player to its last frame.
    static inline bool ReplayPlaying = false;
    /// Set by the program for a run without a window: it ends with its replay.
    static inline bool QuitWhenFinished = false;

    /// The rate at which the recording's middle frame time ran, and at least 30.
    static int TargetFrameRateFor(std::span<const Frame> frames);

    /// Takes over time, chance and input. The recording has at least one frame.
    void Setup(Recording recording);
    /// Goes on from the start of a recorded scene change, with the random state recorded there.
    void SkipToScene(int sceneChangeEventIdx);

    int FrameCounter() const { return frameCounter; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SwapInputModule();
    void RestoreDevices();

    int frameCounter = 0;
    Recording recording;
    ReplayInput::ReplayInputModule* replayInputModule = nullptr;  // owned by the event system
};

}  // namespace Morva::Replay
