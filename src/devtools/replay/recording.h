// What a replay file holds: the frame times and fingers of a run, and the random state where it began.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/base/random.h"
#include "morva/input/finger_manager_mono.h"

namespace Morva::Replay {

namespace ReplayConstants {
inline constexpr std::string_view ReplayExtension = ".replay";
inline constexpr int MaxNumberOfReplays = 64;  // files in the folder after a save
/// An hour at 60 frames a second: a recording stops growing there, and a file of more frames is no replay.
inline constexpr size_t MaxFrames = 216'000;
/// What a file of that many frames may take at 2 KiB a frame, some twice as much as with two fingers held all along.
/// A larger file is refused before it is read.
inline constexpr uintmax_t MaxFileBytes = MaxFrames * 2048;
}  // namespace ReplayConstants

/// The engine generator's four words, signed as the file holds them.
struct RandomState {
    int32_t s0 = 0;
    int32_t s1 = 0;
    int32_t s2 = 0;
    int32_t s3 = 0;
    ENGINE_FIELDS(RandomState, s0, s1, s2, s3)

    static RandomState Of(const Engine::RandomGenerator::State& words);
    Engine::RandomGenerator::State Words() const;
    bool operator==(const RandomState&) const = default;
};

namespace RandomStateExtensions {
/// "s0,s1,s2,s3".
std::string MorToString(const RandomState& state);
}  // namespace RandomStateExtensions

struct Frame {
    float deltaTime = 0;  // scaled seconds
    Input::FingerManagerMono::State state;
    ENGINE_FIELDS(Frame, deltaTime, state)
};

/// One load in single mode; additive loads are not recorded.
struct SceneChangeEvent {
    RandomState randomState;  // at the end of the last frame before the load
    std::string newScenePath;
    int frameIndex = 0;  // of the first frame recorded after the load
    ENGINE_FIELDS(SceneChangeEvent, randomState, newScenePath, frameIndex)
};

struct Recording {
    static constexpr size_t InitialFrameCapacity = 1024;

    Recording() { frames.reserve(InitialFrameCapacity); }

    int width = 0;  // screen pixels when the file was written
    int height = 0;
    std::string scenePath;
    RandomState randomState;
    std::vector<Frame> frames;
    std::vector<SceneChangeEvent> sceneChangeEvents;
    ENGINE_FIELDS(Recording, width, height, scenePath, randomState, frames, sceneChangeEvents)

    /// Compact JSON, keys in field order.
    std::string ToJson();
};

/// A replay file that cannot be played: the message says what is wrong with it.
class ReplayFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Checks what a player relies on: at least one frame, a size that a screen can have, and frame times that a clock can
/// run. Throws ReplayFileError.
Recording ParseRecording(std::string_view text);
Recording ReadRecordingFile(const std::filesystem::path& file);

}  // namespace Morva::Replay
