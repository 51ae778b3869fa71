// Keeps one interstitial and one rewarded ad loaded, shows them, and answers whoever asked.
#pragma once

#include "engine/scene/behaviour.h"
#include "vexel/implementation.h"
#include "vexel/providers/ads_provider.h"
#include "vexel/settings.h"

namespace Morva::VexelSDK {

class MaxAdHandler : public Engine::Behaviour {
public:
    void InitializeAds(const AdIds& adIds);

    /// Without a ready ad the callback is answered at once. A request replaces one that still waits.
    void ShowInter(InterCallback interClosedCallback);
    void ShowRewarded(RewardedCallback rewardedCallback);
    void ShowBanner() const;
    void HideBanner() const;

    bool HasInter() const { return IsReady(inter); }
    bool HasRewarded() const { return IsReady(rewarded); }
    float GetBannerHeight() const;

    void LoadInterstitial() const { Load(inter); }
    void LoadRewardedAd() const { Load(rewarded); }

    /// Applies the audio configuration anew shortly after each ad, which may have left it changed.
    void Update() override;

private:
    static constexpr float AudioRepairDelay = 0.5f;  // unscaled seconds
    static constexpr int MaxRetryExponent = 6;       // the waits double from 2 seconds up to 64

    /// One of the two full-screen formats.
    struct Slot {
        IFullScreenAds& (IAdsProvider::*format)();
        std::string adId;
        RewardedCallback onClosed;
        int retryAttempt = 0;
        bool giveReward = false;

        IFullScreenAds& Ads() const;
    };

    static bool IsReady(const Slot& slot) { return slot.Ads().IsReady(slot.adId); }
    static void Load(const Slot& slot) { slot.Ads().Load(slot.adId); }
    static void Show(Slot& slot, RewardedCallback callback);
    static Engine::Sequence LoadAgain(Slot* slot);
    void StartLoading(Slot MaxAdHandler::*slot);
    void Close(Slot& slot);

    Slot inter{&IAdsProvider::Interstitial};
    Slot rewarded{&IAdsProvider::Rewarded};
    std::string bannerAdId;
    bool isTablet = false;
    float fixAudioTimer = 0;
};

}  // namespace Morva::VexelSDK
