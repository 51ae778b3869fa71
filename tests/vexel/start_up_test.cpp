/*
 * Boots the whole application from its preload scene and checks the start-up of its services, the
 * stored user data, the support mail and the remote configuration. A test puts its files, hooks
 * and scripted providers in place first, then boots, fires the answers it controls and steps the
 * app. What happened is read from the log, the active scene and the data files. Several scripted
 * services answer from other threads, and the app needs further steps before those answers show.
 */
#include <thread>

#include "engine/base/files.h"
#include "engine/platform/launcher.h"
#include "engine/render/render_pipeline.h"
#include "game/data/player_data.h"
#include "morva/save/save_utils.h"
#include "services_app.h"
#include "vexel/device/firebase_handler.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace ::testing;
using Sdk::UserData;

/// Whether each text begins a message, in that order.
AssertionResult LoggedInOrder(const LogCapture& log, std::initializer_list<std::string_view> starts) {
    // The search for each text resumes at the message that matched the one before, so other
    // messages may lie between them but an earlier one cannot match.
    const std::vector<std::string> messages = log.Messages();
    auto at = messages.begin();
    for (const std::string_view start : starts) {
        at = std::find_if(at, messages.end(), [&](const std::string& message) { return message.starts_with(start); });
        if (at == messages.end()) return AssertionFailure() << start << " is not next in " << PrintToString(messages);
    }
    return AssertionSuccess();
}

// False when the scene has not become active by the time StepUntil gives up.
bool Reaches(TestApp& app, std::string_view scene) {
    return app.StepUntil([&] { return SceneManager::GetActiveScene().GetName() == scene; });
}

TEST(ServicesStartUp, LeadsANewPlayerIntoTheFirstLevelAndAWinnerIntoTheMenu) {
    GameApp app;
    app.BootScene("Preload");
    ASSERT_TRUE(Reaches(app, "Level01Scene"));
    app.Step();

    EXPECT_TRUE(LoggedInOrder(
        app.log,
        {"[Vexel] Start consent flow", "[Vexel] Consent Flow is Completed", "[Vexel] MaxAdHandler inter:android-inter,",
         "[Vexel] Adjust Initialized", "[Vexel] Facebook Initialize", "[Offline] game analytics: initialize",
         "[Offline] app analytics: check", "[Vexel] Firebase Initialized",
         "[Vexel] Initialization Completed UserId:", "[Offline] game analytics: start 1"}));
    // The summary line lists every service with its outcome, so one that failed to start would
    // turn its True into False and the count into 0.
    EXPECT_EQ(app.log.Count(UserData::Get().userId +
                            " Test:True-Launch:True-Facebook:True,offline-MaxAds:True-"
                            "GameAnalytics:True-Adjust:True-FirebaseAnalytics:True-FirebaseRemote:True-"),
              1);

    ::Game::PlayerData::Get().lastUnlockedLevel = 2;
    // The second boot has to find the unlocked level in the save, so it is written out before the
    // scene is loaded again.
    Morva::Save::SaveUtils::SaveAll();
    app.BootScene("Preload");
    EXPECT_TRUE(Reaches(app, "MainMenu"));
}

TEST(ServicesStartUp, WaitsForAConsentThatNeverEnds) {
    ServicesApp app;
    app.BootPreload();
    // The ads' initialized event is not fired here, so however many steps pass, the start-up must
    // not go on.
    app.Step(3000);

    // The user data is already stored while consent is still open.
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "Vexel/user_data.json"));
    // The lines before it are the developer console's start-up.
    const std::vector<std::string> messages = app.log.Messages();
    EXPECT_THAT(messages, testing::Contains("[Vexel] Start consent flow").Times(1));
    // Being the last message shows that no service was started after the consent flow began.
    EXPECT_EQ(messages.back(), "[Vexel] Start consent flow");
}

