/*
 * Simulates the SDK with fake ads that the user closes by hand. A full-screen request first passes
 * Refusal; if it gets through, an ad is instantiated and CloseOnClick ties its buttons to the
 * closing event and the caller's callback. Fill comes from the preferences, so it can be switched
 * off to try the refusal path. Level and custom events only go to the log.
 */
#include "vexel/editor/editor_implementation.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/app_info.h"
#include "engine/platform/preferences.h"
#include "vexel/instance_manager.h"
#include "vexel/user_data.h"

namespace Morva::VexelSDK {

using namespace Engine;

namespace {

/// Nothing when the ad is to be shown.
std::optional<ShowAdResult> Refusal(std::string_view format, bool skip, bool hasFill) {
    if (skip) return ShowAdResult::Skip;
    if (hasFill) return std::nullopt;
    Log::Info("[Vexel] {} has no fill", format);
    return ShowAdResult::NoFill;
}

/// An ad closes once, although two fingers may tap it in one frame.
void CloseOnClick(Button& button, Ref<GameObject> ad, std::function<void()> onClosed) {
    button.onClick.Add([ad, onClosed = std::move(onClosed)] {
        // A destroyed ad can still receive clicks until the frame ends. On a rewarded ad both
        // buttons share this check, so the first click decides and the callback is answered once.
        if (ad->IsBeingDestroyed()) return;
        Destroy(ad);
        onClosed();
    });
}

}  // namespace

bool EditorImplementationSettings::GetValue(std::string_view menuItemPath, bool defValue) {
    // A missing preference falls back to the default, so true is read as 1 and stays true. A
    // stored value other than 1, such as 0 or 2, gives false.
    return App::IsEditor() ? Preferences::GetInt(menuItemPath, defValue ? 1 : 0) == 1 : defValue;
}

ShowAdResult EditorImplementation::ShowInter(InterCallback interClosedCallback) {
    if (const auto refusal = Refusal("inter", InstanceManager::GameIntegration().SkipInter(), HasInter())) {
        Answer(interClosedCallback);
        return *refusal;
    }
    OnInterShown.Fire();
    GameObject& ad = Instantiate(*fakeInter);
    CloseOnClick(*ad.GetComponent<FakeInterMono>()->closeButton, ad, [self = Ref(this), interClosedCallback] {
        self->OnInterClosed.Fire();
        Answer(interClosedCallback);
    });
    // Counted when the ad opens, whereas on a device the count rises when the revenue of an
    // impression is reported.
    UserData::CountWatched(&UserData::watchedInterCount);
    return ShowAdResult::Show;
}

ShowAdResult EditorImplementation::ShowRewarded(RewardedCallback rewardedCallback) {
    if (const auto refusal = Refusal("rewarded", InstanceManager::GameIntegration().SkipRewarded(), HasRewarded())) {
        Answer(rewardedCallback, false);
        return *refusal;
    }
    OnRewardedShown.Fire();
    GameObject& ad = Instantiate(*fakeRewarded);
    const FakeRewardedMono& buttons = *ad.GetComponent<FakeRewardedMono>();
    // Both buttons get the same handling and differ only in the flag: the close button passes
    // false and the watch button true, to the event and the callback alike.
    for (const bool watched : {false, true}) {
        CloseOnClick(watched ? *buttons.watchButton : *buttons.closeButton, ad,
                     [self = Ref(this), rewardedCallback, watched] {
                         self->OnRewardedClosed.Fire(watched);
                         Log::Info("[Vexel] rewarded {}", watched ? "watched" : "closed without watching");
                         Answer(rewardedCallback, watched);
                     });
    }
    UserData::CountWatched(&UserData::watchedRewardedCount);
    return ShowAdResult::Show;
}

ShowAdResult EditorImplementation::ShowBanner() {
    OnBannerShownCalled.Fire();
    // Showing twice fires the event twice but keeps the one banner.
    if (!banner) banner = Instantiate(*fakeBanner);
    return ShowAdResult::Show;
}

void EditorImplementation::HideBanner() {
    OnBannerHiddenCalled.Fire();
    // The reference is cleared along with the banner, so the next ShowBanner creates a new one.
    Destroy(std::exchange(banner, nullptr));
}

void EditorImplementation::LevelStarted(int levelNo) { Log::Info("[Vexel] Level Started:{}", levelNo); }
void EditorImplementation::LevelFailed(int levelNo) { Log::Info("[Vexel] Level Failed:{}", levelNo); }
void EditorImplementation::LevelCompleted(int levelNo) { Log::Info("[Vexel] Level Completed:{}", levelNo); }

void EditorImplementation::CustomEvent(const std::vector<std::string>& params, float value) {
    Log::Info("[Vexel] Custom Event: {} with value {}", fmt::join(params, ":"), value);
}

void EditorImplementation::ShowRateUs() { Log::Info("[Vexel] Show Rate Us"); }

}  // namespace Morva::VexelSDK
