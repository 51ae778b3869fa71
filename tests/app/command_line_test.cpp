/*
 * Runs the game as a separate process and judges it by its exit status, its output and the files
 * it leaves. One test gives it flags that it must refuse, the other a good headless run. Temporary
 * folders hold the data of both.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/files.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace Cordon {
namespace {

using Testing::GameProgram;
using testing::HasSubstr;

TEST(CommandLine, RefusesWhatItCannotUseInOneLineWithStatusTwo) {
    const Testing::TempFolder data;
    const auto pipe = data.Path() / "pipe", link = data.Path() / "link.png", folder = data.Path() / "folder";
    // Opening a pipe for writing blocks while nobody reads it, so the program has to look at the
    // kind of file first.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory_symlink(data.Path(), link);
    std::filesystem::create_directory(folder);
    const struct {
        std::vector<std::string> flags;
        std::string says;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--size", "0x5"}, "0x5"},
        {{"--size", "wide"}, "wide"},
        {{"--frames", "-3"}, "--frames"},
        {{"--seed", "many"}, "--seed"},
        {{"--scene", "Level99Scene", "--headless"}, "Level99Scene"},
        // An empty value is not the flag left out.
        {{"--seed", ""}, "--seed"},
        {{"--replay", ""}, "--replay"},
        {{"--screenshot", "", "--headless"}, "--screenshot"},
        {{"--scene", ""}, "--scene"},
        {{"--data-dir", ""}, "--data-dir"},
        // A picture may take the place of a regular file only, and makes no folders.
        {{"--screenshot", pipe.string(), "--headless"}, pipe.string()},
        {{"--screenshot", link.string(), "--headless"}, link.string()},
        {{"--screenshot", folder.string(), "--headless"}, folder.string()},
        {{"--screenshot", (data.Path() / "missing/shot.png").string(), "--headless"}, "missing"},
    };
    for (const auto& [flags, says] : cases) {
        std::string output;
        Testing::ProcessOptions options{.arguments = flags};
        // The common flags go first, so a case's own --data-dir comes after the valid one. Two
        // frames keep the run short if a bad flag is accepted.
        options.arguments.insert(options.arguments.begin(), {"--data-dir", data.Path().string(), "--frames", "2"});
        EXPECT_EQ(Testing::Run(GameProgram(), options, output), 2) << output;
        EXPECT_THAT(output, HasSubstr(says)) << testing::PrintToString(flags);
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
    // A refusal must also leave the disk as it was.
    EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "missing"));
}

TEST(CommandLine, BootsHeadlessFromAnyFolderIntoTheFirstLevel) {
    const Testing::TempFolder data, elsewhere;
    // The flag gives the bare name, so the picture has to land in the working folder.
    const auto picture = elsewhere.Write("shot.png", "an older picture");
    std::string output;
    const int status = Testing::Run(
        GameProgram(),
        {.arguments = {"--headless", "--frames", "90", "--data-dir", data.Path().string(), "--screenshot", "shot.png"},
         .workingFolder = elsewhere.Path()},
        output);
    EXPECT_EQ(status, 0) << output;
    // A PNG begins with one byte that is not text and then these letters. The older text would
    // give "n o" here, so a match proves that it was replaced.
    EXPECT_EQ(Engine::Files::ReadAll(picture).substr(1, 3), "PNG");
    EXPECT_THAT(output, HasSubstr("Level Started: Level No: 1, Scene: Level01Scene"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Vexel/user_data.json"));
}

}  // namespace
}  // namespace Cordon
