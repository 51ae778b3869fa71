/*
 * Drives the development console the way a user does: a scene is started with the login
 * remembered, a tab is opened by its label, and buttons are pressed by the text they show. Results
 * are read from the visible text and from the state behind it, such as the time scale, the
 * clipboard, the log or the active scene. Phone features are replaced by small scripted bridges
 * and a share sheet that records its requests. These are installed after the start and before the
 * button that uses them is pressed.
 */
#include "devtools/console_app.h"
#include "devtools/devui/dev_ui_utils.h"
#include "devtools/devui/logger.h"
#include "devtools/kelvane/kelvane.h"
#include "devtools/nativeshare/morva_native_share.h"
#include "engine/base/local_time.h"
#include "engine/base/log.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/app_info.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/ios_bridge.h"
#include "engine/scene/time.h"

using namespace Engine;
using namespace Morva::DevelopmentUI;
using Morva::Kelvane::KelvaneReportScriptable;
using Morva::NativeShare::MorvaNativeShare;
using Morva::NativeShare::ShareRequest;
using Testing::ConsoleApp;

namespace {

/// A sanitizer's build is one for debugging.
std::string DebugBuildLine() { return fmt::format("Debug Build: {}", TrueOrFalse(App::IsDebugBuild())); }

/// Logged in and shown, on the tab.
void ShowTab(ConsoleApp& app, std::string_view tab, std::string_view scene = {}) {
    // Must come before the start, so that the console comes up logged in and the tab can be
    // pressed without passing the gate.
    app.RememberLoggedIn(true);
    app.BootConsole(scene);
    app.Press(tab);
}

TEST(MainTab, PausesAndChoosesTheTimeScaleAndTheDisplay) {
    ConsoleApp app;
    ShowTab(app, "Main");
    EXPECT_THAT(ConsoleApp::Shown(), testing::IsSupersetOf({"Product Name: Cordon", "Install Mode: DeveloperBuild"}));
    app.Press("Pause");
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_FALSE(app.Shows("-- Time Scale --")) << "the choices hide while paused";
    app.Press("Pause");
    EXPECT_EQ(Time::TimeScale(), 1);
    // 4x is pressed twice on purpose: choosing the current scale again keeps it and does not
    // switch back to 1.
    for (const auto& [option, scale] : {std::pair("4x", 4.0f), std::pair("4x", 4.0f), std::pair("1x", 1.0f)}) {
        app.Press(option);
        EXPECT_EQ(Time::TimeScale(), scale) << option;
    }
    app.Press("30");
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    // The label carries the current value, so the button has to be found under "False" and reads
    // "True" afterwards.
    app.Press("Show DevHUD: False");
    EXPECT_TRUE(DevUI::ShowHUD());
    EXPECT_TRUE(app.Shows("Show DevHUD: True"));
}

/// Knows only the advertising identifier.
struct ScriptedAndroid : AndroidBridge {
    // The numbers 7 and 8 are handles that link the calls: the activity 7 is passed to the static
    // call, which returns the info object 8, and getId on 8 yields the identifier. A call that
    // strays from this chain gets an empty value.
    AndroidObject CurrentActivity() override { return {7}; }
    AndroidValue Call(AndroidObject info, std::string_view method, const Arguments&) override {
        return info == AndroidObject{8} && method == "getId" ? "android-ad-id" : AndroidValue();
    }
    AndroidValue CallStatic(std::string_view className, std::string_view method, const Arguments& arguments) override {
        const bool asked = className == "com.google.android.gms.ads.identifier.AdvertisingIdClient" &&
                           method == "getAdvertisingIdInfo" && arguments == Arguments{AndroidObject{7}};
        return asked ? AndroidValue(AndroidObject{8}) : AndroidValue();
    }
};

/// Answers when the test says so.
struct ScriptedIOS : IOSBridge {
    explicit ScriptedIOS(std::function<void(std::string)>& answer) : answer(answer) {}
    void RequestAdvertisingIdentifier(std::function<void(std::string)> onAnswer) override {
        // The callback is only stored, so the identifier arrives when the test calls it, as with a
        // real answer that comes later.
        answer = std::move(onAnswer);
    }
    // Refers to the test's own variable, because the bridge is handed over to IOS::Current() and
    // the test keeps no pointer to it.
    std::function<void(std::string)>& answer;
};

TEST(MainTab, RequestsAndCopiesTheAdvertisingIdOfEachPhone) {
    const struct {
        PlatformKind platform;
        bool scripted;
        const char* shown;
    } cases[] = {{PlatformKind::Android, true, "IDFA: android-ad-id"},
                 {PlatformKind::IOS, true, "IDFA: ios-ad-id"},
                 {PlatformKind::Android, false, "IDFA: "},
                 {PlatformKind::Linux, false, "IDFA: "}};
    for (const auto& [platform, scripted, shown] : cases) {
        ConsoleApp app;
        app.options.details.platform = platform;
        ShowTab(app, "Main");
        std::function<void(std::string)> answer;
        // Both bridges are installed in a scripted case, so it is the platform that must decide
        // which one is asked.
        if (scripted) Android::Current().bridge = std::make_unique<ScriptedAndroid>();
        if (scripted) IOS::Current().bridge = std::make_unique<ScriptedIOS>(answer);
        Clipboard::SetText("before");

        app.Press("Request IDFA");
        // Only the iOS bridge fills answer; in the other cases it is empty, and calling it would
        // throw.
        if (answer) answer("ios-ad-id");
        app.Step();
        app.Press("Copy IDFA");
        EXPECT_TRUE(app.Shows(shown)) << shown;
        // substr(6) drops "IDFA: ". On Android without a bridge that leaves an empty text, which
        // is copied over "before"; on Linux the clipboard is not touched.
        EXPECT_EQ(Clipboard::GetText(), platform == PlatformKind::Linux ? "before" : std::string(shown).substr(6));
        const bool failed = platform == PlatformKind::Android && !scripted;
        // Android without a bridge is the only case that reports an error, and it does so once.
        EXPECT_EQ(app.log.Count("Error getting Android Advertiser ID: "), failed ? 1 : 0);
        app.log.Clear();
    }
}

TEST(BuildReportTab, ShowsAndCopiesTheBuildsReport) {
    ConsoleApp app;
    app.Write("resources/KelvaneReport.json", R"({"type": "KelvaneReportScriptable", "buildTime": 639341537350000000,
        "buildMachineName": "builder", "platform": "Linux x86_64", "branch": "feature/gate", "commitHash": "c0ffee",
        "gitStatus": " M src/a.cpp", "buildOptions": "Release"})");
    // The report has to be in place before this starts the application.
    ShowTab(app, "BuildReport");
    EXPECT_THAT(ConsoleApp::Shown(),
                testing::IsSupersetOf(std::vector<std::string>{"Build Machine Name: builder", "Branch: feature/gate",
                                                               "Build Date: Tue Dec 29 15:08:55 2026", DebugBuildLine(),
                                                               "Git Status:  M src/a.cpp"}));
    // Two buttons share the label Copy; the index picks the first, for the commit hash, and below
    // the second, for the Git status.
    app.Press("Copy", 0);
    EXPECT_EQ(Clipboard::GetText(), "c0ffee");
    app.Press("Copy", 1);
    // The leading space belongs to the status text and must survive the copy.
    EXPECT_EQ(Clipboard::GetText(), " M src/a.cpp");
}

