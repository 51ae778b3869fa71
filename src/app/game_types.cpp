/*
 * Gathers the game layer's own component and asset types into one type list, the last of the four
 * that LoadableTypes joins. The result reaches the engine through the application's options, which
 * Main fills before it calls Play. Nothing is created here: the list only tells the engine which
 * types content may name. The packs follow the source directories, so the place of a type's header
 * tells which pack its entry belongs to.
 */
#include "app/game_lists.h"
#include "game/card/card.h"
#include "game/card/card_effects.h"
#include "game/card/deck.h"
#include "game/character/action_buttons.h"
#include "game/character/aim_system.h"
#include "game/character/character_animation_system.h"
#include "game/character/character_controller_system.h"
#include "game/character/tps_camera.h"
#include "game/currency/currency_components.h"
#include "game/currency/currency_system.h"
#include "game/currency/gold_coin_singleton.h"
#include "game/data/game_settings.h"
#include "game/data/gun_settings.h"
#include "game/debug/body_slicer_mono.h"
#include "game/debug/editor_markers.h"
#include "game/debug/field_of_view.h"
#include "game/debug/mono_database_test.h"
#include "game/debug/navmesh_test_mono.h"
#include "game/debug/serialized_entity_test.h"
#include "game/debug/visibility_test_mono.h"
#include "game/enemy/attack_system.h"
#include "game/enemy/enemy.h"
#include "game/enemy/enemy_ai.h"
#include "game/enemy/enemy_attacks.h"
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
#include "game/gun/gun_data_singleton.h"
#include "game/gun/target_obstacle_system.h"
#include "game/integration/game_integration.h"
#include "game/level/custom_scene_manager.h"
#include "game/level/game_ui_system.h"
#include "game/level/level_controller.h"
#include "game/level/level_end_ui_system.h"
#include "game/level/level_state.h"
#include "game/level/pause_system.h"
#include "game/level/scene_loader_mono.h"
#include "game/level/settings_system.h"
#include "game/level/sound_system.h"
#include "game/menu/gun_upgrade_ui_system.h"
#include "game/menu/main_menu_ui_system.h"
#include "game/player/health_and_damage_system.h"
#include "game/player/player.h"
#include "game/player/player_state_singleton.h"
#include "game/wave/wave.h"

namespace Cordon {

// The leading colons make the lookup of Game start at the global scope. There is also a namespace
// Game inside Game, and once the using directive has made the inner one visible, a plain Game
// could mean either and would not compile. The alias Camera gives the inner one a name of its own,
// so that Camera::CameraToken stands for ::Game::Game::CameraToken. Both the directive and the
// alias end with this function.
Engine::TypeList GameTypes() {
    using namespace ::Game;
    namespace Camera = ::Game::Game;
    using Engine::Types;
    // The packs go by directory and not by namespace, so one pack can mix several: the one for
    // game/gun holds Ammo::AmmoSerialized beside the unqualified GunSerialized. Qualifiers matter
    // where a name occurs twice: Enemy::HealthBarUISerialized and Player::HealthBarUISerialized
    // are different types, and both need their entry. The types of game/debug are listed without a
    // condition, so content can name them in every build that compiles this list. When a type is
    // renamed or moved to another namespace its entry here has to follow, or this file stops
    // compiling; when an entry is dropped the compiler says nothing, and the loss shows only when
    // content names the type.
    return Engine::JoinTypes({
        // game/card
        Types<Card::CardSerialized, Card::GunUpgradeCardSerialized, Card::CardUISerialized, Card::CardPopupSerialized,
              Card::DamageBoostCardSerialized, Card::ExtraMagazineCardSerialized, Card::FastReloadSerialized,
              Card::FireRateBoostCardSerialized, Card::HealCardSerialized, Card::HealthBonusCardSerialized,
              Card::SpeedBoostCardSerialized, Card::DeckScriptable, Card::CardSettingsSheetScriptable>(),
        // game/character
        Types<CharacterActionButtonSerialized, JumpActionButtonSerialized, ChangeWeaponActionButtonSerialized,
              CrouchActionButtonSerialized, MovementJoystickSerialized, AimCursorSerialized, AimTargetSerialized,
              CharacterAnimatorSerialized, CharacterControllerSerialized, Camera::CameraToken,
              Camera::TPSCameraSerialized, Camera::TPSCameraTargetSerialized>(),
        // game/currency
        Types<CurrencyUISerialized, Currency::CurrencyParticleSpawnerSerialized, Currency::CurrencySystem,
              GoldCoinSingleton>(),
        // game/data
        Types<GameSettings, EnemySettingsScriptable, GunSettings>(),
        // game/debug
        Types<Enemy::BodySlicerMono, Enemy::FieldOfViewTestMono, Enemy::VisibilityTestMono, NavMeshCleaner, TestMono,
              MDTestSingleton, MDTestPersistentSingleton, MDTestSingletonFromScene, MDTestSingletonSubclass,
              InnerSingletonTest, MonoDatabaseTestMono, NavMeshMono, NavmeshTestMono>(),
        // game/enemy
        Types<Enemy::EnemyDamageSerialized, Enemy::MeleeAttackSerialized, Enemy::ExplosionAttackSerialized,
              Enemy::PukeRangeAttackSerialized, EnemySerialized, EnemyHealthSerialized, Enemy::MeleeAISerialized,
              Enemy::RangeEnemyAISerialized, Enemy::ExplosiveEnemyAISerialized, Enemy::EnemyAttacks,
              EnemyHitEffectSerialized, Enemy::EnemyIndicatorUISerialized, EnemyMovementSerialized,
              Sound_Enemy::EnemySoundPickerSerialized, Enemy::HasHealthBarSerialized,
              Enemy::HealthBarContainerUISerialized, Enemy::HealthBarUISerialized, Enemy::RagdollMono,
              Enemy::EnemyRagdollSerialized, Enemy::SpawnCellSerialized, Enemy::SpawnSettingsMono,
              Enemy::EnemySpawnerSerialized, Enemy::EnemyPrefabListSerialized, Enemy::TeleportSerialized>(),
        // game/gun
        Types<Ammo::AmmoSerialized, Ammo::AmmoUISerialized, BulletSerialized, BulletHitListenerSerialized,
              BulletHitTable, GunHolderSerialized, GunSerialized, RifleSerialized, PistolSerialized, GunDataSingleton,
              TargetObstacleSerialized>(),
        // game/integration
        Types<GameIntegration, AdTimer>(),
        // game/level
        Types<CustomSceneManager, EnemyKillCountUISerialized, LevelController, LevelCompletePopupSerialized,
              LevelFailedPopupSerialized, LevelStateSingleton, PrefabReferences, ExecuteInPauseSerialized,
              LoadingUIMono, LoadingUIAnimationControllerMono, SettingsUISerialized, SettingsPopupSerialized,
              RandomClipPlayerSerialized, RandomPitchSerialized>(),
        // game/menu
        Types<GunStatUpgradeUISerialized, GunStatHeaderUISerialized, GunUpgradeEvents, GunUpgradeUISystem,
              MainMenu::PlayButtonSerialized, MainMenu::MainMenuUISystem, MainMenu::UISystemMono>(),
        // game/player
        Types<Player::HealthBarUISerialized, Player::PlayerHitEffectUISerialized, Player::PlayerSerialized,
              Player::PlayerHealthSerialized, PlayerStateSingleton>(),
        // game/wave
        Types<WaveSerialized, WaveTimedEventSerialized, WaveTestEventSerialized, WaveInfoUISerialized,
              WaveInfoSingleton>(),
    });
}

}  // namespace Cordon
