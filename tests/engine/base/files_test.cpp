/*
 * Runs the file functions on real temporary folders and checks both the content they leave and the
 * errors they throw. Failures must name the path concerned and leave existing files as they were.
 */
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
    // The long content comes first, so a Replace that did not truncate would leave its tail behind
    // "short". Its zero bytes would cut off anything treated as a C string.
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
    // The target is a folder with a file in it, so the replacement fails. Its aside file would lie
    // beside the target, where the earlier leftover was, and must be gone after the failure too.
    EXPECT_THROW(Replace(inner.parent_path(), "content"), std::system_error);
    EXPECT_EQ(ReadAll(inner), "kept");
    EXPECT_FALSE(std::filesystem::exists(aside));
}

TEST(Files, ReadingAnythingButARegularFileFailsWithItsPath) {
    const Testing::TempFolder folder;
    // Opening a pipe for reading normally waits for a writer; none exists here, so a reader that
    // just opened it would hang the test.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    for (const auto& path : {folder.Path() / "missing", folder.Path() / "pipe", folder.Path()}) {
        EXPECT_THAT([&] { ReadAll(path); },
                    testing::ThrowsMessage<std::system_error>(testing::HasSubstr(path.string())));
    }
}

TEST(Files, AGivenPathReplacesARegularFileOnlyAndMakesNoFolder) {
    const Testing::TempFolder folder;
    const auto file = folder.Write("file", "old"), pipe = folder.Path() / "pipe", link = folder.Path() / "link";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(file, link);
    for (const auto& path : {pipe, link, folder.Path(), folder.Path() / "missing/file", file / "inside"}) {
        EXPECT_THAT([&] { ReplaceRegularFile(path, "new"); },
                    testing::ThrowsMessage<std::system_error>(testing::HasSubstr(path.parent_path().string())));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
    // The link points at this file, so the old content also shows that the write did not go
    // through the link.
    EXPECT_EQ(ReadAll(file), "old");
    ReplaceRegularFile(file, "new");
    ReplaceRegularFile(folder.Path() / "other", "other");
    EXPECT_EQ(ReadAll(file), "new");
    EXPECT_EQ(ReadAll(folder.Path() / "other"), "other");
}

TEST(Files, ReadingAFileOverItsBoundFailsBeforeItReadsIt) {
    const Testing::TempFolder folder;
    const auto file = folder.Write("file", std::string(100, 'x'));
    // The bound is inclusive: 100 bytes pass at 100 and fail at 99.
    EXPECT_EQ(ReadAll(file, 100).size(), 100u);
    EXPECT_THAT([&] { ReadAll(file, 99); },
                testing::Throws<std::system_error>(testing::AllOf(
                    testing::Property(&std::system_error::code, std::make_error_code(std::errc::file_too_large)),
                    testing::Property(&std::system_error::what, testing::HasSubstr(file.string())))));
    // A bound of its own for every reader: a file this large is no data of ours.
    std::filesystem::resize_file(file, MaxDataFileBytes + 1);
    EXPECT_THROW(ReadAll(file), std::system_error);
}

}  // namespace
}  // namespace Engine::Files
