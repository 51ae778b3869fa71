/*
 * Ends the level once. Each Update may raise a trigger from the waves or the player's health, and
 * the cheats set the same two fields. Win or Fail then moves the shared state away from Game,
 * books the gold, starts the delayed popup and reports the result. From then on the state check
 * turns every Update away.
 */
#include "game/level/level_end_detection_system.h"

#include "devtools/cheat/cheat_attributes.h"
#include "engine/base/log.h"
#include "game/character/character_animation_system.h"
#include "game/currency/gold_coin_singleton.h"
#include "game/data/game_settings.h"
#include "game/data/player_data.h"
#include "game/level/custom_scene_manager.h"
#include "game/level/level_state.h"
#include "game/names/anim_c.h"
#include "game/player/player.h"
#include "game/wave/wave.h"
#include "morva/misc/coroutine_system.h"
#include "morva/save/save_utils.h"
#include "vexel/vexel.h"

namespace Game {

void LevelEndDetectionSystem::Annotate(Engine::TypeInfo& type) {
    using Morva::Cheat::CheatTriggerAttribute;
    type.Field("triggerLevelComplete").markers.Add(CheatTriggerAttribute{{Engine::KeyCode::C}});
    type.Field("triggerLevelFail").markers.Add(CheatTriggerAttribute{{Engine::KeyCode::F}});
}
namespace {

namespace Analytics = Morva::VexelSDK::Vexel::Analytics;
using GameState = LevelStateSingleton::GameState;

// Leaving the Game state closes the kill count, so the sum booked here stays in line with the
// count the popup shows: 12 kills at 5 coins each give 60.
void EndAndPay(GameState state, int goldCoinPerKill) {
    LevelStateSingleton& level = LevelStateSingleton::Instance();
    level.state = state;
    level.goldCoinPerKill = goldCoinPerKill;
    level.goldEarned = goldCoinPerKill * level.killCount;
    GoldCoinSingleton::Instance().Increase(level.goldEarned, true);
}

}  // namespace

void LevelEndDetectionSystem::Awake() { Analytics::LevelStarted(CustomSceneManager::CurrentLevelNo); }

void LevelEndDetectionSystem::Update() {
    // The triggers stay true after the end, so without this check the gold would be paid again
    // every frame.
    if (LevelStateSingleton::Instance().state != GameState::Game) return;

    const WaveInfoSingleton& waves = WaveInfoSingleton::Instance();
    // Both conditions are needed: a completed wave 2 of 3 is no win yet. The player's health is
    // looked at only when this fails, so clearing the last wave while dying in the same frame
    // counts as a win.
    if (waves.currentWaveIsCompleted && waves.currentWave == waves.numberOfWaves) {
        triggerLevelComplete = true;
    } else {
        Q().Include<Player::PlayerComp>().For<Player::PlayerHealthComp>([this](Player::PlayerHealthComp& health) {
            // Below zero counts too, as a hit can take more than is left: 10 health less 25 is
            // -15.
            if (health.currentHealth <= 0) triggerLevelFail = true;
        });
    }

    if (triggerLevelComplete) {
        Win();
    } else if (triggerLevelFail) {
        Fail();
    }
}

void LevelEndDetectionSystem::Win() {
    // Winning level 4 makes this 5, which is what the popup's continue button loads.
    // CurrentLevelNo stays 4, so the analytics call below still names the level just won.
    ++PlayerData::Get().lastUnlockedLevel;
    // Paid before the save, so that a crash after the win loses neither the level nor its gold.
    EndAndPay(GameState::LevelComplete, GameSettings::Instance().goldCoinPerKillOnWin);
    try {
        Morva::Save::SaveUtils::SaveAll();
    } catch (const std::exception& error) {
        // The level is won all the same, and the next save may well succeed.
        Engine::Log::Error("The progress could not be saved: {}", error.what());
    }

    const PrefabReferences& prefabs = PrefabReferences::Instance();
    Morva::Misc::StartCoroutine(
        *this, InstantiateWithDelay(prefabs.levelComplete, prefabs.levelCompleteSoundEntityPrefab, PopupDelay));
    Analytics::LevelCompleted(CustomSceneManager::CurrentLevelNo);
}

// Leaves lastUnlockedLevel alone; the kills are still paid, at the rate for a lost level.
void LevelEndDetectionSystem::Fail() {
    EndAndPay(GameState::LevelFailed, GameSettings::Instance().goldCoinPerKillOnFail);
    Q().For<CharacterAnimatorComp>(
        [](CharacterAnimatorComp& character) { character.animator->Play(AnimC::StateHash::Movement_Death); });

    const PrefabReferences& prefabs = PrefabReferences::Instance();
    Morva::Misc::StartCoroutine(
        *this, InstantiateWithDelay(prefabs.levelFailed, prefabs.levelFailedSoundEntityPrefab, PopupDelay));
    Analytics::LevelFailed(CustomSceneManager::CurrentLevelNo);
}

// Takes its arguments by value, because the coroutine goes on after Win or Fail has returned and
// keeps its own copies until the delay is over.
Engine::Sequence LevelEndDetectionSystem::InstantiateWithDelay(Ref<GameObject> popup, Ref<GameObject> sound,
                                                               float delay) {
    Engine::Sequence wait = Morva::Core::Routine::WaitSeconds(delay);
    co_yield std::move(wait);
    Creation::Instantiate(GetWorld(), popup);
    Creation::Instantiate(GetWorld(), sound);
}

}  // namespace Game
