/*
 * Runs a booted game application, writes through Log, and reads the file back to see what reached
 * the disk. Entries cuts the raw text at its headers, so tests can compare type, counter and text
 * instead of whole lines with their changing times. Counters start at 0 with a session and rise by
 * one, which lets a test find where a run begins and notice lost or doubled lines. Truncation is
 * tried directly with small limits and again through a real start with the full ones. The last
 * test runs the game as a separate process, because its file size limit must not apply to the test
 * program.
 */
#include "devtools/devui/logger.h"

#include <ranges>
#include <regex>
#include <set>
#include <thread>

#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "support/game_app.h"
#include "support/process.h"

using namespace Engine;
namespace Logger = Morva::DevelopmentUI::Logger;
namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string type;
    int64_t counter;
    std::string text;  // message and trace
};

/// Text that does not begin an entry belongs to the one before; with two entries on one line, the counters show it.
std::vector<Entry> Entries(const std::string& file) {
    // Group 1 is the type and group 2 the counter; the time is matched but not captured. "[Log
    // 29/12-14:58:09 7]: plain\n" gives type Log, counter 7 and, as the remainder, the text
    // "plain\n".
    static const std::regex head(R"(\[(\w+) \d\d/\d\d-\d\d:\d\d:\d\d (\d+)\]: )");
    std::vector<Entry> entries;
    std::smatch match;
    std::string rest = file;
    while (std::regex_search(rest, match, head)) {
        if (entries.empty()) {
            EXPECT_EQ(match.position(0), 0) << "text before the first entry";
        } else {
            // The position of this header is also the length of the text before it, and that text
            // belongs to the entry pushed last.
            entries.back().text = rest.substr(0, match.position(0));
        }
        entries.push_back({match[1], std::stoll(match[2]), {}});
        // The match holds iterators into rest, so its groups and position must be used before rest
        // is replaced here.
        rest = match.suffix();
    }
    // No header follows the last entry to close it, so it takes what is left.
    if (!entries.empty()) entries.back().text = rest;
    return entries;
}

std::string ReadLog() { return Logger::ReadFullLog(); }

TEST(Logger, WritesNumberedEntriesFromTheFirstOfEachRun) {
    Testing::GameApp app;
    for (int run = 0; run < 2; ++run) {
        app.Boot();
        Log::Write(LogType::Warning, "caught", "in a test");
        const std::vector<Entry> entries = Entries(ReadLog());
        // The two session lines and the warning are the least a run can hold.
        ASSERT_GE(entries.size(), 3);
        // The file goes on from run to run.
        const auto first =
            std::find_if(entries.rbegin(), entries.rend(), [](const Entry& entry) { return entry.counter == 0; })
                .base() -
            1;
        // Here first is the last entry numbered 0, the start of the current run. base() of a
        // reverse iterator lies one past the element found, hence the minus 1. Older runs stay in
        // the file, so the second pass finds two zeros.
        EXPECT_EQ(std::ranges::count(entries, 0, &Entry::counter), run + 1);
        EXPECT_EQ(first->text, "[Logger] New Session Started\n");
        EXPECT_EQ((first + 1)->text, "------------------------\n");
        EXPECT_EQ(entries.back().type, "Warning");
        EXPECT_EQ(entries.back().text, "caught\nin a test\n") << "a trace ends its line";
        for (auto entry = first; entry != entries.end(); ++entry) EXPECT_EQ(entry->counter, entry - first);
    }
    EXPECT_EQ(Logger::FormatEntry(LogType::Log, "29/12-14:58:09", 7, "plain", ""), "[Log 29/12-14:58:09 7]: plain\n");
    // Init runs again inside a live session. If it hooked into the log a second time, "once" would
    // appear twice; if it began a new session, there would be a third entry numbered 0.
    Logger::Init();
    Log::Info("once");
    const std::vector<Entry> entries = Entries(ReadLog());
    EXPECT_EQ(std::ranges::count(entries, "once\n", &Entry::text), 1) << "a second start copies once";
    EXPECT_EQ(std::ranges::count(entries, 0, &Entry::counter), 2) << "and numbers on";
    EXPECT_EQ(entries.back().counter, entries.end()[-2].counter + 1);

    app.Shutdown();
    // With the folder gone, a late write would have to create it again, which the check below
    // would see.
    fs::remove_all(Logger::LogFolderPath());
    Log::Info("after the end");
    EXPECT_FALSE(fs::exists(Logger::LogFolderPath())) << "an application that has ended writes nothing";
}

