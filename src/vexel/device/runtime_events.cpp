/*
 * Passes the game's ad requests, level events and ad revenue on to the services. For a full-screen
 * ad, Decide settles the result; then either the ad handler takes the callback or it is answered
 * on the spot. A paid impression is first counted in the user data and then goes to the services
 * that are ready. Readiness comes from the flags and handlers that the start-up sets, and a
 * service that is not up is passed over for impressions.
 */
#include <fmt/format.h>

#include "engine/base/log.h"
#include "vexel/device/runtime_implementation.h"
#include "vexel/instance_manager.h"
#include "vexel/providers/providers.h"
#include "vexel/user_data.h"

namespace Morva::VexelSDK {

using namespace Engine;
using Progression = IGameAnalyticsProvider::Progression;

namespace {

IGameAnalyticsProvider& GameAnalytics() { return *Providers::Get().gameAnalytics; }

int DaysSinceInstall() { return UserData::Get().GetDaysSinceInstall(LocalTime::Now()); }

/// Logs what becomes of a request.
ShowAdResult Decide(std::string_view format, bool skip, bool ready) {
    // Skipping outranks fill: an ad that is ready but to be skipped gives Skip, and NoFill is left
    // for an ad that is wanted but not loaded.
    Log::Info("[Vexel] {} {}", skip ? "Skip" : ready ? "Show" : "No Fill", format);
    return skip ? ShowAdResult::Skip : ready ? ShowAdResult::Show : ShowAdResult::NoFill;
}

/// Returns the token of the milestone that the count has reached, if any.
std::string CountImpression(AdType adType) {
    const AdjustSettings& tokens = Settings::Instance()->adjustSettings;
    if (adType == AdType::Rewarded)
        return tokens.RewardedToken(UserData::CountWatched(&UserData::watchedRewardedCount));
    if (adType == AdType::Inter) return tokens.InterToken(UserData::CountWatched(&UserData::watchedInterCount));
    // Banners have no milestones. The empty token needs no check by the caller, since
    // SendAdjustEvent drops it.
    return {};
}

void ReportToAppAnalytics(const AdInfo& adInfo, AdType adType) {
    const EventParameters parameters{
        {"ad_platform", "applovin_max"}, {"ad_source", adInfo.networkName}, {"ad_unit_name", adInfo.adUnitIdentifier},
        {"ad_format", adInfo.adFormat},  {"value", adInfo.revenue},         {"currency", "USD"}};
    Providers::Get().appAnalytics->LogEvent("ad_impression", parameters);
    // A rewarded or interstitial impression is thus logged under both names, a banner only under
    // the first.
    if (adType != AdType::Banner) Providers::Get().appAnalytics->LogEvent("ad_impression_no_banner", parameters);
}

// The review takes two steps, each polled once a frame: the launch needs the result of the
// request, so a failed request ends the coroutine before it.
Sequence Review() {
    Log::Info("[Vexel] Show");
    const auto request = Providers::Get().review->RequestReviewFlow();
    while (!request->done) co_yield NextFrame();
    if (!request->errorCode.empty()) co_return;

    const auto launch = Providers::Get().review->LaunchReviewFlow(request->result);
    while (!launch->done) co_yield NextFrame();
    if (launch->errorCode.empty()) {
        Log::Info("[Vexel] Rate Us");
    } else {
        Log::Error("[Vexel] Review {}", launch->errorCode);
    }
}

}  // namespace

ShowAdResult RuntimeImplementation::ShowInter(InterCallback interClosedCallback) {
    const ShowAdResult result = Decide("Inter", InstanceManager::GameIntegration().SkipInter(), HasInter());
    // The callback is moved only when the ad is shown, so the other branch still has it to answer.
    // A refused caller is answered before it receives the result.
    result == ShowAdResult::Show ? maxAdHandler->ShowInter(std::move(interClosedCallback))
                                 : Answer(interClosedCallback);
    return result;
}

ShowAdResult RuntimeImplementation::ShowRewarded(RewardedCallback rewardedCallback) {
    const ShowAdResult result = Decide("Rewarded", InstanceManager::GameIntegration().SkipRewarded(), HasRewarded());
    // A refusal is answered with false, as no reward was earned.
    result == ShowAdResult::Show ? maxAdHandler->ShowRewarded(std::move(rewardedCallback))
                                 : Answer(rewardedCallback, false);
    return result;
}

ShowAdResult RuntimeImplementation::ShowBanner() {
    // Unlike the full-screen ads, a banner is not checked for fill, so the result here is either
    // Skip or Show.
    if (InstanceManager::GameIntegration().SkipBanner()) return ShowAdResult::Skip;
    OnBannerShownCalled.Fire();
    maxAdHandler->ShowBanner();
    return ShowAdResult::Show;
}

void RuntimeImplementation::HideBanner() {
    OnBannerHiddenCalled.Fire();
    maxAdHandler->HideBanner();
}

// Called through the queue that LateUpdate runs, not straight from the provider's callback, so it
// may use the user data and the handlers on the main thread.
void RuntimeImplementation::OnImpressionTrackedEvent(const std::string& adUnitId, const AdInfo& adInfo,
                                                     AdType adType) const {
    const Providers& services = Providers::Get();
    // Counted outside the attribution check, so the watched counts go on growing when attribution
    // is not running.
    const std::string milestoneToken = CountImpression(adType);
    if (adjustInitialized) {
        services.attribution->TrackAdRevenue(
            {"applovin_max_sdk", adInfo.revenue, "USD", adInfo.networkName, adUnitId, adInfo.placement});
        SendAdjustEvent(milestoneToken);
    }
    if (services.social->IsInitialized()) {
        services.social->LogAppEvent("AdImpression", static_cast<float>(adInfo.revenue), {{"fb_currency", "USD"}});
    }
    if (firebaseHandler->AnalyticsInitialized()) ReportToAppAnalytics(adInfo, adType);
    if (GameAnalytics().Initialized() && adType != AdType::Banner) {
        // An interstitial three days after the install is reported as "inter:day_3", without a
        // value.
        GameAnalytics().NewDesignEvent(
            fmt::format("{}:day_{}", adType == AdType::Rewarded ? "rewarded" : "inter", DaysSinceInstall()), {});
    }
}

void RuntimeImplementation::SendAdjustEvent(const std::string& token) const {
    if (adjustInitialized && !token.empty()) Providers::Get().attribution->TrackEvent(token);
}

void RuntimeImplementation::LevelStarted(int levelNo) {
    GameAnalytics().NewProgressionEvent(Progression::Start, std::to_string(levelNo));
}

void RuntimeImplementation::LevelFailed(int levelNo) {
    GameAnalytics().NewProgressionEvent(Progression::Fail, std::to_string(levelNo));
}

void RuntimeImplementation::LevelCompleted(int levelNo) {
    // Level 12 completed three days after the install becomes "level_completed:level_12:day_3".
    GameAnalytics().NewDesignEvent(fmt::format("level_completed:level_{}:day_{}", levelNo, DaysSinceInstall()), {});
    SendAdjustEvent(Settings::Instance()->adjustSettings.LevelToken(levelNo));
    GameAnalytics().NewProgressionEvent(Progression::Complete, std::to_string(levelNo));
}

void RuntimeImplementation::CustomEvent(const std::vector<std::string>& params, float value) {
    // The parts become one event id: "shop" and "open" are sent as "shop:open".
    GameAnalytics().NewDesignEvent(fmt::to_string(fmt::join(params, ":")), value);
}

std::optional<std::string> RuntimeImplementation::GetRemoteConfigValue(std::string_view key) const {
    // Until the fetch has ended the answer is nothing, whatever values the handler already holds.
    // After a failed fetch the handler is asked all the same.
    return firebaseHandler->RemoteConfigInitialized() ? firebaseHandler->GetRemoteConfigValue(key) : std::nullopt;
}

void RuntimeImplementation::ShowRateUs() {
    Log::Info("[Vexel] Show Rate Us");
    StartCoroutine(Review());
}

}  // namespace Morva::VexelSDK
