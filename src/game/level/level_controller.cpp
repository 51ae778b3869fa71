/*
 * Builds the level's world and system manager in Awake, then runs the systems by hand each frame.
 * Awake binds the scene's objects to entities, spawns the UI and wakes the systems that have
 * start-up work. Update serves the UI, then either simulates or holds the characters still,
 * depending on the shared paused flag, which PauseSystem renews at the end. LateUpdate follows
 * with the camera and the other systems that must come after all of this.
 */
#include "game/level/level_controller.h"

#include "devtools/cheat/cheat_manager.h"
#include "devtools/devui/dev_ui_utils.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "game/card/card_system.h"
#include "game/character/aim_system.h"
#include "game/character/character_animation_system.h"
#include "game/character/character_controller_system.h"
#include "game/character/character_input_system.h"
#include "game/character/tps_camera_system.h"
#include "game/data/player_data.h"
#include "game/enemy/ai_system.h"
#include "game/enemy/attack_system.h"
#include "game/enemy/enemy_health_system.h"
#include "game/enemy/enemy_hit_effect_system.h"
#include "game/enemy/enemy_indicator_system.h"
#include "game/enemy/enemy_movement_system.h"
#include "game/enemy/enemy_sound_system.h"
#include "game/enemy/health_bar_system.h"
#include "game/enemy/spawn_system.h"
#include "game/gun/ammo_system.h"
#include "game/gun/bullet_system.h"
#include "game/gun/gun_system.h"
#include "game/gun/target_obstacle_system.h"
#include "game/level/custom_scene_manager.h"
#include "game/level/game_ui_system.h"
#include "game/level/level_end_detection_system.h"
#include "game/level/level_end_ui_system.h"
#include "game/level/level_state.h"
#include "game/level/pause_system.h"
#include "game/level/settings_system.h"
#include "game/level/sound_system.h"
#include "game/player/health_and_damage_system.h"
#include "game/wave/wave_system.h"
#include "morva/input/finger_input.h"
#include "morva/misc/coroutine_system.h"
#include "morva/misc/destroy_system.h"
#include "morva/tween/tween_system.h"
#include "morva/ui/ui_system.h"

