/*
 * Loads the settings asset and picks the attribution token for a milestone. The three token
 * methods differ only in their tables, which TokenAt searches.
 */
#include "vexel/settings.h"

#include "engine/base/log.h"
#include "engine/scene/content.h"

namespace Morva::VexelSDK {
namespace {

std::string TokenAt(int reached, std::initializer_list<std::pair<int, std::string_view>> milestones) {
    // Only an exact match counts, so a counter that rises by one gets each token once: InterToken
    // gives interWatched_25 for 25 and an empty text for 24 or 26. The views point into the
    // settings object, and the returned token is a copy.
    for (const auto& [milestone, token] : milestones) {
        if (milestone == reached) return std::string(token);
    }
    return {};
}

}  // namespace

std::string AdjustSettings::InterToken(int watched) const {
    return TokenAt(watched, {{10, interWatched_10}, {25, interWatched_25}, {50, interWatched_50}});
}

std::string AdjustSettings::RewardedToken(int watched) const {
    return TokenAt(watched, {{10, rewardedWatched_10}, {25, rewardedWatched_25}, {50, rewardedWatched_50}});
}

std::string AdjustSettings::LevelToken(int levelNo) const {
    return TokenAt(levelNo, {{20, levelCompleted_20},
                             {50, levelCompleted_50},
                             {100, levelCompleted_100},
                             {200, levelCompleted_200},
                             {300, levelCompleted_300},
                             {500, levelCompleted_500},
                             {1000, levelCompleted_1000}});
}

Engine::Ref<Settings> Settings::Instance() {
    const Engine::Ref<Settings> settings = Engine::Resources::Load<Settings>("Vexel/VexelSettings");
    // The empty reference is still returned, so a caller must check it before use.
    if (!settings) Engine::Log::Error("[MorvaSDK] MorvaSDKSettings not found, please create it from MorvaSDK/Settings");
    return settings;
}

}  // namespace Morva::VexelSDK
