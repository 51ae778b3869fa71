// The SDK on a device. runtime_start_up.cpp starts the services, and runtime_events.cpp reports to them.
#pragma once

#include <thread>

#include "engine/base/jobs.h"
#include "vexel/device/firebase_handler.h"
#include "vexel/device/max_ad_handler.h"

namespace Morva::VexelSDK {

class RuntimeImplementation : public Engine::Behaviour, public IVexelImplementation {
public:
    Engine::Ref<MaxAdHandler> maxAdHandler;
    Engine::Ref<FirebaseHandler> firebaseHandler;
    ENGINE_FIELDS(RuntimeImplementation, maxAdHandler, firebaseHandler)

    /// Waits for the consent flow, however long it takes; then starts the services, and gives them half a second.
    Engine::Sequence Initialize();
    /// One line on every service.
    std::string GetStateText() const;

    /// Nothing without attribution, or for an empty token.
    void SendAdjustEvent(const std::string& token) const;
    /// From any thread: logs which one it is.
    void ThreadLog(std::string_view tag) const;

    ShowAdResult ShowInter(InterCallback interClosedCallback) override;
    ShowAdResult ShowRewarded(RewardedCallback rewardedCallback) override;
    ShowAdResult ShowBanner() override;
    void HideBanner() override;
    bool HasRewarded() const override { return maxAdHandler->HasRewarded(); }
    bool HasInter() const override { return maxAdHandler->HasInter(); }
    float GetBannerHeight() const override { return maxAdHandler->GetBannerHeight(); }

    void LevelStarted(int levelNo) override;
    void LevelFailed(int levelNo) override;
    void LevelCompleted(int levelNo) override;
    void CustomEvent(const std::vector<std::string>& params, float value) override;

    std::optional<std::string> GetRemoteConfigValue(std::string_view key) const override;
    void ShowRateUs() override;

    /// Runs what other threads have queued.
    void LateUpdate() override;

private:
    void InitMaxAds();
    void InitAdjust();
    void OnImpressionTrackedEvent(const std::string& adUnitId, const AdInfo& adInfo, AdType adType) const;

    std::thread::id mainThreadId = std::this_thread::get_id();
    bool adjustInitialized = false;
    /// Shared with the services' callbacks, which may come on any thread and at any time.
    std::shared_ptr<Engine::ActionQueue> mainThreadActions = std::make_shared<Engine::ActionQueue>();
};

}  // namespace Morva::VexelSDK
