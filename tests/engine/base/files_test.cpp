#include "engine/base/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace Engine::Files {
namespace {

TEST(Files, WritingCreatesFoldersAndKeepsEveryByte) {
    const Testing::TempFolder folder;
    const std::string large(40'000, '\0');
    const auto replaced = folder.Path() / "a/b/save", appended = folder.Path() / "c/log";
    for (const std::string& content : {large, std::string("short")}) {
        Replace(replaced, content);
        Append(appended, content);
    }
    EXPECT_EQ(ReadAll(replaced), "short");
    EXPECT_EQ(ReadAll(appended), large + "short");
}

TEST(Files, ReplaceLeavesNothingAsideAfterACrashOrAFailure) {
    const Testing::TempFolder folder;
    const auto aside = folder.Write(".writing", "half a file");
    ASSERT_TRUE(IsLeftAside(aside));
    Replace(folder.Path() / "save", "whole");
    EXPECT_EQ(ReadAll(folder.Path() / "save"), "whole");

    const auto inner = folder.Write("taken/inner", "kept");
    EXPECT_THROW(Replace(inner.parent_path(), "content"), std::system_error);
    EXPECT_EQ(ReadAll(inner), "kept");
    EXPECT_FALSE(std::filesystem::exists(aside));
}

TEST(Files, ReadingAnythingButARegularFileFailsWithItsPath) {
    const Testing::TempFolder folder;
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    for (const auto& path : {folder.Path() / "missing", folder.Path() / "pipe", folder.Path()}) {
        EXPECT_THAT([&] { ReadAll(path); },
                    testing::ThrowsMessage<std::system_error>(testing::HasSubstr(path.string())));
    }
}

}  // namespace
}  // namespace Engine::Files