TEST(Logger, CutsAFileThatReachedTheThresholdToItsEnd) {
    Testing::GameApp app;
    app.Boot();
    const fs::path file = app.DataFolder() / "cut.txt";
    // The sizes sit on both sides of the threshold of 64: 63 bytes stay whole and exactly 64 are
    // cut. From 100 bytes the last 32 remain, those at index 68 to 99.
    const struct {
        int size;
        bool cut;
    } cases[] = {{0, false}, {63, false}, {64, true}, {100, true}};
    for (const auto& [size, cut] : cases) {
        std::string text;
        // Running through the alphabet makes the tail differ from the head, so keeping the wrong
        // end would show.
        for (int i = 0; i < size; ++i) text += static_cast<char>('a' + i % 26);
        Files::Replace(file, text);
        app.log.Clear();
        Logger::TruncateLogFile(file, {.threshold = 64, .kept = 32});
        EXPECT_EQ(Files::ReadAll(file), cut ? text.substr(text.size() - 32) : text) << size;
        // The size is logged in whole kilobytes, so these files of at most 100 bytes all read 0
        // kb.
        EXPECT_EQ(app.log.Count(fmt::format("TruncateLogFile {} Log file size: 0 kb", cut ? "True" : "False")), 1);
    }
}

TEST(Logger, LeavesTheFileWholeWhenTheCutFails) {
    Testing::GameApp app;
    app.Boot();
    const fs::path file = app.DataFolder() / "whole.txt";
    Files::Replace(file, std::string(100, 'x'));
    // Where the replacement would be written aside.
    fs::create_directory(app.DataFolder() / ".writing");
    // 100 bytes are above the threshold, so the cut is really attempted and fails only on the
    // directory that occupies the temporary name.
    Logger::TruncateLogFile(file, {.threshold = 64, .kept = 32});
    EXPECT_EQ(Files::ReadAll(file), std::string(100, 'x'));
    EXPECT_THAT(app.log.Problems(), testing::ElementsAre(testing::StartsWith("Failed to truncate log file: ")));
    app.log.Clear();
}

TEST(Logger, CutsAtStartUpUnlessTheConsoleIsLoggedInOnADevice) {
    constexpr uintmax_t MiB = 1 << 20;
    const struct {
        bool loggedIn, editor;
        uintmax_t kept;
    } cases[] = {{false, false, 32 * MiB}, {true, false, 64 * MiB}, {true, true, 32 * MiB}};
    for (const auto& [loggedIn, editor, kept] : cases) {
        Testing::GameApp app;
        app.options.details.isEditor = editor;
        app.Boot();
        // Stored during the first run, to be found by the second start, which is the one that
        // decides about the cut.
        Preferences::SetInt("com.viviradode.devuiloggedin", loggedIn);
        // A copy: the next start sets the path anew. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const fs::path file = Logger::LogFilePath();
        app.Shutdown();
        // Growing the file fills it with zero bytes, which cannot be mistaken for a header in the
        // search below.
        fs::resize_file(file, 64 * MiB);  // exactly the threshold
        app.Boot();
        const std::string text = ReadLog();
        // The inner search finds the newest session's text, the outer one goes back from there to
        // the start of its header. That offset equals the number of old bytes left in front: 32
        // MiB after a cut, 64 MiB without one. The space in "[Log " matters, since without it
        // "[Logger]" itself would match.
        EXPECT_EQ(text.rfind("[Log ", text.rfind("[Logger] New Session Started")), kept) << loggedIn << editor;
        EXPECT_EQ(app.log.Count(fmt::format("TruncateLogFile True Log file size: {} kb", 64 * 1024)),
                  loggedIn && !editor ? 0 : 1);
    }
}

TEST(Logger, EntriesOfTwoThreadsStayWholeAndInCounterOrder) {
    Testing::GameApp app;
    app.Boot();
    constexpr int PerThread = 300;
    const auto write = [](char name) {
        for (int i = 0; i < PerThread; ++i) Log::Info("{} {}", name, i);
    };
    std::thread a(write, 'a'), b(write, 'b');
    a.join();
    b.join();
    const std::vector<Entry> entries = Entries(ReadLog());
    std::set<std::string> texts;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The application is fresh, so an entry's counter is also its index; a lost, repeated or
        // swapped entry breaks the equality.
        EXPECT_EQ(entries[i].counter, static_cast<int64_t>(i));
        texts.insert(entries[i].text);
    }
    for (const char name : {'a', 'b'}) {
        // Two entries mixed into each other would not leave the exact text, such as "a 0\n", in
        // the set.
        for (int i = 0; i < PerThread; ++i) EXPECT_TRUE(texts.contains(fmt::format("{} {}\n", name, i)));
    }
}