TEST(ServicesStartUp, LeavesAttributionOffWithoutAToken) {
    ServicesApp app;
    // These settings name only their type and the integration prefab. They must be written before
    // the boot that loads them.
    app.Write("resources/Vexel/VexelSettings.json",
              R"({"type": "VexelSDK::Settings", "gameIntegrationPrefab": "templates/services/game_integration"})");
    app.BootPreload();
    // The second stage is run by hand, because Start() would clear the log and with it the summary
    // that is counted below.
    app.ads->initialized();
    app.Step(60);

    EXPECT_EQ(app.log.Count("Test:True-Launch:False-"), 1);
    EXPECT_EQ(app.log.Count("-Adjust:False-FirebaseAnalytics:True-"), 1);
    // Not even a message from the attribution service itself, so it was not called with an empty
    // configuration either.
    EXPECT_EQ(app.log.Count("attribution"), 0);
}

TEST(ServicesStartUp, SwitchesMultisamplingOffOnTheChipsThatBreakIt) {
    for (const auto& [device, samples] : {std::pair("POWERVR Rogue", 1), std::pair("Other", 4)}) {
        ServicesApp app;
        app.Write("settings/quality_0.json", R"({"type": "RenderPipelineAsset", "msaaSampleCount": 4})");
        // The hook runs before the first scene, so the device already has its name when start-up
        // looks at it. The name is captured by value because the hook is stored in the options.
        app.options.hooks.beforeFirstScene.emplace_back([name = device] { GraphicsDevice::SetName(name); });
        app.BootPreload();

        EXPECT_EQ(RenderPipeline::Active()->msaaSampleCount, samples);
        // The asset keeps its 4 samples on both devices: the change is made to the active pipeline
        // alone and does not leak into the quality level's asset.
        EXPECT_EQ(RenderPipeline::AssetOfQualityLevel(0)->msaaSampleCount, 4);
    }
}

// Keeps the callback instead of calling it, so that the test decides when, and on which thread,
// the attribution arrives.
struct ScriptedAttribution : Sdk::IAttributionProvider {
    std::function<void(const Attribution&)> answer;

    void Start(const Config&) override {}
    void GetAttribution(std::function<void(const Attribution&)> onAnswer) override { answer = std::move(onAnswer); }
    void TrackEvent(const std::string&) override {}
    void TrackAdRevenue(const AdRevenue&) override {}
};

TEST(UserData, KeepsTheAttributionThatAnotherThreadAnswers) {
    ServicesApp app;
    const auto attribution = std::make_shared<ScriptedAttribution>();
    app.providers.attribution = attribution;
    app.Start();
    // Remembered so that the last check can tell the same user read back from a newly created one.
    const std::string userId = UserData::Get().userId;

    // Joining at once means that the answer has been delivered in full before the next line. The
    // user data still says "none", since the answer is applied only in the step that follows.
    std::jthread([&] { attribution->answer({"net", "spring", "group", "video", 0.25}); }).join();
    EXPECT_EQ(UserData::Get().network, "none");
    app.Step();
    // Booting again makes the checks below cover what was stored, not just what was in memory.
    app.Boot();

    const UserData& user = UserData::Get();
    EXPECT_THAT((std::array{user.network, user.campaign, user.adgroup, user.creative, user.userId}),
                ElementsAre("net", "spring", "group", "video", userId));
    EXPECT_EQ(user.cpi, 0.25);
}

TEST(UserData, FillsWhatItsFileLacksAndReplacesAnUnreadableOne) {
    GameApp app;
    app.Boot();
    const std::filesystem::path file = UserData::FilePath();
    Files::Replace(file, R"({"watchedInterCount": 7, "installDateLong": 0})");
    EXPECT_EQ(UserData::Get().watchedInterCount, 7);
    EXPECT_EQ(UserData::Get().network, "none");
    // Counts whole days since the install date, here 0: one tick short of three days is still 2.
    EXPECT_EQ(UserData::Get().GetDaysSinceInstall({3 * LocalTime::TicksPerDay - 1}), 2);

    // The first text is cut off in the middle of its object. The second is well-formed, but its
    // network value alone has MaxDataFileBytes characters, so the file as a whole is over the
    // limit.
    for (const std::string& unreadable :
         {std::string(R"({"watchedInterCount": 7, )"),
          fmt::format(R"({{"watchedInterCount": 7, "network": "{}"}})", std::string(Files::MaxDataFileBytes, 'x'))}) {
        Files::Replace(file, unreadable);
        app.Boot();
        // Nothing is salvaged from the file: the 7 is dropped with the rest.
        EXPECT_EQ(UserData::Get().watchedInterCount, 0);
        // The replacement is already on disk, with the id of the new user.
        EXPECT_THAT(Files::ReadAll(file), HasSubstr(UserData::Get().userId));
        EXPECT_THAT(app.log.Problems(), ElementsAre(HasSubstr("unreadable")));
        // Exactly one problem is expected per pass, so the first pass must not leave its own
        // behind.
        app.log.Clear();
    }
}

