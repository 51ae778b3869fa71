/*
 * Drives the console in the booted game: taps and typed text go in through the input queue, and
 * the results are read from DevUI's static state, the log, the stored files or the texts of the
 * last GUI pass. A change made by a direct call therefore needs a Step before Shows can see it.
 * The login is kept in the preferences, so a second Boot of the same app finds it again, and tests
 * that need a logged-in console can write it before they boot.
 */
#include "devtools/console_app.h"
#include "devtools/devui/default_hud_mono.h"
#include "devtools/devui/dev_ui_and_logger_initializer.h"
#include "devtools/devui/logger.h"
#include "engine/base/files.h"
#include "engine/gui/gui.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "morva/save/save_utils.h"

using namespace Engine;
using namespace Morva::DevelopmentUI;
using Testing::ConsoleApp;

namespace {

// The same key that ConsoleApp::RememberLoggedIn writes; the two have to stay equal.
constexpr std::string_view LoggedInKey = "com.viviradode.devuiloggedin";

int TapsToOpen() { return DevUI::nTapToOpen; }

TEST(Console, OpensForTenQuickTapsAndThePasswordAndLogsOutForGood) {
    ConsoleApp app;
    app.BootConsole();
    app.TapCorner(TapsToOpen() - 1);
    // Waits just longer than the reset time. The cast rounds the number of frames down, so two
    // more are added to be past the limit. With ten taps needed, the order is nine, a pause, one
    // that counts as the first, then nine more.
    app.Step(static_cast<int>(DevUI::TapResetSeconds / Clock::FixedStep) + 2);
    app.TapCorner();
    EXPECT_FALSE(app.Console().IsGateOpen()) << "a pause starts the count again";
    app.TapCorner(TapsToOpen() - 1);
    ASSERT_TRUE(app.Console().IsGateOpen());
    EXPECT_TRUE(app.Shows("CLOSE"));
    EXPECT_TRUE(app.Shows("Share Log"));

    // One letter short, so the gate stays shut. LogInByHand then types the whole word, which would
    // not match if this unfinished text still stood in front of it.
    app.Type("opensesam");
    app.Press("CLOSE");
    EXPECT_FALSE(app.Shows("CLOSE"));
    app.LogInByHand();
    EXPECT_TRUE(DevUI::LoggedIn());
    EXPECT_EQ(Preferences::GetInt(LoggedInKey), 1);
    app.TapCorner(3);
    EXPECT_TRUE(DevUI::LoggedIn()) << "taps while logged in count for nothing";
    EXPECT_TRUE(DevUI::Visible());
    EXPECT_TRUE(app.Shows("Main"));

    app.Press("Logout");
    // Several frames pass so that a login repeated from the kept text would have happened before
    // the checks.
    app.Step(5);
    EXPECT_FALSE(DevUI::LoggedIn()) << "the kept text must not log in again";
    EXPECT_FALSE(DevUI::Visible());
    EXPECT_FALSE(app.Shows("CLOSE"));
    EXPECT_FALSE(app.Shows("Main"));

    app.LogInByHand();
    app.TapCorner();
    app.Press("Reset And Quit");
    EXPECT_TRUE(App::QuitRequested());
    const std::string log = Morva::DevelopmentUI::Logger::ReadFullLog();
    // The files are examined after the shutdown, so that anything written on the way out would be
    // found too.
    app.Shutdown();
    EXPECT_EQ(Files::ReadAll(app.DataFolder() / "preferences.json"), "{}");
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "VivirAdode"));
    EXPECT_EQ(std::ranges::count(app.log.Messages(), "[DevUI] Logged In"), 2);
    EXPECT_EQ(app.log.Count("opensesam"), 0) << "the typed text is never logged";
}

TEST(Console, LogsInAgainAtStartUpAndShowsWhatWasShown) {
    ConsoleApp app;
    app.BootConsole();
    app.LogInByHand();
    app.TapCorner();
    app.Boot();
    // Checked before the first Step, so the login has to come from the boot itself.
    EXPECT_EQ(app.log.Count("[DevUI] Already Logged In"), 1);
    app.Step();
    EXPECT_TRUE(app.Shows("Main"));
}

