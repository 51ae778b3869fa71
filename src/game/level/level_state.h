// What the systems of one level share: its state, and the templates that several of them spawn.
#pragma once

#include "game/card/deck.h"
#include "game/vocabulary.h"

namespace Game {

struct LevelStateSingleton : Singleton<LevelStateSingleton> {
    enum class GameState { Game = 0, LevelComplete = 1, LevelFailed = 2 };
    ENGINE_NESTED_ENUM(GameState, Game, LevelComplete, LevelFailed)

    /// A flag, not a time scale: it follows the popup stack, at the end of each frame's updates.
    bool paused = false;
    GameState state = GameState::Game;
    int killCount = 0;
    // These two are set when the level ends.
    int goldCoinPerKill = 0;
    int goldEarned = 0;
    ENGINE_FIELDS(LevelStateSingleton, paused, state, killCount, goldCoinPerKill, goldEarned)

    /// The tally closes when the level ends and its gold is booked: what dies in the half second before the popup,
    /// to a bullet still in flight or to the gun that shoots on, is neither shown nor paid.
    void CountKill() {
        if (state == GameState::Game) ++killCount;
    }
};

/// Every level has one, with all of its references set.
struct PrefabReferences : Singleton<PrefabReferences> {
    Ref<GameObject> levelComplete;
    Ref<GameObject> levelFailed;
    Ref<GameObject> levelCompleteSoundEntityPrefab;
    Ref<GameObject> levelFailedSoundEntityPrefab;
    Ref<GameObject> gameUI;
    Ref<GameObject> characterInputUI;
    Ref<GameObject> upgradePopup;
    Ref<Card::DeckScriptable> deck;
    Ref<GameObject> bulletEnemyHitSoundPrefab;
    ENGINE_FIELDS(PrefabReferences, levelComplete, levelFailed, levelCompleteSoundEntityPrefab,
                  levelFailedSoundEntityPrefab, gameUI, characterInputUI, upgradePopup, deck, bulletEnemyHitSoundPrefab)

    static void Annotate(Engine::TypeInfo& type) { type.markers.Add(Morva::Tarnwick::PrefabOnlyMonoAttribute{}); }
};

}  // namespace Game