TEST(BuildReportTab, ReportMadeAtRunTimeDescribesATestBuildOnThisMachine) {
    Testing::GameApp app;
    app.Boot();
    // No report file is written here, so the values come from creating the object in a running
    // application.
    const KelvaneReportScriptable& report = Content::Create<KelvaneReportScriptable>();
    EXPECT_EQ(report.platform, "editor");
    EXPECT_EQ(report.branch, "test_branch");
    EXPECT_EQ(report.buildMachineName, App::DeviceName());
    // The pattern has to match the whole text, so it also fixes the order of the lines. Values
    // that depend on the machine or the moment are left open, and the build notes may span several
    // lines.
    EXPECT_THAT(
        report.ToString(),
        testing::MatchesRegex("Build Name: Cordon\nPackage Name: com.viviradode.cordon\nVersion: .*\n"
                              "Build Machine Name: .*\nBuild Time: .*\nPlatform: editor\nBuild Notes: (.|\r|\n)*"
                              "\nBranch: test_branch\nCommit Hash: test_commit_hash\nBuild Options: \n" +
                              DebugBuildLine() + "\nGit Status: test_git_status\n"));
}

struct RecordingSheet : Morva::NativeShare::IShareSheet {
    explicit RecordingSheet(std::vector<ShareRequest>& requests) : requests(requests) {}
    void Share(const ShareRequest& request) override { requests.push_back(request); }
    // Held by reference, since the sheet itself is given away to MorvaNativeShare and the test
    // reads the requests from its own vector.
    std::vector<ShareRequest>& requests;
};