TEST(Logger, ReplacesALinkInPlaceOfTheFileAndNeverWritesThroughIt) {
    Testing::GameApp app;
    app.Boot();
    const Testing::TempFolder outside;
    // Whatever the link points at, inside the data folder or outside it, keeps what it held, or stays missing.
    const struct {
        fs::path target;
        bool exists;
    } cases[] = {{outside.Path() / "elsewhere.txt", true},
                 {app.DataFolder() / "inside.txt", true},
                 {outside.Path() / "missing.txt", false}};
    for (const auto& [target, exists] : cases) {
        if (exists) Files::Replace(target, "kept");
        // The link takes the exact path that the logger is about to append to.
        fs::remove(Logger::LogFilePath());
        fs::create_symlink(target, Logger::LogFilePath());
        Log::Info("written beside {}", target.filename().string());
        EXPECT_FALSE(fs::is_symlink(Logger::LogFilePath())) << target;
        EXPECT_EQ(Entries(ReadLog()).back().text, fmt::format("written beside {}\n", target.filename().string()));
        if (exists) {
            EXPECT_EQ(Files::ReadAll(target), "kept");
        } else {
            EXPECT_FALSE(fs::exists(target));
        }
    }

    // Nor does the cut at start-up copy what a link points at into the log.
    Files::Replace(outside.Path() / "long.txt", std::string(100, 'x'));
    fs::remove(Logger::LogFilePath());
    fs::create_symlink(outside.Path() / "long.txt", Logger::LogFilePath());
    // The target has 100 bytes, enough for a cut if the size were taken through the link.
    Logger::TruncateLogFile(Logger::LogFilePath(), {.threshold = 64, .kept = 32});
    // Truncation leaves the link where it is; it is the next write that puts a real file in its
    // place.
    EXPECT_TRUE(fs::is_symlink(Logger::LogFilePath()));
    EXPECT_EQ(Files::ReadAll(outside.Path() / "long.txt"), std::string(100, 'x'));
}

TEST(Logger, MakesTheFileAgainAndReportsAFailedAppendOnceOutsideTheLog) {
    Testing::GameApp app;
    app.Boot();
    fs::remove_all(Logger::LogFolderPath());
    EXPECT_EQ(Logger::ReadFullLog(), "Log file not found");
    Log::Info("again");
    // Only the new line is there: remaking the file does not repeat the session lines.
    EXPECT_THAT(Entries(ReadLog()), testing::ElementsAre(testing::Field(&Entry::text, "again\n")));

    fs::remove(Logger::LogFilePath());
    // A directory under the file's name makes each append fail, while the folder around it stays
    // usable.
    fs::create_directory(Logger::LogFilePath());
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) Log::Info("lost {}", i);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(errors, '\n'), 4) << errors;  // the three lines and one report
    EXPECT_THAT(errors, testing::HasSubstr("[Logger] Cannot append to the log file"));
    EXPECT_EQ(app.log.Count("Cannot append"), 0);

    // remove also deletes an empty directory, which frees the name so that the next write can
    // succeed.
    fs::remove(Logger::LogFilePath());
    Log::Info("back");
    EXPECT_EQ(Entries(ReadLog()).back().text, "back\n");
}

TEST(Logger, AFileSizeLimitFailsTheAppendAsAFullDiskDoesAndTheGameGoesOn) {
    const Testing::TempFolder data;
    std::string output;
    // Only the game is limited: its output goes through a pipe to a file that may grow.
    const std::string limited = R"({ prlimit --fsize=1500 "$0" "$@"; echo "ended with $?"; } 2>&1 | cat)";
    // With sh -c, the first argument after the script becomes $0 and the others "$@", so the
    // script starts the game with its own arguments. Its echo then reports the exit status, which
    // the pipe into cat would otherwise hide.
    Testing::Run("/bin/sh",
                 {.arguments = {"-c", limited, Testing::GameProgram().string(), "--headless", "--frames", "300",
                                "--data-dir", data.Path().string()}},
                 output);
    EXPECT_THAT(output, testing::HasSubstr("ended with 0")) << "SIGXFSZ ends it with 153";
    EXPECT_THAT(output, testing::HasSubstr("[Logger] Cannot append to the log file: "));
    EXPECT_THAT(output, testing::HasSubstr("File too large"));
    // The append that crosses the limit is written up to it, so the file ends at exactly 1500
    // bytes and not at the end of an entry.
    EXPECT_EQ(fs::file_size(data.Path() / "VivirAdode" / "Logs" / "log.txt"), 1500);
}

}  // namespace
