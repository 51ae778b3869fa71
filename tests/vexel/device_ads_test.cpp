/*
 * Plays through the life of ads with scripted interstitial and rewarded ones, whose events the
 * tests fire by hand, and checks the answers, the loads and the log lines that follow. The fixture
 * starts the application before each test, and its frames pass only when a test steps them, which
 * lets delays be measured in frames. The EventList tests need no application: their listeners
 * append letters to a shared string, whose order shows who was called.
 */
#include <cctype>
#include <latch>
#include <thread>

#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "services_app.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace ::testing;
using Sdk::ShowAdResult;
namespace Ads = Sdk::Vexel::Ads;

class DeviceAds : public Test {
protected:
    void SetUp() override { app.Start(); }

    ShowAdResult AskForRewarded() {
        return Ads::ShowRewarded([this](bool earned) { answers.push_back(earned); });
    }

    ServicesApp app;
    // These references are bound when the fixture is constructed, before SetUp starts the
    // application, so the ads must exist by then and must not be replaced afterwards.
    ScriptedFullScreenAds& inter = app.ads->interstitial;
    ScriptedFullScreenAds& rewarded = app.ads->rewarded;
    std::vector<bool> answers;
};

TEST_F(DeviceAds, RetryAfterDelaysThatDoubleUpTo64SecondsAndStartOverAfterALoad) {
    // Fails the current load and steps until the next one is asked for. At 60 frames a second,
    // rounding absorbs a frame or two: 121 frames still count as 2 seconds.
    const auto secondsUntilRetry = [&] {
        const size_t loads = inter.loadFrames.size();
        const int64_t failedAt = Time::FrameCount();
        inter.loadFailed();
        // The longest delay, 64 seconds, is 3840 frames, far beyond the default limit of 600.
        app.StepUntil([&] { return inter.loadFrames.size() > loads; }, 5000);
        return std::lround(static_cast<double>(inter.loadFrames.back() - failedAt) / 60);
    };
    // The second 64 shows that the delay stays at its limit instead of doubling to 128.
    for (const int expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsUntilRetry(), expected);
    inter.loaded();
    EXPECT_EQ(secondsUntilRetry(), 2);
    // The one load is that of the start: failures of the interstitial must not make the rewarded
    // ad load again.
    EXPECT_EQ(rewarded.loadFrames.size(), 1u);
}

TEST_F(DeviceAds, AnswerEveryRequestOnce) {
    // No ad is ready, so the request is answered with false at once, which is the first of the
    // four answers.
    EXPECT_EQ(AskForRewarded(), ShowAdResult::NoFill);
    rewarded.ready = true;

    EXPECT_EQ(AskForRewarded(), ShowAdResult::Show);
    rewarded.rewardReceived();
    rewarded.hidden();
    AskForRewarded();
    rewarded.hidden();
    AskForRewarded();
    // A failure followed by a close must give one answer, not two.
    rewarded.displayFailed();
    rewarded.hidden();

    EXPECT_THAT(answers, ElementsAre(false, true, false, false));
    // One load at the start, then one for each of the three closes and one for the failed display.
    EXPECT_EQ(rewarded.loadFrames.size(), 5u) << "the next ad is loaded after every close and every failure";
}

