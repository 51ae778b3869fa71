/*
 * Runs the game with the editor's ads and plays the user: a test asks for an ad, steps the app,
 * taps one of its buttons and reads what the callbacks received. The result of a request tells at
 * once whether an ad is coming, while the callback may run only when the ad closes. Each test gets
 * a freshly booted app from the fixture.
 */
#include "engine/platform/preferences.h"
#include "game/integration/game_integration.h"
#include "services_app.h"
#include "support/fingers.h"
#include "vexel/editor/editor_implementation.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace ::testing;
using Sdk::ShowAdResult;
namespace Ads = Sdk::Vexel::Ads;

/// With the game's own integration.
class EditorAds : public Test {
protected:
    void SetUp() override {
        app.options.details.isEditor = true;
        app.options.size = {1080, 1920};
        app.Boot();
    }

    GameApp app;
    Finger finger{app};
    std::vector<bool> answers;
    const Sdk::RewardedCallback answer = [this](bool earned) { answers.push_back(earned); };
};

TEST_F(EditorAds, ARewardedAdAnswersWithTheButtonThatClosedIt) {
    std::vector<bool> announced;
    Ads::Events::RegisterRewardedClosed([&](bool earned) { announced.push_back(earned); });
    for (const char* button : {"CloseAd", "WatchAd"}) {
        EXPECT_EQ(Ads::ShowRewarded(answer), ShowAdResult::Show);
        app.Step();
        finger.Tap(button);
        EXPECT_FALSE(FindObject(button));
    }
    // Without a fill the callback still runs, with false, but no closing is announced. That is why
    // there are three answers and two announcements.
    Preferences::SetInt(Sdk::EditorImplementationSettings::RewardedHasFillPath, 0);
    EXPECT_EQ(Ads::ShowRewarded(answer), ShowAdResult::NoFill);

    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_THAT(announced, ElementsAre(false, true));
    // Both closed ads count, including the one that earned nothing.
    EXPECT_EQ(Sdk::UserData::Get().watchedRewardedCount, 2);
}

TEST_F(EditorAds, InterstitialsArePacedByUnscaledTime) {
    int closed = 0;
    const auto ask = [&] { return Ads::ShowInter([&] { ++closed; }); };
    EXPECT_EQ(ask(), ShowAdResult::Skip);
    // Scaled time now stands still, so the steps below move only the unscaled clock.
    Time::SetTimeScale(0);
    app.Step(29 * 60);
    EXPECT_EQ(ask(), ShowAdResult::Skip);
    app.Step(2 * 60);

    Find<::Game::AdTimer>("[Vexel] Game Integration").Setup();
    EXPECT_EQ(ask(), ShowAdResult::Show);
    app.Step();
    // The two skipped requests have already run their callback. The ad on screen runs its own at
    // the tap, which makes three.
    EXPECT_EQ(closed, 2);
    finger.Tap("CloseAd");
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(ask(), ShowAdResult::Skip);
}

TEST_F(EditorAds, ThereIsOneBannerAtTheBottom) {
    Ads::ShowBanner();
    Ads::ShowBanner();
    app.Step();
    EXPECT_FLOAT_EQ(Ads::GetBannerHeight(), 168.75f);
    // Half the height above the bottom edge, so y is counted upwards.
    EXPECT_EQ(ScreenCentre(Find("Banner")), Vec2(540, 168.75f / 2));
    // The label holds the aspect ratio: 1920 / 1080 = 1.78, rounded to 1.8.
    EXPECT_EQ(Find<Label>("Banner").Text(), "Phone 1.8");

    Ads::HideBanner();
    app.Step();
    EXPECT_FALSE(FindObject("Banner"));
}

}  // namespace
}  // namespace Testing
