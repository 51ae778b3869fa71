/*
 * Names the component types of the game and of the library under it in one list, returned as
 * runtime descriptions. There is no other logic here: the includes bring in the declarations, and
 * one template call turns the types into a vector. Such a list is what TypeManager::SetComponents
 * takes, as the benchmark of the core shows with its own three types before it constructs a World.
 * The entries are grouped by namespace, the game's first and the library's after them.
 */
#include "app/game_lists.h"
#include "game/card/card.h"
#include "game/card/card_effects.h"
#include "game/character/action_buttons.h"
#include "game/character/aim_system.h"
#include "game/character/character_animation_system.h"
#include "game/character/character_controller_system.h"
#include "game/character/tps_camera.h"
#include "game/currency/currency_components.h"
#include "game/enemy/attack_system.h"
#include "game/enemy/enemy.h"
#include "game/enemy/enemy_ai.h"
#include "game/enemy/enemy_health_system.h"
#include "game/enemy/enemy_hit_effect_system.h"
#include "game/enemy/enemy_indicator_system.h"
#include "game/enemy/enemy_movement_system.h"
#include "game/enemy/enemy_sound_system.h"
#include "game/enemy/health_bar_system.h"
#include "game/enemy/ragdoll_mono.h"
#include "game/enemy/spawning.h"
#include "game/gun/ammo_system.h"
#include "game/gun/bullet.h"
#include "game/gun/gun.h"
#include "game/gun/target_obstacle_system.h"
#include "game/level/game_ui_system.h"
#include "game/level/level_end_ui_system.h"
#include "game/level/pause_system.h"
#include "game/level/settings_system.h"
#include "game/level/sound_system.h"
#include "game/menu/gun_upgrade_ui_system.h"
#include "game/menu/main_menu_ui_system.h"
#include "game/player/health_and_damage_system.h"
#include "game/player/player.h"
#include "game/wave/wave.h"
#include "morva/ecsscene/game_object_entity.h"
#include "morva/input/joystick.h"
#include "morva/misc/animator_comp.h"
#include "morva/misc/coroutine_system.h"
#include "morva/misc/destroy_system.h"
#include "morva/misc/parent_system.h"
#include "morva/misc/ragdoll_comp.h"
#include "morva/tween/spring_effect.h"
#include "morva/tween/tween_system.h"
#include "morva/ui/bar.h"
#include "morva/ui/buttons.h"
#include "morva/ui/elements.h"
#include "morva/ui/infinite_scroll_view.h"
#include "morva/ui/paged_scroll_view.h"
#include "morva/ui/popup.h"
#include "morva/ui/selection_group.h"
#include "morva/ui/ui_state.h"

