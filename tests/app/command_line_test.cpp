#include <gmock/gmock.h>

#include "support/process.h"
#include "support/temp_folder.h"

namespace Cordon {
namespace {

using Testing::GameProgram;
using testing::HasSubstr;

TEST(CommandLine, RefusesWhatItCannotUseInOneLineWithStatusTwo) {
    const Testing::TempFolder data;
    const struct {
        std::vector<std::string> flags;
        std::string says;
    } cases[] = {
        {{"--bogus"}, "--bogus"},       {{"--size", "0x5"}, "0x5"},
        {{"--size", "wide"}, "wide"},   {{"--frames", "-3"}, "--frames"},
        {{"--seed", "many"}, "--seed"}, {{"--scene", "Level99Scene", "--headless"}, "Level99Scene"},
    };
    for (const auto& [flags, says] : cases) {
        std::string output;
        Testing::ProcessOptions options{.arguments = flags};
        options.arguments.insert(options.arguments.end(), {"--data-dir", data.Path().string(), "--frames", "2"});
        EXPECT_EQ(Testing::Run(GameProgram(), options, output), 2) << output;
        EXPECT_THAT(output, HasSubstr(says));
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
}

TEST(CommandLine, BootsHeadlessFromAnyFolderIntoTheFirstLevel) {
    const Testing::TempFolder data, elsewhere;
    std::string output;
    const int status = Testing::Run(GameProgram(),
                                    {.arguments = {"--headless", "--frames", "90", "--data-dir", data.Path().string()},
                                     .workingFolder = elsewhere.Path()},
                                    output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("Level Started: Level No: 1, Scene: Level01Scene"));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Vexel/user_data.json"));
}

}  // namespace
}  // namespace Cordon
