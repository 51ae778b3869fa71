// The one door through which the game reaches ads, analytics and the other services. For the main thread.
#pragma once

#include "vexel/instance_manager.h"
#include "vexel/user_data.h"

namespace Morva::VexelSDK::Vexel {

using InstanceManager::Implementation;

// These three work without the SDK's objects; everything after them makes those on first use.
inline VexelSDK::UserData& UserData() { return VexelSDK::UserData::Get(); }
/// Opens a mail to the support address, with the platform and the user data above `body`.
void SendSupportEmail(std::string_view body);
void ShowPolicy();

/// Nothing for a key without a value, and for every key until this run's fetch has ended.
inline std::optional<std::string> GetRemoteConfig(std::string_view key) {
    return Implementation().GetRemoteConfigValue(key);
}
inline void ShowRateUs() { Implementation().ShowRateUs(); }

namespace Ads {

inline ShowAdResult ShowInter(InterCallback onInterClosed) {
    return Implementation().ShowInter(std::move(onInterClosed));
}
inline ShowAdResult ShowRewarded(RewardedCallback onRewardedClosed) {
    return Implementation().ShowRewarded(std::move(onRewardedClosed));
}
inline ShowAdResult ShowBanner() { return Implementation().ShowBanner(); }
inline void HideBanner() { Implementation().HideBanner(); }
inline float GetBannerHeight() { return Implementation().GetBannerHeight(); }

namespace Events {

inline void RegisterInterShown(const EventListAction<>& action) { Implementation().OnInterShown.Register(action); }
inline void UnregisterInterShown(const EventListAction<>& action) { Implementation().OnInterShown.UnRegister(action); }
inline void RegisterInterClosed(const EventListAction<>& action) { Implementation().OnInterClosed.Register(action); }
inline void UnregisterInterClosed(const EventListAction<>& action) {
    Implementation().OnInterClosed.UnRegister(action);
}
inline void RegisterRewardedShown(const EventListAction<>& action) {
    Implementation().OnRewardedShown.Register(action);
}
inline void UnregisterRewardedShown(const EventListAction<>& action) {
    Implementation().OnRewardedShown.UnRegister(action);
}
inline void RegisterRewardedClosed(const EventListAction<bool>& action) {
    Implementation().OnRewardedClosed.Register(action);
}
inline void UnregisterRewardedClosed(const EventListAction<bool>& action) {
    Implementation().OnRewardedClosed.UnRegister(action);
}
inline void RegisterBannerShown(const EventListAction<>& action) {
    Implementation().OnBannerShownCalled.Register(action);
}
inline void UnregisterBannerShown(const EventListAction<>& action) {
    Implementation().OnBannerShownCalled.UnRegister(action);
}
inline void RegisterBannerHidden(const EventListAction<>& action) {
    Implementation().OnBannerHiddenCalled.Register(action);
}
inline void UnregisterBannerHidden(const EventListAction<>& action) {
    Implementation().OnBannerHiddenCalled.UnRegister(action);
}

}  // namespace Events
}  // namespace Ads

namespace Analytics {

inline void LevelStarted(int levelNo) { Implementation().LevelStarted(levelNo); }
inline void LevelFailed(int levelNo) { Implementation().LevelFailed(levelNo); }
inline void LevelCompleted(int levelNo) { Implementation().LevelCompleted(levelNo); }
inline void CustomEvent(const std::vector<std::string>& params, float value) {
    Implementation().CustomEvent(params, value);
}

}  // namespace Analytics
}  // namespace Morva::VexelSDK::Vexel
