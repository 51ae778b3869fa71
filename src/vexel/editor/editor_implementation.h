// The SDK in the editor: ads are simulated, analytics only log, and no outside service starts.
#pragma once

#include "vexel/editor/fake_ads.h"
#include "vexel/implementation.h"

namespace Morva::VexelSDK {

/// Switches for trying the game without fill. Each is a preference, named by its menu path: 0 turns it off.
namespace EditorImplementationSettings {

inline constexpr std::string_view InterHasFillPath = "Vexel/EditorImplementation/InterHasFill";
inline constexpr std::string_view RewardedHasFillPath = "Vexel/EditorImplementation/RewardedHasFill";

/// Outside the editor, always `defValue`.
bool GetValue(std::string_view menuItemPath, bool defValue);
inline bool InterHasFill() { return GetValue(InterHasFillPath, true); }
inline bool RewardedHasFill() { return GetValue(RewardedHasFillPath, true); }

}  // namespace EditorImplementationSettings

class EditorImplementation : public Engine::Behaviour, public IVexelImplementation {
public:
    Engine::Ref<Engine::GameObject> fakeInter;
    Engine::Ref<Engine::GameObject> fakeRewarded;
    Engine::Ref<Engine::GameObject> fakeBanner;
    ENGINE_FIELDS(EditorImplementation, fakeInter, fakeRewarded, fakeBanner)

    ShowAdResult ShowInter(InterCallback interClosedCallback) override;
    ShowAdResult ShowRewarded(RewardedCallback rewardedCallback) override;
    ShowAdResult ShowBanner() override;
    void HideBanner() override;
    bool HasRewarded() const override { return EditorImplementationSettings::RewardedHasFill(); }
    bool HasInter() const override { return EditorImplementationSettings::InterHasFill(); }
    float GetBannerHeight() const override { return FakeBannerMono::GetBannerDimensions().y; }

    void LevelStarted(int levelNo) override;
    void LevelFailed(int levelNo) override;
    void LevelCompleted(int levelNo) override;
    void CustomEvent(const std::vector<std::string>& params, float value) override;

    std::optional<std::string> GetRemoteConfigValue(std::string_view) const override { return std::nullopt; }
    void ShowRateUs() override;

private:
    Engine::Ref<Engine::GameObject> banner;
};

}  // namespace Morva::VexelSDK
