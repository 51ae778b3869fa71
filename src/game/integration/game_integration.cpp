/*
 * Routes the SDK's full-screen ad events to the ad timer and picks the first scene after
 * preloading, by the last unlocked level.
 */
#include "game/integration/game_integration.h"

#include "game/data/player_data.h"
#include "game/level/custom_scene_manager.h"
#include "vexel/vexel.h"

namespace Game {

void AdTimer::Setup() {
    namespace Events = Morva::VexelSDK::Vexel::Ads::Events;
    // The generic parameter pack swallows whatever arguments an event brings, so one lambda fits
    // all four.
    const auto reset = [self = Ref(this)](auto...) { self->ResetTimer(); };
    Events::RegisterInterShown(reset);
    Events::RegisterInterClosed(reset);
    Events::RegisterRewardedClosed(reset);
    Events::RegisterRewardedShown(reset);
}

void GameIntegration::OnPreloadEnd() {
    PlayerData::Get().lastUnlockedLevel == 1 ? CustomSceneManager::LoadLastUnlockedLevel()
                                             : CustomSceneManager::LoadMainMenu();
}

}  // namespace Game