namespace Cordon {

// Each call builds a new vector and returns it by value. The template must be called by its full
// name, because a plain ComponentTypes in here would find this function instead. The entries need
// their namespaces too: Game::Player::HealthBarUIComp and Game::Enemy::HealthBarUIComp are two
// different types, and Game::Game is a namespace nested in one of the same name. To add a
// component, include the header that declares it above and put its qualified name in the list;
// every entry but the last is followed by a comma.
std::vector<Morva::Ecs::ComponentType> ComponentTypes() {
    // clang-format off
    return Morva::Ecs::ComponentTypes<
        Game::CurrencyUIComp,
        Game::CharacterAnimatorComp,
        Game::AimCursorComp,
        Game::AimTargetComp,
        Game::CharacterControllerComp,
        Game::ChangeWeaponActionButtonComp,
        Game::CharacterActionButtonComp,
        Game::CrouchActionButtonComp,
        Game::JumpActionButtonComp,
        Game::MovementJoystickComp,
        Game::EnemyComp,
        Game::MoveIntoGroundAndDestroyComp,
        Game::EnemyHealthComp,
        Game::EnemyHitEffectComp,
        Game::EnemyMovementComp,
        Game::OnBulletHitComp,
        Game::BulletHitListenerComp,
        Game::BulletComp,
        Game::GunHolderComp,
        Game::GunComp,
        Game::PistolComp,
        Game::RifleComp,
        Game::TargetObstacleComp,
        Game::GunStatHeaderUIComp,
        Game::GunStatUpgradeUIComp,
        Game::EnemyKillCountUIComp,
        Game::LevelCompletePopupComp,
        Game::LevelFailedPopupComp,
        Game::SettingsPopupComp,
        Game::SettingsUIComp,
        Game::ExecuteInPauseComp,
        Game::RandomClipPlayerComp,
        Game::RandomPitchComp,
        Game::WaveInfoUIComp,
        Game::WaveComp,
        Game::WaveTestEventComp,
        Game::WaveTimedEventComp,

        Game::Player::HealthBarUIComp,
        Game::Player::PlayerHealthComp,
        Game::Player::PlayerHitEffectUIComp,
        Game::Player::PlayerComp,

        Game::Ammo::AmmoComp,
        Game::Ammo::AmmoUIComp,

        Game::Sound_Enemy::EnemySoundPickerComp,

        Game::Enemy::ExplosiveEnemyAIComp,
        Game::Enemy::MeleeAIComp,
        Game::Enemy::RangeEnemyAIComp,
        Game::Enemy::EnemyDamageComp,
        Game::Enemy::ExplosionAttackComp,
        Game::Enemy::MeleeAttackComp,
        Game::Enemy::PukeRangeAttackComp,
        Game::Enemy::EnemyIndicatorUIComp,
        Game::Enemy::HasHealthBarComp,
        Game::Enemy::HealthBarContainerUIComp,
        Game::Enemy::HealthBarUIComp,
        Game::Enemy::EnemyRagdollComp,
        Game::Enemy::EnemyPrefabListComp,
        Game::Enemy::EnemySpawnerComp,
        Game::Enemy::SpawnCellComp,
        Game::Enemy::TeleportComp,

        Game::Game::TPSCameraComp,
        Game::Game::TPSCameraTargetComp,

        Game::Card::DamageBoostCardComp,
        Game::Card::ExtraMagazineCardComp,
        Game::Card::FastReloadComp,
        Game::Card::FireRateBoostCardComp,
        Game::Card::GunUpgradeCardComp,
        Game::Card::HealCardComp,
        Game::Card::HealthBonusCardComp,
        Game::Card::SpeedBoostCardComp,
        Game::Card::CardPopupComp,
        Game::Card::CardComp,
        Game::Card::UseCardComp,
        Game::Card::DiscardedCardComp,
        Game::Card::CardUIComp,

        Game::MainMenu::PlayButtonComp,

        Game::Currency::CurrencyParticleSpawnerComp,
        Game::Currency::CurrencyMovementComp,

        Morva::UI::BarPointsComp,
        Morva::UI::BarComp,
        Morva::UI::ImageComp,
        Morva::UI::ImageSpriteSwapperComp,
        Morva::UI::InfiniteScrollViewComp,
        Morva::UI::ClickedComp,
        Morva::UI::ButtonComp,
        Morva::UI::GameObjectActiveToggleComp,
        Morva::UI::ShowLaterComp,
        Morva::UI::SliderComp,
        Morva::UI::SpawnerButtonComp,
        Morva::UI::TextComp,
        Morva::UI::ToggleChangedComp,
        Morva::UI::ToggleButtonComp,
        Morva::UI::PageButtonComp,
        Morva::UI::PagedScrollViewComp,
        Morva::UI::PopupAnimationComp,
        Morva::UI::PopupComp,
        Morva::UI::PopupSpawnerButtonComp,
        Morva::UI::SelectionGroupComp,
        Morva::UI::UIStateComp,
        Morva::UI::UIStateChangedComp,

        Morva::Input::JoyStickComp,

        Morva::EcsScene::GameObjectEntityComp,
        Morva::EcsScene::TransformComp,

        Morva::Misc::AnimatorComp,
        Morva::Misc::CoroutineComp,
        Morva::Misc::DestroyLaterComp,
        Morva::Misc::DestroyOutOfScreenComp,
        Morva::Misc::DestroyTogetherComp,
        Morva::Misc::DetachAndFollowParentComp,
        Morva::Misc::SpawnChildEntityComp,
        Morva::Misc::RagdollComp,

        Morva::Tween::SpringEffectComp,
        Morva::Tween::TweenComp>();
    // clang-format on
}

}  // namespace Cordon
