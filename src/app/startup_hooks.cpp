/*
 * Sorts the static set-up functions of the layers into the engine's start-up and shutdown phases.
 * Statics outlive a single run, so the first phase clears them before later phases add listeners
 * or providers.
 */
#include "app/game_lists.h"
#include "devtools/cheat/cheat_manager.h"
#include "devtools/devui/default_hud_mono.h"
#include "devtools/devui/dev_ui_and_logger_initializer.h"
#include "devtools/devui/logger.h"
#include "devtools/replay/frame_recorder_mono.h"
#include "devtools/replay/replay_player.h"
#include "game/debug/cheat_tab.h"
#include "game/enemy/attack_system.h"
#include "game/level/custom_scene_manager.h"
#include "morva/core/hash_helper.h"
#include "morva/input/finger_input.h"
#include "morva/save/save_utils.h"
#include "morva/ui/popup_stack.h"
#include "vexel/instance_manager.h"
#include "vexel/providers/offline_providers.h"
#include "vexel/user_data.h"

namespace Cordon {

Engine::StartupHooks StartupHooks() {
    using namespace Morva;
    Engine::StartupHooks hooks;
    // The lambda puts off the call of ComponentTypes until the hook runs, and fits a function with
    // an argument into a list of calls without one.
    hooks.reset = {
        DevelopmentUI::DevUIAndLoggerInitializer::InitOnSubsystem,
        [] { Ecs::TypeManager::SetComponents(ComponentTypes()); },
        Ecs::FilterExtensions::Init,
        EcsScene::GameObjectEntity::ClearSpawnedEntities,
        EcsScene::GameObjectEntityComp::Init,
        MonoDatabase::MonoDB::Reset,
        Core::HashHelper::Reset,
        Input::FingerInput::Reset,
        Save::SaveUtils::Reset,
        UI::PopupStack::Init,
        VexelSDK::InstanceManager::Reset,
        VexelSDK::UserData::Reset,
        Game::Enemy::PukeRangeAttackComp::Init,
        Game::CustomSceneManager::Init,
        Cheat::CheatManager::Init,
    };
    // Adds a listener to DevUI::OnShowHUDChanged, so it must come after DevUI::ResetStatics has
    // cleared that event and before DevUI::Awake raises it for a display left switched on.
    hooks.afterCodeLoaded = {
        DevelopmentUI::DefaultHUDMono::Init,
    };
    // The providers are installed in this phase because InstanceManager::Reset belongs to the
    // first one.
    hooks.beforeFirstScene = {
        Input::FingerManagerMono::InitRuntime,
        Save::SaveUtils::Instantiate,
        [] { VexelSDK::Providers::Install(VexelSDK::OfflineProviders()); },
        // Last and side by side, so that a recording and its replay take the random state at the same point.
        Replay::FrameRecorderMono::OnLoad,
        DefaultNamespace::ReplayPlayer::Init,
    };
    hooks.afterFirstScene = {
        DevelopmentUI::DevUIAndLoggerInitializer::InitAfterSceneLoad,
        Game::Game::CheatTab::Add,
    };
    hooks.shutdown = {
        DevelopmentUI::Logger::End,
    };
    return hooks;
}

}  // namespace Cordon