TEST(LogTab, SharesCopiesAndDeletesTheLogFile) {
    ConsoleApp app;
    ShowTab(app, "Logs");
    std::vector<ShareRequest> shared;
    MorvaNativeShare::SetSheet(std::make_unique<RecordingSheet>(shared));
    EXPECT_TRUE(app.Shows("Log File Path: " + Logger::LogFilePath().string()));
    app.Press("Share");
    ASSERT_EQ(shared.size(), 1);
    EXPECT_EQ(shared[0].file, Logger::LogFilePath());
    EXPECT_EQ(std::tie(shared[0].mimeType, shared[0].message, shared[0].title), std::tie("text/plain", "", ""));
    app.Press("Copy");
    EXPECT_THAT(Clipboard::GetText(), testing::HasSubstr("]: [Logger] New Session Started\n"));

    app.Press("Delete");
    EXPECT_FALSE(std::filesystem::exists(Logger::LogFilePath()));
    EXPECT_TRUE(app.Shows("Log file not found."));
    // The button goes away together with the file, so there is nothing to share until a new line
    // is logged.
    EXPECT_FALSE(app.Shows("Share"));

    app.Console().Logout();
    app.LogInByHand();  // the touches fill the file again
    app.Console().Logout();
    // Logged out, the taps in the corner open the gate, which has a share button of its own.
    app.TapCorner(DevUI::nTapToOpen);
    app.Press("Share Log");
    EXPECT_EQ(shared.size(), 2) << "the gate shares it too";
}

TEST(SceneTab, OffersTheFirstListsScenesAcrossSceneChanges) {
    ConsoleApp app;
    // Only Beta gets a file, as it is the one scene of the list that the test loads.
    app.Write("scenes/Beta.json", R"({"objects": []})");
    app.RememberLoggedIn(true);
    app.Boot(R"([{"name": "Levels", "components": {"SceneList": {}}, "children": [
        {"components": {"SceneNode": {"sceneRef": {"scenePath": "Alpha"}}}},
        {"components": {"SceneNode": {"sceneRef": {"scenePath": "Beta"}}}},
        {"components": {"SceneNode": {"sceneRef": {"scenePath": "Gamma"}}}}]}])");
    ConsoleApp::Console().SetGateSettings(Testing::TestGate());
    std::vector<int> chosen;
    const Ref<Morva::SceneManager::SceneList> levels = Testing::Find<Morva::SceneManager::SceneList>("Levels");
    DevUIUtils::AddDefaultTabs({{levels, [&](int levelNo) { chosen.push_back(levelNo); }}});
    // Repeats the call with the same list and a handler that negates the number, so a second
    // registration that took effect would show as -2.
    DevUIUtils::AddDefaultTabs({{levels, [&](int levelNo) { chosen.push_back(-levelNo); }}});
    app.Step();
    app.Press("Scenes");
    EXPECT_EQ(std::ranges::count(ConsoleApp::Shown(), "--- Levels ---"), 1);
    const std::vector<std::string> buttons{"Level 1 Alpha", "Level 2 Beta", "Level 3 Gamma"};
    // Level numbers follow the order of the list's children, counted from 1.
    for (const std::string& button : buttons) EXPECT_EQ(std::ranges::count(ConsoleApp::Shown(), button), 1);

    app.Press("Level 2 Beta");
    app.Step();
    // Exactly one entry: the first handler ran once and the second not at all.
    EXPECT_THAT(chosen, testing::ElementsAre(2));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Beta");
    EXPECT_THAT(ConsoleApp::Shown(), testing::IsSupersetOf(buttons)) << "the list outlives its scene";
}

TEST(HierarchyTab, UnfoldsAnObjectOnAClick) {
    ConsoleApp app;
    app.RememberLoggedIn(true);
    app.Boot(R"([{"name": "Parent", "children": [{"name": "Child"}]}, {"name": "Leaf"}])");
    app.Step();
    app.Press("Hierarchy");
    // An arrow marks an object with children; Leaf has none and shows only its name. The console's
    // own object is listed under DontDestroyOnLoad, apart from the scene.
    EXPECT_THAT(ConsoleApp::Shown(), testing::IsSupersetOf({"-- Scene Hierarchy --", " ▶ Parent", " Leaf",
                                                            "-- DontDestroyOnLoad --", " DevUI"}));
    EXPECT_FALSE(app.Shows(" Child"));
    app.Press(" ▶ Parent");
    EXPECT_THAT(ConsoleApp::Shown(), testing::IsSupersetOf({" ▼ Parent", " Child"}));
    // The arrow is part of the label, so the unfolded object must be pressed under its new text.
    app.Press(" ▼ Parent");
    EXPECT_FALSE(app.Shows(" Child"));
}

}  // namespace
