/*
 * Runs the two full-screen slots and the banner through the ads provider. InitializeAds stores the
 * ids, sets up the banner and has StartLoading attach each slot's listeners before its first load.
 * Show leaves the caller's callback in the slot; the provider's hidden or displayFailed event then
 * answers it through Close, with the reward flag that rewardReceived set. Both events also ask for
 * the next load.
 */
#include "vexel/device/max_ad_handler.h"

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/scene/time.h"
#include "vexel/providers/providers.h"

namespace Morva::VexelSDK {

using namespace Engine;

namespace {

IBannerAds& Banner() { return Providers::Get().ads->Banner(); }

}  // namespace

// The slot names its format by a pointer to a provider method, so the same code serves both.
IFullScreenAds& MaxAdHandler::Slot::Ads() const { return (*Providers::Get().ads.*format)(); }

void MaxAdHandler::InitializeAds(const AdIds& adIds) {
    inter.adId = adIds.inter;
    rewarded.adId = adIds.rewarded;
    bannerAdId = adIds.banner;
    Log::Info("[Vexel] MaxAdHandler inter:{},rewarded:{}, banner:{}", inter.adId, rewarded.adId, bannerAdId);

    Banner().Create(bannerAdId, IBannerAds::Position::BottomCenter);
    Banner().SetBackgroundColor(bannerAdId, Colors::Black);
    Banner().StartAutoRefresh(bannerAdId);
    StartLoading(&MaxAdHandler::inter);
    StartLoading(&MaxAdHandler::rewarded);
    isTablet = Providers::Get().ads->IsTablet();
}

void MaxAdHandler::StartLoading(Slot MaxAdHandler::*slot) {
    // The provider outlives this object.
    const auto on = [self = Ref(this), slot](Event<>& event, void (*react)(MaxAdHandler&, Slot&)) {
        // The slot is reached through the checked reference, so a listener that fires after this
        // object is gone does nothing.
        event.Add([self, slot, react] {
            if (self) react(*self, *self.*slot);
        });
    };
    IFullScreenAds& ads = (this->*slot).Ads();
    on(ads.loaded, [](MaxAdHandler&, Slot& own) { own.retryAttempt = 0; });
    on(ads.loadFailed, [](MaxAdHandler& handler, Slot& own) { handler.StartCoroutine(LoadAgain(&own)); });
    on(ads.rewardReceived, [](MaxAdHandler&, Slot& own) { own.giveReward = true; });
    on(ads.hidden, [](MaxAdHandler& handler, Slot& own) {
        Load(own);
        handler.Close(own);
    });
    on(ads.displayFailed, [](MaxAdHandler& handler, Slot& own) {
        handler.Close(own);
        Load(own);
    });
    Load(this->*slot);
}

Sequence MaxAdHandler::LoadAgain(Slot* slot) {
    slot->retryAttempt = std::min(slot->retryAttempt + 1, MaxRetryExponent);
    // The attempt is raised before the wait: after two failures in a row, the third makes it 3 and
    // waits 1 << 3 = 8 seconds.
    co_yield WaitForSeconds(static_cast<float>(1 << slot->retryAttempt));
    Load(*slot);
}

void MaxAdHandler::Close(Slot& slot) {
    // Restarts the countdown in Update. With frames of 0.2 seconds the timer goes 0.2, 0.4, 0.6,
    // and the third frame resets the audio.
    fixAudioTimer = 0;
    // Both are taken first: the callback may ask for the next ad.
    const bool earned = std::exchange(slot.giveReward, false);
    Answer(std::exchange(slot.onClosed, nullptr), earned);
}

void MaxAdHandler::Show(Slot& slot, RewardedCallback callback) {
    slot.onClosed = std::move(callback);
    if (!IsReady(slot)) return Answer(std::exchange(slot.onClosed, nullptr), false);
    // A reward that arrived after the last ad had closed is not this one's.
    slot.giveReward = false;
    slot.Ads().Show(slot.adId);
}

void MaxAdHandler::ShowInter(InterCallback interClosedCallback) {
    Show(inter, [callback = std::move(interClosedCallback)](bool) { Answer(callback); });
}

void MaxAdHandler::ShowRewarded(RewardedCallback rewardedCallback) { Show(rewarded, std::move(rewardedCallback)); }

void MaxAdHandler::ShowBanner() const { Banner().Show(bannerAdId); }
void MaxAdHandler::HideBanner() const { Banner().Hide(bannerAdId); }
float MaxAdHandler::GetBannerHeight() const { return BannerHeight(Screen::Width(), isTablet); }

void MaxAdHandler::Update() {
    // A finished timer stays at or above the delay, so one countdown gives one reset.
    if (fixAudioTimer >= AudioRepairDelay) return;
    fixAudioTimer += Time::UnscaledDeltaTime();
    if (fixAudioTimer >= AudioRepairDelay) AudioSystem::Current().ResetConfiguration();
}

}  // namespace Morva::VexelSDK
