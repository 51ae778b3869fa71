/*
 * Converts recordings to and from JSON and refuses those that a player could not run. Reading goes
 * from file to text to fields to checks, and failures to read, parse or pass a check all leave as
 * ReplayFileError, so a caller has one type to catch.
 */
#include "devtools/replay/recording.h"

#include <bit>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/reflect/json.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type_of.h"

namespace Morva::Replay {
namespace {

constexpr int MaxSide = 8192;          // pixels; no screen is larger
constexpr float MaxFrameTime = 10.0f;  // seconds; a frame longer than this was a debugger, not a game

void Check(bool holds, std::string_view problem) {
    if (!holds) throw ReplayFileError(std::string(problem));
}

// The first broken rule throws, so the message names one problem even when there are several.
void CheckPlayable(const Recording& recording) {
    // A side of 8192 passes; 0 or 8193 does not.
    Check(recording.width > 0 && recording.height > 0 && recording.width <= MaxSide && recording.height <= MaxSide,
          fmt::format("its screen size {}x{} is not one a screen can have", recording.width, recording.height));
    Check(!recording.frames.empty(), "it holds no frames");
    Check(recording.frames.size() <= ReplayConstants::MaxFrames,
          fmt::format("it holds {} frames, more than the {} that a recording can have", recording.frames.size(),
                      ReplayConstants::MaxFrames));
    Check(!recording.scenePath.empty(), "it names no scene");
    for (size_t index = 0; index < recording.frames.size(); ++index) {
        const float time = recording.frames[index].deltaTime;
        // Refuses zero, negative and infinite times as well as NaN; exactly 10 seconds still
        // passes.
        Check(std::isfinite(time) && time > 0 && time <= MaxFrameTime,
              fmt::format("frame {} lasts {} s, which a clock cannot run", index, time));
    }
}

}  // namespace

// Keeps the bits and changes only the sign reading: the word 4294967295 is stored as -1, and Words
// turns it back, so no state is lost on the way through a file.
RandomState RandomState::Of(const Engine::RandomGenerator::State& words) {
    return {std::bit_cast<int32_t>(words[0]), std::bit_cast<int32_t>(words[1]), std::bit_cast<int32_t>(words[2]),
            std::bit_cast<int32_t>(words[3])};
}

Engine::RandomGenerator::State RandomState::Words() const {
    return {std::bit_cast<uint32_t>(s0), std::bit_cast<uint32_t>(s1), std::bit_cast<uint32_t>(s2),
            std::bit_cast<uint32_t>(s3)};
}

std::string RandomStateExtensions::MorToString(const RandomState& state) {
    return fmt::format("{},{},{},{}", state.s0, state.s1, state.s2, state.s3);
}

std::string Recording::ToJson() { return Engine::Serialize(Engine::TypeOf<Recording>(), this).Dump(); }

Recording ParseRecording(std::string_view text) {
    Recording recording;
    try {
        Engine::Deserialize(Engine::TypeOf<Recording>(), &recording, Engine::Json::Parse(text), {.strict = true});
    } catch (const Engine::JsonError& error) {
        throw ReplayFileError(error.what());
    }
    // Well-formed JSON can still hold unplayable values, so the checks run on the filled recording
    // before it is handed out.
    CheckPlayable(recording);
    return recording;
}

Recording ReadRecordingFile(const std::filesystem::path& file) {
    std::string text;
    try {
        // The limit bounds how much is read into memory, before the frame count can be known.
        text = Engine::Files::ReadAll(file, ReplayConstants::MaxFileBytes);
    } catch (const std::system_error& error) {
        throw ReplayFileError(error.what());
    }
    try {
        return ParseRecording(text);
    } catch (const ReplayFileError& error) {
        // Thrown again with the path in front, which ParseRecording does not know.
        throw ReplayFileError(fmt::format("{} is no replay that can be played: {}", file.string(), error.what()));
    }
}

}  // namespace Morva::Replay
