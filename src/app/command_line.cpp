/*
 * Turns the program's arguments into a CommandLine, or prints help or an error and returns an exit
 * status. ParseCommandLine binds the flags to fields and locals, lets CLI11 parse them, and only
 * then touches files: it checks the screenshot path and loads a replay through StartReplay.
 * ParseSize and NonEmpty run during the parse, so what they reject is reported as bad usage before
 * any file is opened.
 */
#include "app/command_line.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "devtools/replay/recording.h"
#include "engine/base/files.h"

namespace Cordon {
namespace {

// Both limits are inclusive and hold for width and height separately: 64x8192 passes, 32x720 does
// not.
constexpr int MinSide = 64;  // pixels
constexpr int MaxSide = 8192;

// Accepts exactly two whole numbers joined by a small x. For "1280x720" the first read stops at
// the x and the second must reach the end, so "1280x720p" fails.
Engine::Vec2i ParseSize(const std::string& text) {
    Engine::Vec2i size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // With "1280" the first read stops at the end of the text; looking there is allowed, because a
    // std::string ends in a null character, which is not an x.
    const bool wellFormed = *cross == 'x' && std::from_chars(cross + 1, end, size.y).ptr == end;
    if (!wellFormed || std::min(size.x, size.y) < MinSide || std::max(size.x, size.y) > MaxSide) {
        // A kind of CLI::ParseError, so the handler around the parse turns it into a message and
        // BadUsage.
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}; found \"{}\"", MinSide, MaxSide, text));
    }
    return size;
}

/// Starts the run in the recording's scene, at the size it was recorded at.
void StartReplay(CommandLine& line, const std::string& file) {
    // Parsed before any field is set: if this throws, the command line keeps what the flags gave
    // it.
    const Morva::Replay::Recording recording = Morva::Replay::ReadRecordingFile(file);
    line.replay = Engine::Files::ReadAll(file, Morva::Replay::ReplayConstants::MaxFileBytes);
    line.options.firstScene = recording.scenePath;
    line.options.size = {recording.width, recording.height};
}

/// An empty value is no value, and never the same as leaving the flag out.
const CLI::Validator NonEmpty(
    [](const std::string& value) {
        // To CLI11 an empty result means accepted; any other text is the error message.
        return value.empty() ? std::string("needs a value, not an empty text") : std::string();
    },
    "");

}  // namespace

std::variant<CommandLine, ExitStatus> ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    Engine::ApplicationOptions& options = line.options;
    // Set before the flags are bound, so it stands when neither --scene nor --replay is given.
    options.firstScene = "Preload";
    std::string dataFolder;
    std::string replayFile;

    CLI::App flags("Cordon: hold a quarantined town against waves of infected.", "cordon");
    flags
        .add_option("--data-dir", dataFolder,
                    "Where saves, preferences, the log and recordings are kept (default: the XDG data folder)")
        ->type_name("DIR")
        ->check(NonEmpty);
    flags.add_flag("--editor", options.details.isEditor,
                   "Behave as in the editor: gizmos, simulated ads, readable saves, every run recorded");
    // Taken as text and converted in the callback, because WxH needs ParseSize. The pointer is
    // kept for the exclusion further down.
    CLI::Option* size = flags.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Screen size (default: 1280x720)");
    size->type_name("WxH");
    CLI::Option* scene = flags.add_option("--scene", options.firstScene, "First scene (default: Preload)")
                             ->type_name("NAME")
                             ->check(NonEmpty);
    flags.add_option("--seed", options.seed, "Start state of the random generator")->type_name("N")->check(NonEmpty);
    flags.add_flag("--headless", options.headless, "No window and no sound; frames of 1/60 s as fast as they compute");
    // Negative counts are refused, 0 is allowed. Without the flag the optional stays empty, which
    // differs from 0.
    flags.add_option("--frames", line.frames, "Quit after N frames")
        ->type_name("N")
        ->check(CLI::Range(int64_t{0}, INT64_MAX).description(""));
    flags
        .add_option("--screenshot", line.screenshotFile,
                    "Write the last frame as PNG, to a new file or in place of a file, in a folder that exists; works "
                    "headless")
        ->type_name("FILE")
        ->check(NonEmpty);

    // Excludes --scene and --size because the recording supplies both, and StartReplay would
    // overwrite them.
    CLI::Option* replay = flags
                              .add_option("--replay", replayFile,
                                          "Play a recording in its scene, at its size; a headless run ends with it")
                              ->type_name("FILE")
                              ->check(NonEmpty)
                              ->excludes(scene)
                              ->excludes(size);
    // Given without --replay, this flag is a usage error.
    flags.add_flag("--show-touches", line.showTouches, "Show the fingers of the replay")->needs(replay);

    try {
        flags.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help also arrives as an exception, and one derived from ParseError, so it has to be
        // caught first; otherwise asking for help would end as BadUsage.
        fmt::print("{}", flags.help());
        return Success;
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "cordon: {} (see --help)\n", error.what());
        return BadUsage;
    }
    // An empty text here can only mean that the flag was left out, since NonEmpty refuses an empty
    // value.
    options.details.dataFolder = dataFolder;
    // A second handler, for failures with the files rather than the flags: the message carries no
    // hint at --help, but the status is the same.
    try {
        // Before the run, so that a path it cannot write is not found only at its end.
        if (!line.screenshotFile.empty()) Engine::Files::CheckReplaceable(line.screenshotFile);
        if (!replayFile.empty()) StartReplay(line, replayFile);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cordon: {}\n", error.what());
        return BadUsage;
    }
    return line;
}

}  // namespace Cordon
