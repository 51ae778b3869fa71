// The program with a replay file: a bad one is refused before start-up, and a good one draws the same picture twice.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "devtools/replay/recording.h"
#include "engine/base/files.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string errors;  // and what it printed
};

/// The program, headless, in a data folder of its own.
Ran Cordon(const TempFolder& folder, std::vector<std::string> arguments) {
    // The data folder is a subfolder, so a replay file placed beside it by a test is not among the
    // program's own data.
    arguments.insert(arguments.end(), {"--headless", "--data-dir", (folder.Path() / "data").string()});
    Ran ran;
    // Run returns the exit status and fills errors through the reference.
    ran.status = Testing::Run(Testing::GameProgram(), {.arguments = std::move(arguments)}, ran.errors);
    return ran;
}

// The smallest frame the tests play: a sixtieth of a second with no finger on the screen.
constexpr std::string_view OneFrame =
    R"({"deltaTime": 0.016666668, "state": {"fingerCurrentStates": [], "fingerOldStates": []}})";

// size is a JSON fragment holding both width and height, and frames is the inside of the array, so
// a case can spoil one part and keep the others valid. Doubled braces are fmt's way to write a
// single one.
std::string RecordingWith(std::string_view size, std::string_view scene, std::string_view frames) {
    return fmt::format(R"({{{}, "scenePath": "{}", "randomState": {{"s0": 1, "s1": 2, "s2": 3, "s3": 4}},
                           "frames": [{}], "sceneChangeEvents": []}})",
                       size, scene, frames);
}

std::string TooManyFrames() {
    std::string frames(OneFrame);
    // frames already holds one entry and the loop adds MaxFrames more, which gives one above the
    // limit: the 216001 that the refusal must name.
    for (size_t count = 1; count <= Morva::Replay::ReplayConstants::MaxFrames; ++count)
        fmt::format_to(std::back_inserter(frames), ",{}", OneFrame);
    return frames;
}

TEST(ReplayCommandLine, RefusesAFileThatCannotBePlayedWithOneLineAndStatusTwo) {
    const std::string size = R"("width": 1280, "height": 720)";
    const std::string good = RecordingWith(size, "scenes/Level01Scene", OneFrame);
    // Each case differs from a playable recording in one respect, and says is a piece of the
    // message that must name it.
    const struct {
        const char* problem;
        std::optional<std::string> text;  // none: no file at all
        std::string_view says;
        uintmax_t grownTo = 0;  // bytes, by zeros at its end
    } cases[] = {
        {"missing", std::nullopt, "No such file"},
        {"not JSON", "{\"width\": 12", "replay.replay"},
        {"not a recording", R"({"width": "wide"})", "width"},
        {"no frames", RecordingWith(size, "scenes/Level01Scene", ""), "no frames"},
        {"no size", RecordingWith(R"("width": 0, "height": 720)", "scenes/Level01Scene", OneFrame), "0x720"},
        {"absurd size", RecordingWith(R"("width": 1280, "height": 900000)", "scenes/Level01Scene", OneFrame), "900000"},
        {"negative time", RecordingWith(size, "scenes/Level01Scene", R"({"deltaTime": -0.01})"), "frame 0"},
        {"endless time", RecordingWith(size, "scenes/Level01Scene", R"({"deltaTime": 1e30})"), "frame 0"},
        {"unknown scene", RecordingWith(size, "scenes/Level99Scene", OneFrame), "Level99Scene"},
        {"too many frames", RecordingWith(size, "scenes/Level01Scene", TooManyFrames()), "216001 frames"},
        {"too large", good, "too large", Morva::Replay::ReplayConstants::MaxFileBytes + 1},
    };
    for (const auto& [problem, text, says, grownTo] : cases) {
        TempFolder folder;
        if (text) folder.Write("replay.replay", *text);
        // The text before the added zeros is the good recording, one byte over the limit in total,
        // so the message must come from the size and not from the content.
        if (grownTo) fs::resize_file(folder.Path() / "replay.replay", grownTo);
        const Ran run = Cordon(folder, {"--replay", (folder.Path() / "replay.replay").string()});
        EXPECT_EQ(run.status, 2) << problem << ": " << run.errors;
        EXPECT_THAT(run.errors, testing::HasSubstr(says)) << problem;
        // One newline means one line of output, so neither start-up messages nor a second error
        // may join it.
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << problem << ": " << run.errors;
    }
    // The good one of the same form plays, to its end.
    TempFolder folder;
    // Shows that the shared form is playable, so the refusals above come from what each case
    // changed.
    folder.Write("replay.replay", good);
    EXPECT_EQ(Cordon(folder, {"--replay", (folder.Path() / "replay.replay").string()}).status, 0);
}

TEST(ReplayCommandLine, DrawsTheSamePictureEachTimeAtTheRecordedSize) {
    TempFolder recorded;
    // The run needs --editor to leave a replay file, as a device records only when its preference
    // says so. The size given here is not repeated for the replays, which must take it from the
    // file.
    const Ran recording =
        Cordon(recorded, {"--editor", "--scene", "Level01Scene", "--size", "960x640", "--frames", "90"});
    ASSERT_EQ(recording.status, 0) << recording.errors;
    const std::vector<fs::path> files(fs::directory_iterator(recorded.Path() / "data/Library/Morva/Replays"), {});
    ASSERT_THAT(files, testing::SizeIs(1));

    std::vector<std::string> pictures;
    // Each replay has a fresh data folder, so nothing saved by the first can influence the second.
    for (int run = 0; run < 2; ++run) {
        TempFolder folder;
        const fs::path picture = folder.Path() / "last.png";
        const Ran replayed = Cordon(folder, {"--replay", files[0].string(), "--screenshot", picture.string()});
        ASSERT_EQ(replayed.status, 0) << replayed.errors;
        pictures.push_back(Files::ReadAll(picture));
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    // A PNG's header holds its width and height.
    ASSERT_GT(pictures[0].size(), 24u);
    // The 8 bytes of signature, 4 of chunk length and 4 of chunk type put the width at offset 16.
    // Both numbers are big-endian: 0x03c0 is 960 and 0x0280 is 640. The length 8 is passed because
    // the text contains zero bytes, at which a plain literal would end.
    EXPECT_EQ(pictures[0].substr(16, 8), std::string("\0\0\x03\xc0\0\0\x02\x80", 8));
}

}  // namespace
}  // namespace Testing
