// Records every frame's time and fingers, and writes all of it to a new replay file whenever the application loses
// focus.
#pragma once

#include "devtools/replay/random_name_generator.h"
#include "devtools/replay/recording.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"

namespace Morva::Replay {

class FrameRecorderMono : public Engine::Behaviour {
public:
    /// After the touch sampler, before anything of the game reads the fingers.
    static constexpr int UpdateOrder = -990;
    static constexpr std::string_view EnableRecordingPreference = "com.viviradode.enablerecordingatruntime";

    /// The preference; an absent one reads as off.
    static bool EnableRecordingAtRuntime();
    /// Always in the editor; elsewhere by the preference.
    static bool RecordingEnabled();

    /// Start-up hook, before the first scene: starts recording when it is enabled.
    static void OnLoad();
    /// Starts a recorder that outlives scene changes, and returns it.
    static FrameRecorderMono& Init();
    /// Off writes the preference 0. On writes 1 and starts a recorder, unless one runs.
    static void EnableRuntimeRecording(bool enable);

    /// Writes everything recorded so far to a new file, when recording is enabled. Returns the file, or nothing.
    std::optional<std::filesystem::path> SaveCurrentReplay();

    /// Empty once a replay has made the recorder stop.
    const std::optional<Recording>& GetRecording() const { return recording; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    void OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode);
    /// At the most frames that a replay file may hold; says so once.
    bool Full();

    std::optional<Recording> recording;
    RandomState lastState;  // at the end of the last frame
    RandomNameGenerator names;
    int sceneLoadedKey = 0;
    bool reportedFull = false;
};

}  // namespace Morva::Replay
