// The SDK's configuration.
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/game_object.h"

namespace Morva::VexelSDK {

struct AdIds {
    std::string inter, rewarded, banner;
    ENGINE_FIELDS(AdIds, inter, rewarded, banner)
};

struct MaxAdSettings {
    AdIds androidAdIds;  // for every platform but iOS
    AdIds iosAdIds;
    ENGINE_FIELDS(MaxAdSettings, androidAdIds, iosAdIds)
};

/// The tokens of the attribution service. An empty one is not sent, and without the app's there is no attribution.
struct AdjustSettings {
    std::string appToken;
    std::string interWatched_10, interWatched_25, interWatched_50;
    std::string rewardedWatched_10, rewardedWatched_25, rewardedWatched_50;
    std::string levelCompleted_20, levelCompleted_50, levelCompleted_100, levelCompleted_200, levelCompleted_300,
        levelCompleted_500, levelCompleted_1000;
    ENGINE_FIELDS(AdjustSettings, appToken, interWatched_10, interWatched_25, interWatched_50, rewardedWatched_10,
                  rewardedWatched_25, rewardedWatched_50, levelCompleted_20, levelCompleted_50, levelCompleted_100,
                  levelCompleted_200, levelCompleted_300, levelCompleted_500, levelCompleted_1000)

    /// Empty for a number that is no milestone.
    std::string InterToken(int watched) const;
    std::string RewardedToken(int watched) const;
    std::string LevelToken(int levelNo) const;
};

struct Settings : Engine::Asset {
    /// Has a GameIntegrationBase.
    Engine::Ref<Engine::GameObject> gameIntegrationPrefab;
    std::string policyLink;
    std::string supportEmail;
    MaxAdSettings adSettings;
    AdjustSettings adjustSettings;
    ENGINE_FIELDS(Settings, gameIntegrationPrefab, policyLink, supportEmail, adSettings, adjustSettings)

    /// When the resource is missing, that is logged, and there is none.
    static Engine::Ref<Settings> Instance();
};

}  // namespace Morva::VexelSDK
