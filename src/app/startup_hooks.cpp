#include "app/game_lists.h"
#include "game/enemy/attack_system.h"
#include "game/level/custom_scene_manager.h"
#include "morva/core/hash_helper.h"
#include "morva/input/finger_input.h"
#include "morva/save/save_utils.h"
#include "morva/ui/popup_stack.h"

namespace Cordon {

Engine::StartupHooks StartupHooks() {
    using namespace Morva;
    Engine::StartupHooks hooks;
    hooks.reset = {
        [] { Ecs::TypeManager::SetComponents(ComponentTypes()); },
        Ecs::FilterExtensions::Init,
        EcsScene::GameObjectEntity::ClearSpawnedEntities,
        EcsScene::GameObjectEntityComp::Init,
        MonoDatabase::MonoDB::Reset,
        Core::HashHelper::Reset,
        Input::FingerInput::Reset,
        Save::SaveUtils::Reset,
        UI::PopupStack::Init,
        Game::Enemy::PukeRangeAttackComp::Init,
        Game::CustomSceneManager::Init,
    };
    hooks.beforeFirstScene = {
        Input::FingerManagerMono::InitRuntime,
        Save::SaveUtils::Instantiate,
    };
    return hooks;
}

}  // namespace Cordon