TEST(SupportEmail, CannotBeRedirectedOrCutByItsText) {
    GameApp app;
    app.Boot();
    std::string url;
    // Takes the place of the system's URL opener: keeps the URL and reports success if there is
    // one.
    Launcher::Current().opener = [&](const std::string& opened) { return !(url = opened).empty(); };

    Sdk::Vexel::SendSupportEmail("a&cc=b@example.org #1");

    EXPECT_THAT(url, StartsWith("mailto:support@example.com?subject=Cordon&body=%0D%0APlatform%3A%20Linux"));
    // In the text, & becomes %26, = becomes %3D, @ becomes %40, a space becomes %20 and # becomes
    // %23. Left as they are, & would start another mail field and # would end the query.
    EXPECT_THAT(url, EndsWith("a%26cc%3Db%40example.org%20%231"));
    // The one left is the separator between subject and body.
    EXPECT_EQ(std::ranges::count(url, '&'), 1);
}

/// Answers on threads of its own.
struct ScriptedAppAnalytics : Sdk::IAppAnalyticsProvider {
    bool available = true;
    std::function<void()> endFetch;

    void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> onEnd) override {
        // The callback runs on another thread but has finished when this method returns.
        std::jthread(onEnd, DependencyStatus{available, "UnavailableOther"}).join();
    }
    AppDescription DefaultApp() const override { return {}; }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
    void LogEvent(const std::string&, const Sdk::EventParameters&) override {}
    // Held back until the test runs it, which leaves the fetch pending for as long as the test
    // needs.
    void FetchRemoteConfig(int, std::function<void()> onEnd) override { endFetch = std::move(onEnd); }
    void ActivateRemoteConfig(std::function<void()> onEnd) override { std::jthread(onEnd).join(); }
    Values ActiveRemoteValues() const override { return {{"speed", "7"}, {"blank", ""}}; }
};

TEST(RemoteConfig, AnswersOnlyOnceThisRunsFetchHasEnded) {
    ServicesApp app;
    const auto service = std::make_shared<ScriptedAppAnalytics>();
    app.providers.appAnalytics = service;
    app.Start();
    // The cache holds "1" for the same key, so the check after the fetch can tell a cached value
    // from the service's "7".
    Sdk::FirebaseHandler::SetRemoteConfigCacheJson(R"({"keys": ["speed"], "values": ["1"]})");
    EXPECT_EQ(Sdk::Vexel::GetRemoteConfig("speed"), std::nullopt);

    // Ends the fetch on another thread; the steps after it let the app take up the result.
    std::jthread(service->endFetch).join();
    app.Step(2);

    EXPECT_EQ(Sdk::Vexel::GetRemoteConfig("speed"), "7");
    EXPECT_EQ(Sdk::Vexel::GetRemoteConfig("blank"), std::nullopt);
    EXPECT_EQ(Sdk::Vexel::GetRemoteConfig("unknown"), std::nullopt);
}

TEST(RemoteConfig, StaysOffWhenTheServiceCannotStart) {
    ServicesApp app;
    const auto service = std::make_shared<ScriptedAppAnalytics>();
    service->available = false;
    app.providers.appAnalytics = service;
    app.BootPreload();
    app.ads->initialized();
    app.Step(60);

    // An empty function means that no fetch was ever requested.
    EXPECT_FALSE(service->endFetch);
    EXPECT_EQ(app.log.Count("FirebaseAnalytics:False-FirebaseRemote:False-"), 1);
    EXPECT_THAT(app.log.Problems(), ElementsAre(EndsWith("dependencies: UnavailableOther")));
    app.log.Clear();
}

}  // namespace
}  // namespace Testing