namespace Game {
namespace {

constexpr int EntityCapacity = 64;

}  // namespace

void LevelController::Awake() {
    Morva::Input::FingerInput::ClearFakeData();
    // The inner emplace builds the world and the manager receives it, so the world has to come
    // first. Until this line has run, Get and GetWorld throw.
    sm.emplace(world.emplace(EntityCapacity));
    pauseMask.Include<ExecuteInPauseComp>();

    // Their entity constructors must exist before the first bind.
    Get<SettingsSystem>().PreAwake();
    Get<SoundSystem>().PreAwake();

    Engine::Log::Info("Number Of Entities: {}", Morva::EcsScene::GameObjectEntity::SpawnedEntities().size());
    // The level number reads 0 when the scene was started without LoadLevel.
    Engine::Log::Info("Level Started: Level No: {}, Scene: {}", CustomSceneManager::CurrentLevelNo,
                      Engine::SceneManager::GetActiveScene().GetName());
    LoadGameObjectEntities();

    Morva::Cheat::CheatManager::Add(*this);
    // Every system made from now on, also one that another system asks for. One without a field list has no cheats.
    sm->onNewSystem.Add([](Morva::Ecs::SystemBase& system) {
        // The cast yields the address of the whole object, which need not be that of its
        // SystemBase part.
        if (system.fieldList) Morva::Cheat::CheatManager::Add(dynamic_cast<void*>(&system), system.fieldList());
    });
    AddConsoleTabs();

    Creation::Instantiate(*world, PrefabReferences::Instance().gameUI);
    WakeSystems();
}

void LevelController::Annotate(Engine::TypeInfo& type) {
    // The name is looked up as text, so it has to match the method listed in ENGINE_FIELDS.
    type.Method("LoadGameObjectEntities").markers.Add(Morva::Cheat::CheatAttribute{{Engine::KeyCode::L}});
}

/// The console keeps the first "Scenes" tab of the run.
void LevelController::AddConsoleTabs() {
    const Ref<Morva::SceneManager::SceneList> levels =
        CustomSceneManager::Instance().sceneList->GetComponent<Morva::SceneManager::SceneList>();
    Morva::DevelopmentUI::DevUIUtils::AddDefaultTabs({{levels, [](int levelNo) {
                                                           // Picking level 3 after reaching level 7 also sets
                                                           // the saved progress back to 3.
                                                           PlayerData::Get().lastUnlockedLevel = levelNo;
                                                           PlayerData::Save();
                                                           CustomSceneManager::CurrentLevelNo = levelNo;
                                                       }}});
}

void LevelController::LoadGameObjectEntities() { Creation::BindNewGameObjectsToEntities(GetWorld()); }

void LevelController::WakeSystems() {
    // These calls also create the systems that do not exist yet, in this order. A system not named
    // here is made when something first asks for it.
    Get<WaveSystem>().Awake();
    Get<SettingsSystem>().Awake();
    Get<LevelEndDetectionSystem>().Awake();
    Get<PauseSystem>().Awake();
    Get<CharacterInputSystem>().Awake();
    Get<GunSystem>().Awake();
    Get<Enemy::SpawnSystem>().Awake();
    Get<Card::CardSystem>().Awake();
}

/// While the level is paused, the system sees only the entities that go on.
template <class System>
void LevelController::UpdateUnlessHeld(bool paused) {
    System& system = Get<System>();
    // Set before every update, so the first frame after a pause lifts the mask again with a null
    // pointer.
    system.componentMaskThatEffectsAllQueries = paused ? &pauseMask : nullptr;
    system.Update();
}

// A popup opened in frame 10 is noticed by PauseSystem at the end of that frame, so frame 10 still
// simulates and frame 11 is the first to hold still. The UI systems run in both cases, or the
// buttons of an open popup would go unanswered.
void LevelController::Update() {
    const LevelStateSingleton& level = LevelStateSingleton::Instance();
    Get<SettingsSystem>().Update();
    Get<Morva::UI::UISystem>().Update();
    Get<GameUISystem>().Update();
    Get<LevelEndUISystem>().Update();

    // Read once, so that the branch and both masks below agree.
    const bool paused = level.paused;
    paused ? HoldStill() : Simulate();

    Get<Card::CardSystem>().Update();
    UpdateUnlessHeld<Morva::Tween::TweenSystem>(paused);
    UpdateUnlessHeld<Morva::Misc::CoroutineSystem>(paused);
    // Last, so that a popup takes effect from the next frame.
    Get<PauseSystem>().Update();
}

// The order carries data within one frame. The aim is settled before GunSystem, which fires while
// there is a target, and TargetObstacleSystem reads the bullet hits after BulletSystem has run.
// Level end detection closes the list, so it judges the waves and the player's health as the other
// systems have left them.
void LevelController::Simulate() {
    Get<CharacterInputSystem>().Update();
    Get<AimSystem>().Update();
    Get<CharacterControllerSystem>().Update();
    Get<CharacterAnimationSystem>().Update();

    Get<Ammo::AmmoSystem>().Update();
    Get<GunSystem>().Update();
    Get<BulletSystem>().Update();
    Get<TargetObstacleSystem>().Update();

    Get<WaveSystem>().Update();
    Get<Enemy::SpawnSystem>().Update();
    Get<EnemyMovementSystem>().Update();
    Get<Enemy::AISystem>().Update();
    Get<Enemy::AttackSystem>().Update();
    Get<EnemyHealthAndDamageSystem>().Update();
    Get<EnemyHitEffectSystem>().Update();
    Get<Sound_Enemy::EnemySoundSystem>().Update();
    Get<Enemy::EnemyIndicatorSystem>().Update();

    Get<Player::HealthAndDamageSystem>().Update();
    Get<LevelEndDetectionSystem>().Update();
}

/// The engine moves the character and the agents whether the level is paused or not, so they must be told to stand.
void LevelController::HoldStill() {
    // Runs in every paused frame, not just the first, so these Pause methods have to bear being
    // repeated.
    Get<CharacterInputSystem>().Pause();
    Get<CharacterControllerSystem>().Pause();
    Get<EnemyMovementSystem>().Pause();
}

void LevelController::LateUpdate() {
    Get<Game::TPSCameraSystem>().LateUpdate();
    // PauseSystem has already renewed the flag in this frame's Update, so the bars stop one step
    // earlier than the simulation does.
    if (!LevelStateSingleton::Instance().paused) Get<Enemy::HealthBarSystem>().LateUpdate();
    Get<Morva::UI::UISystem>().LateUpdate();
    Get<Morva::Misc::DestroySystem>().LateUpdate();
}

void LevelController::OnDrawGizmos() {
    // Gizmos can be asked for before Awake has made the world, and an empty optional must not be
    // dereferenced.
    if (!world) return;
    world->Q().For<Enemy::SpawnCellComp, Morva::EcsScene::TransformComp>(
        [](const Enemy::SpawnCellComp& cell, const Morva::EcsScene::TransformComp& placed) {
            Enemy::DrawSpawnCellGizmo(placed.transform->Position(), cell.size);
        });
}

}  // namespace Game