/// Draws its name.
struct NamedTab : DevUITabBase {
    explicit NamedTab(std::string name) : name(std::move(name)) {}
    // The prefix keeps this label apart from the tab's button, which bears the bare name that
    // Press looks for.
    void OnGUI(int, int) override { Gui::Label("in " + name); }
    std::string name;
};

TEST(Console, TabsKeepTheirPlacesByTheRegistryRules) {
    ConsoleApp app;
    app.RememberLoggedIn(false);
    app.BootConsole();
    DevUI& console = app.Console();
    const auto add = [&](std::string name, bool replace) {
        console.AddTab(name, std::make_unique<NamedTab>(name + (replace ? " again" : "")), replace);
    };
    // Clears the tabs that are already there, so the orders below depend on this test's own calls.
    console.RemoveAllTabs();
    for (const char* name : {"A", "B", "C", "D"}) add(name, false);
    add("B", false);
    EXPECT_EQ(static_cast<NamedTab*>(console.FindTab("B"))->name, "B") << "the first keeps the name";
    // Removal moves the last tab into the gap and a replacement goes to the end: A B C D without B
    // becomes A D C, and the new B makes it A D C B. Removing D then moves B into its place,
    // giving A B C.
    add("B", true);
    EXPECT_THAT(console.TabNames(), testing::ElementsAre("A", "D", "C", "B"));
    console.Remove("D");
    EXPECT_THAT(console.TabNames(), testing::ElementsAre("A", "B", "C"));
    console.Remove(*console.FindTab("A"));
    console.Remove("none");
    EXPECT_THAT(console.TabNames(), testing::ElementsAre("C", "B"));
    EXPECT_FALSE(console.HasTab("A"));

    DevUI::SetVisible(true);
    app.Step();
    // B is the second of C and B. Once it is removed, the selected place lies past the single tab
    // left.
    app.Press("B");
    EXPECT_TRUE(app.Shows("in B again"));
    console.Remove("B");
    app.Step();
    EXPECT_TRUE(app.Shows("in C")) << "a selection beyond the end shows the last tab";
    console.RemoveAllTabs();
    app.Step();
    EXPECT_TRUE(app.Shows("No Tab Added"));
}

TEST(Console, SwitchesTheHeadsUpDisplayOnlyOnAChange) {
    ConsoleApp app;
    app.BootConsole();
    std::vector<bool> told;
    DevUI::OnShowHUDChanged.Add([&](bool show) { told.push_back(show); });
    // Counts the labels instead of asking whether one is shown, so a second display left behind by
    // a repeated switch would be noticed.
    const auto displays = [] { return std::ranges::count(Testing::ConsoleApp::Shown(), "Current Scene: Test"); };
    for (const bool show : {true, true, false, false, true}) {
        DevUI::SetShowHUD(show);
        app.Step();
        EXPECT_EQ(displays(), show ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(DefaultHUDMono::Shown()), show);
    }
    EXPECT_THAT(told, testing::ElementsAre(true, false, true));
    EXPECT_TRUE(app.Shows("Sampled Frame Count 1")) << "a new display starts empty";

    app.Boot();  // a console made with the display switched on shows it at once
    app.Step();
    EXPECT_EQ(displays(), 1);
}

TEST(Console, LogsTouchesThatBeginAndEnd) {
    ConsoleApp app;
    app.BootConsole();
    app.log.Clear();
    app.finger.Press({100, 200});
    app.finger.DragTo({300, 200}, 3);
    app.finger.Release();
    EXPECT_THAT(app.log.Messages(), testing::Contains("[Input] 0 Began 100,200"));
    EXPECT_THAT(app.log.Messages(), testing::Contains("[Input] 0 Ended 300,200"));
    // The three steps of the drag must add no lines of their own.
    EXPECT_EQ(app.log.Count("[Input]"), 2);
}

}  // namespace
