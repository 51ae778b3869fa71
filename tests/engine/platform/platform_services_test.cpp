/*
 * Checks preferences, the data folder, the installation's identifier, quit signals, the launcher
 * and the clipboard through their static functions, which rely on the PlatformServices object held
 * by the fixture. Restart replaces that object over the same temporary folder and so plays the
 * next launch: what is still there afterwards was read from disk. Failures are mostly observed
 * through the captured log.
 */
#include "engine/platform/platform_services.h"

#include <csignal>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/platform/quit_signals.h"
#include "support/log_capture.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

class Platform : public testing::Test {
protected:
    Platform() { Restart(); }
    // emplace destroys the old services before it builds the new ones, so two never exist at once.
    void Restart() { services.emplace(AppDetails{.dataFolder = folder.Path()}); }

    Testing::TempFolder folder;
    Testing::LogCapture log;
    // Declared last and so destroyed first, while the folder and the log still exist.
    std::optional<PlatformServices> services;
};

TEST_F(Platform, PreferencesOutlastTheRunUntilDeleted) {
    Preferences::SetInt("count", -7);
    Preferences::SetString("cache", "{\"é\":\n1}");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetString("cache"), "{\"é\":\n1}");
    // The key holds a string, so asking for a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("cache", 5), 5);
    EXPECT_EQ(Preferences::GetString("absent", "none"), "none");

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

TEST_F(Platform, DamagedPreferencesAreLoggedAndEmpty) {
    // This is well-formed JSON and damaged by its size alone, since the value of "b" already fills
    // the limit.
    const std::string tooLarge = fmt::format(R"({{"a": 1, "b": "{}"}})", std::string(Files::MaxDataFileBytes, 'x'));
    for (const std::string& text :
         {std::string(), std::string(R"({"a": 1, "b)"), std::string("[1]"), std::string(R"({"a": 1, "b": []})"),
          std::string(R"({"a": 4294967297})"), tooLarge}) {
        log.Clear();
        folder.Write("preferences.json", text);
        Restart();
        // Several of the texts hold a readable "a", but one bad part discards the whole file. The
        // number 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits.
        EXPECT_FALSE(Preferences::HasKey("a")) << text.substr(0, 50);
        EXPECT_EQ(log.Count("damaged"), 1) << text.substr(0, 50);
    }
}

TEST_F(Platform, AnUnwritableDataFolderIsReportedAndValuesLastForTheRun) {
    // A plain file stands where the parent folder should be, so "data" cannot be created beneath
    // it.
    services.emplace(AppDetails{.dataFolder = folder.Write("a_file", "") / "data"});
    EXPECT_EQ(log.Count("Cannot write to the data folder"), 1);
    Preferences::SetInt("count", 1);
    EXPECT_EQ(log.Count("Cannot save the preferences"), 1);
    EXPECT_EQ(Preferences::GetInt("count"), 1);
    // A copy, to compare with the next answer. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string identifier = App::DeviceIdentifier();
    EXPECT_EQ(App::DeviceIdentifier(), identifier);
}

TEST_F(Platform, TheDefaultDataFolderFollowsXdg) {
    const Testing::ScopedEnvironment home("HOME", folder.Path().c_str());
    // The XDG rules ask for an absolute path, so a relative one is passed over in favour of the
    // folder under HOME.
    const std::pair<std::string, const char*> cases[] = {{folder.Path() / "xdg", "xdg"}, {"relative", ".local/share"}};
    for (const auto& [variable, expected] : cases) {
        const Testing::ScopedEnvironment xdg("XDG_DATA_HOME", variable.c_str());
        // The services are built after both variables are set, as the folder is derived from them.
        services.emplace(AppDetails{});
        EXPECT_EQ(App::DataFolder(), folder.Path() / expected / "com.viviradode.cordon");
    }
}

TEST_F(Platform, TheDeviceIdentifierBelongsToTheInstallation) {
    // A copy, to compare with the next answer. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string first = App::DeviceIdentifier();
    // The identifier is kept apart from the preferences and has to outlast their deletion.
    Preferences::DeleteAll();
    Restart();
    EXPECT_EQ(App::DeviceIdentifier(), first);
    services.emplace(AppDetails{.dataFolder = folder.Path() / "other"});
    EXPECT_NE(App::DeviceIdentifier(), first);

    // A file too large to be one is replaced as any other that holds no identifier.
    const auto file = folder.Write("installation_id", first + std::string(Files::MaxDataFileBytes, ' '));
    Restart();
    EXPECT_NE(App::DeviceIdentifier(), first);
    EXPECT_EQ(Files::ReadAll(file), App::DeviceIdentifier());
}

TEST_F(Platform, SignalsBecomeAQuitRequest) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Made anew for each signal, so the first request does not carry over. Without a handler,
        // raise would end the test process.
        const QuitSignals signals;
        EXPECT_FALSE(App::QuitRequested());
        std::raise(signal);
        EXPECT_TRUE(App::QuitRequested());
    }
}

TEST_F(Platform, OnlyUrlsReachTheOpener) {
    std::vector<std::string> opened;
    // Stands in for the system's opener, so the test records what would be opened and launches
    // nothing.
    services->launcher.opener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    for (const char* notAUrl : {"", "--help", "-x:y", "/bin/sh", ":"}) EXPECT_FALSE(Launcher::OpenUrl(notAUrl));
    EXPECT_TRUE(Launcher::OpenUrl("mailto:a@example.com?subject=Hi"));
    EXPECT_TRUE(Launcher::OpenPath("/logs/my #1;.txt"));
    // A path becomes a file URL with its slashes kept. The space, "#" and ";" are escaped, as a
    // bare "#" would cut the path off as a fragment.
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@example.com?subject=Hi", "file:///logs/my%20%231%3B.txt"));
}

TEST_F(Platform, WorksWithoutAWindowOrAndroid) {
    Clipboard::SetText("copied");
    EXPECT_EQ(Clipboard::GetText(), "copied");
    Launcher::OpenUrl("https://example.com");
    // No opener is set here, so the request ends as a log entry.
    EXPECT_EQ(log.Count("Not opened"), 1);
    EXPECT_THROW(Android::Bridge().CurrentActivity(), std::runtime_error);
}

}  // namespace
}  // namespace Engine