TEST_F(DeviceAds, DoNotPassARewardOnToALaterAd) {
    rewarded.ready = true;
    // Nobody listens for this reward. Were it kept, the next ad, closed without one, would answer
    // true.
    Ads::ShowRewarded(nullptr);
    rewarded.rewardReceived();
    rewarded.hidden();

    AskForRewarded();
    rewarded.hidden();
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(DeviceAds, LetACallbackAskForTheNextAd) {
    inter.ready = true;
    int closed = 0;
    // The inner request is made while the outer callback still runs. If the service cleared its
    // callback after the call instead of before, the inner one would be lost and the count would
    // stay 0.
    Ads::ShowInter([&] { Ads::ShowInter([&] { ++closed; }); });
    inter.hidden();
    EXPECT_EQ(closed, 0);
    inter.hidden();

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(inter.shown, 2);
}

TEST_F(DeviceAds, BlockTouchesWhileTheyShow) {
    inter.ready = true;
    const auto isBlocked = [] { return bool(EventSystem::Current().Raycast({600, 300})); };
    // Starts as true, so the test also fails if the callback is never called. Touches must be free
    // again by the time it runs.
    bool blockedAtAnswer = true;
    Ads::ShowInter([&] { blockedAtAnswer = isBlocked(); });
    EXPECT_TRUE(isBlocked());
    inter.hidden();
    EXPECT_FALSE(blockedAtAnswer);
    EXPECT_EQ(app.log.Count("[Vexel] Input Blocked"), 1);
    EXPECT_EQ(app.log.Count("[Vexel] Input Unblocked"), 1);
}

TEST_F(DeviceAds, ReportAnImpressionToEveryService) {
    inter.revenuePaid("unit", {"id", "INTER", "net", "place", 0.5});
    app.ads->Banner().revenuePaid("strip", {"id", "BANNER", "net", "", 0.25});
    // Nothing is logged until a frame runs: the impressions wait for the next step.
    EXPECT_THAT(app.log.Messages(), IsEmpty());
    app.Step();

    const std::string values =
        " ad_platform=applovin_max ad_source=net ad_unit_name=id ad_format=INTER value=0.5 currency=USD";
    // The interstitial gives five lines and the banner three, without the no_banner event and the
    // design event. The space at the end of the last text keeps it from matching
    // ad_impression_no_banner.
    EXPECT_THAT(app.log.Messages(),
                ElementsAre("[Offline] attribution: revenue applovin_max_sdk 0.5 USD net unit place",
                            "[Offline] social: event AdImpression 0.5 fb_currency=USD",
                            "[Offline] app analytics: event ad_impression" + values,
                            "[Offline] app analytics: event ad_impression_no_banner" + values,
                            "[Offline] game analytics: design inter:day_0", HasSubstr("revenue applovin_max_sdk 0.25"),
                            HasSubstr("AdImpression 0.25"), HasSubstr("event ad_impression ")));
}

TEST_F(DeviceAds, CountRevenueFromManyThreadsAndSendEachMilestoneOnce) {
    constexpr int Threads = 4, Each = 15;
    // Holds the threads back until all four have arrived, so that their reports overlap as much as
    // possible.
    std::latch together(Threads);
    std::vector<std::jthread> threads;
    for (int i = 0; i < Threads; ++i) {
        // One thread reports 15 interstitials, the other three 45 rewarded ads. The pointer is
        // captured by value, since the loop variable changes while the threads run.
        threads.emplace_back([&, format = i == 0 ? &inter : &rewarded] {
            together.arrive_and_wait();
            for (int n = 0; n < Each; ++n) format->revenuePaid("unit", {.revenue = 1});
        });
    }
    app.Step(5);
    // Clearing joins the threads. The step after it is needed for the reports that came in after
    // the earlier frames.
    threads.clear();
    app.Step();

    EXPECT_EQ(app.log.Count("attribution: revenue"), Threads * Each);
    // 15 interstitials pass only the milestone of 10, and 45 rewarded ads pass 10 and 25, which
    // makes three events.
    EXPECT_EQ(app.log.Count("attribution: event"), 3);
    for (const char* token : {"inter-10", "rewarded-10", "rewarded-25"}) EXPECT_EQ(app.log.Count(token), 1) << token;
    // Boots again on the same data folder, so the counts below have been saved and read back.
    app.Boot();
    EXPECT_EQ(Sdk::UserData::Get().watchedInterCount, 15);
    EXPECT_EQ(Sdk::UserData::Get().watchedRewardedCount, 45);
}

TEST_F(DeviceAds, LevelsAreReportedWithTheirMilestones) {
    Sdk::Vexel::Analytics::LevelFailed(19);
    Sdk::Vexel::Analytics::LevelCompleted(19);
    Sdk::Vexel::Analytics::LevelCompleted(20);
    Sdk::Vexel::Analytics::CustomEvent({"shop", "open"}, 2);

    // One line for the failure, two for level 19, three for level 20 with its milestone and one
    // for the custom event. Unlike ad revenue, these appear without a step.
    EXPECT_THAT(app.log.Messages(), ElementsAre(EndsWith("fail 19"), EndsWith("design level_completed:level_19:day_0"),
                                                EndsWith("complete 19"), EndsWith("level_20:day_0"),
                                                EndsWith("attribution: event level-20"), EndsWith("complete 20"),
                                                EndsWith("design shop:open 2")));
}

// Global because free functions can't capture anything; clear it before each check.
std::string heard;
void HearA() { heard += 'a'; }
void HearB() { heard += 'b'; }

struct Listener {
    char letter;
    void Hear() { heard += letter; }
    // Upper case tells this method from Hear on the same listener.
    void Shout() { heard += static_cast<char>(std::toupper(letter)); }
};

/// Hears what the listener hears, with the same closure type for every listener.
auto HearingOf(Listener& listener) {
    // Two such closures differ only in the address they hold, so comparing types alone would
    // confuse the listeners.
    return [&listener] { listener.Hear(); };
}

TEST(EventList, UnRegisterRemovesTheFirstEntryWithTheSameTargetAndMethod) {
    Listener a{'a'}, b{'b'};
    const auto keptLambda = HearingOf(a);
    const struct {
        const char* what;
        // Each call builds a new action, so a match has to rest on target and method, not on the
        // action object being the same.
        std::function<Sdk::EventListAction<>()> listener, stranger;
        const char* heardAfter;
    } cases[] = {
        {"a free function", [] { return &HearA; }, [] { return &HearB; }, "ba"},
        {"a member function", [&] { return Sdk::EventListAction<>(&a, &Listener::Hear); },
         [&] { return Sdk::EventListAction<>(&b, &Listener::Hear); }, "ba"},
        {"another member function", [&] { return Sdk::EventListAction<>(&a, &Listener::Hear); },
         [&] { return Sdk::EventListAction<>(&a, &Listener::Shout); }, "Aa"},
        {"a kept lambda", [&] { return keptLambda; }, [&] { return HearingOf(b); }, "ba"},
    };
    for (const auto& [what, listener, stranger, heardAfter] : cases) {
        Sdk::EventList<> list;
        list.Register(listener());
        list.Register(stranger());
        list.Register(listener());
        // The list was listener, stranger, listener. Removing the first leaves "ba"; removing the
        // last would leave "ab", and removing both "b".
        list.UnRegister(listener());
        heard.clear();
        list.Fire();
        EXPECT_EQ(heard, heardAfter) << what;
    }
}

TEST_F(DeviceAds, EveryUnregisterOfTheFacadeRemovesWhatItsRegisterAdded) {
    namespace Events = Ads::Events;
    Sdk::IVexelImplementation& implementation = Sdk::InstanceManager::Implementation();
    const struct {
        void (*add)(const Sdk::EventListAction<>&);
        void (*remove)(const Sdk::EventListAction<>&);
        Sdk::EventList<>& list;
    } cases[] = {
        {Events::RegisterInterShown, Events::UnregisterInterShown, implementation.OnInterShown},
        {Events::RegisterInterClosed, Events::UnregisterInterClosed, implementation.OnInterClosed},
        {Events::RegisterRewardedShown, Events::UnregisterRewardedShown, implementation.OnRewardedShown},
        {Events::RegisterBannerShown, Events::UnregisterBannerShown, implementation.OnBannerShownCalled},
        {Events::RegisterBannerHidden, Events::UnregisterBannerHidden, implementation.OnBannerHiddenCalled},
    };
    // Added twice and removed once, one call must remain. Two would mean that remove missed this
    // list, none that add missed it or that remove took both.
    for (const auto& [add, remove, list] : cases) {
        add(&HearA);
        add(&HearA);
        remove(&HearA);
        heard.clear();
        list.Fire();
        EXPECT_EQ(std::ranges::count(heard, 'a'), 1);
        remove(&HearA);
    }
    // These listeners take a flag, so their functions don't fit the table above and are checked on
    // their own.
    const auto hearFlag = [](bool flag) { heard += flag ? 't' : 'f'; };
    Events::RegisterRewardedClosed(hearFlag);
    Events::RegisterRewardedClosed(hearFlag);
    Events::UnregisterRewardedClosed(hearFlag);
    heard.clear();
    implementation.OnRewardedClosed.Fire(true);
    EXPECT_EQ(std::ranges::count(heard, 't'), 1);
}

TEST(EventList, ThrowsWhenAListenerChangesIt) {
    Sdk::EventList<> list;
    int later = 0;
    Sdk::EventListAction<> leave;
    // Declared first and assigned here, because the lambda captures the very action it has to
    // remove.
    leave = [&] { list.UnRegister(leave); };
    list.Register(leave);
    list.Register([&] { ++later; });

    // The round stops at the change, so the second listener isn't reached. The removal itself
    // stands, and the next round calls only that listener.
    EXPECT_THROW(list.Fire(), std::logic_error);
    EXPECT_EQ(later, 0);
    list.Fire();
    EXPECT_EQ(later, 1);
}

TEST(EventList, CallsEachRegistrationAndSkipsEmptyEntries) {
    Sdk::EventList<bool> list;
    std::vector<bool> heard;
    const Sdk::EventListAction<bool> hear = [&](bool flag) { heard.push_back(flag); };
    // Firing an empty list is allowed and adds nothing to the three values expected below.
    list.Fire(true);
    list.Register(hear);
    list.Register(std::function<void(bool)>());
    list.Register(static_cast<void (*)(bool)>(nullptr));
    list.Register(hear);

    list.Fire(true);
    list.UnRegister(hear);
    // Removing an empty action must leave the remaining listener in place, which then hears false
    // once.
    list.UnRegister(Sdk::EventListAction<bool>());
    list.Fire(false);
    EXPECT_THAT(heard, ElementsAre(true, true, false));
}

}  // namespace
}  // namespace Testing
