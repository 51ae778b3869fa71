// What stands behind the facade: one implementation for devices, and one for the editor.
#pragma once

#include <optional>
#include <string>

#include "vexel/event_list.h"

namespace Morva::VexelSDK {

/// Only after `Show` is the caller's callback still to come.
enum class ShowAdResult { NoFill = 0, Skip = 1, Show = 2 };

enum class AdType { Inter = 0, Rewarded = 1, Banner = 2 };

/// Either may be empty.
using InterCallback = std::function<void()>;
using RewardedCallback = std::function<void(bool rewarded)>;

template <class... Args>
void Answer(const std::function<void(Args...)>& callback, Args... args) {
    if (callback) callback(args...);
}

/// In pixels.
inline float BannerHeight(int screenWidth, bool isTablet) {
    return static_cast<float>(screenWidth) * (isTablet ? 90.0f / 728 : 50.0f / 320);
}

class IVexelImplementation {
public:
    virtual ~IVexelImplementation() = default;

    EventList<> OnInterShown;
    EventList<> OnInterClosed;
    EventList<> OnRewardedShown;
    /// The flag says whether the reward was earned only in the editor; on a device the caller's callback alone does.
    EventList<bool> OnRewardedClosed;
    EventList<> OnBannerShownCalled;
    EventList<> OnBannerHiddenCalled;

    virtual ShowAdResult ShowInter(InterCallback interClosedCallback) = 0;
    virtual ShowAdResult ShowRewarded(RewardedCallback rewardedCallback) = 0;
    virtual ShowAdResult ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool HasRewarded() const = 0;
    virtual bool HasInter() const = 0;
    virtual float GetBannerHeight() const = 0;

    virtual void LevelStarted(int levelNo) = 0;
    virtual void LevelFailed(int levelNo) = 0;
    virtual void LevelCompleted(int levelNo) = 0;
    virtual void CustomEvent(const std::vector<std::string>& params, float value) = 0;

    virtual std::optional<std::string> GetRemoteConfigValue(std::string_view key) const = 0;
    virtual void ShowRateUs() = 0;
};

}  // namespace Morva::VexelSDK
