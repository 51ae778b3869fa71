// The first level played through touches alone, won and lost, from a data folder that starts empty.
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "game/enemy/enemy.h"
#include "game/enemy/enemy_attacks.h"
#include "game/enemy/enemy_movement_system.h"
#include "game/level/custom_scene_manager.h"
#include "game/level/level_controller.h"
#include "play/observations.h"
#include "play/scripted_player.h"
#include "support/game_app.h"

namespace Testing {
namespace {

using GameState = Game::LevelStateSingleton::GameState;

class Playthrough : public testing::Test {
protected:
    /// As on a first start: the services come up, then the first level.
    void StartTheGame() {
        app.BootScene("Preload");
        ASSERT_TRUE(app.StepUntil([] { return LevelIs(GameState::Game); }, 20 * FramesPerSecond));
        ASSERT_TRUE(InScene("Level01Scene"));
    }

    GameApp app;
    ScriptedPlayer player{app};
};

TEST_F(Playthrough, WinsTheFirstLevel) {
    StartTheGame();
    ASSERT_TRUE(player.PlayUntil([] { return LevelState() != GameState::Game; }, MaxLevelFrames));
    EXPECT_TRUE(LevelIs(GameState::LevelComplete)) << "health " << SoldierHealth();
    EXPECT_EQ(SavedProgress(app.DataFolder()).lastUnlockedLevel, 2);
}

TEST_F(Playthrough, LosesByStandingStillAndRestarts) {
    StartTheGame();
    ASSERT_TRUE(app.StepUntil([] { return LevelState() != GameState::Game; }, MaxLevelFrames));
    ASSERT_TRUE(LevelIs(GameState::LevelFailed));
    const Engine::Ref<Game::LevelController> lost = Engine::FindObjectOfType<Game::LevelController>();

    // He touches nothing but the popup's button.
    ASSERT_TRUE(player.PlayUntil([&] { return !lost && LevelState(); }, 5 * FramesPerSecond));
    EXPECT_TRUE(InScene("Level01Scene"));
    EXPECT_TRUE(LevelIs(GameState::Game));
    EXPECT_EQ(Game::LevelStateSingleton::Instance().killCount, 0);
    EXPECT_EQ(Game::CustomSceneManager::CurrentLevelNo, 1);
}

const char* const LevelScenes[] = {"Level01Scene", "Level02Scene", "Level03Scene", "Level04Scene", "Level05Scene"};

/// Plays from the start of a level to its end, and tells how it went.
struct Outcome {
    bool won = false;
    double seconds = 0;
    int health = 0;
};

Outcome PlayToTheEnd(ScriptedPlayer& player) {
    const double start = Engine::Time::Now();
    const bool ended = player.PlayUntil([] { return LevelState() != GameState::Game; }, MaxLevelFrames);
    EXPECT_TRUE(ended) << "the level got stuck";
    return {LevelIs(GameState::LevelComplete), Engine::Time::Now() - start, SoldierHealth()};
}

TEST(PlainPlayer, WinsTheFirstLevelOnFourSeedsInFive) {
    int wins = 0;
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        GameApp app;
        app.options.seed = seed;
        ScriptedPlayer newcomer{app, ScriptedPlayer::Style::Plain};
        app.BootScene("Preload");
        ASSERT_TRUE(app.StepUntil([] { return LevelIs(GameState::Game); }, 20 * FramesPerSecond));
        ASSERT_TRUE(InScene("Level01Scene"));
        const Outcome outcome = PlayToTheEnd(newcomer);
        wins += outcome.won ? 1 : 0;
        std::cout << fmt::format("seed {}: {} after {:.0f} s, health {}\n", seed, outcome.won ? "won" : "lost",
                                 outcome.seconds, outcome.health);
    }
    EXPECT_GE(wins, 4);
}

TEST(StandingPlayer, LosesEveryLevel) {
    for (const char* scene : LevelScenes) {
        SCOPED_TRACE(scene);
        GameApp app;
        app.options.seed = 1;
        ScriptedPlayer still{app, ScriptedPlayer::Style::Standing};
        app.BootScene(scene);
        const Outcome outcome = PlayToTheEnd(still);
        std::cout << fmt::format("{}: {} after {:.0f} s\n", scene, outcome.won ? "won" : "lost", outcome.seconds);
        EXPECT_FALSE(outcome.won);
    }
}

/// What the arena is for: each of these must happen at least once.
struct ArenaEvents {
    bool blast = false;
    bool sprayHit = false;
    bool dropCrossed = false;
    bool teleport = false;

    bool All() const { return blast && sprayHit && dropCrossed && teleport; }
};

/// Looks at the arena after each frame.
class ArenaWatch {
public:
    void Look(ArenaEvents& seen) {
        seen.blast |= static_cast<bool>(Engine::FindObject("blast(Clone)"));
        seen.sprayHit |= !Game::Enemy::EnemyAttacks::Instance().rangeAttacks.empty();
        // A lost try is played again, in a new world whose entities are not those of the last.
        const Engine::Ref<Game::LevelController> level = Engine::FindObjectOfType<Game::LevelController>();
        if (level != watched) last.clear();
        watched = level;
        std::map<Morva::Ecs::EntityId, Enemy> now;
        level->GetWorld().Q().Include<Game::EnemyComp>().For<Game::EnemyMovementComp, Morva::EcsScene::TransformComp>(
            [&](Morva::Ecs::Entity entity, Game::EnemyMovementComp& movement, Morva::EcsScene::TransformComp& placed) {
                Enemy enemy{placed.transform->Position(), movement.fallTimer.Duration() > 0};
                if (const auto before = last.find(entity.id); before != last.end()) {
                    enemy.hasFallen = before->second.hasFallen || before->second.falling;
                    // An enemy runs some 8 cm a frame, and falls less than that: more is a teleport.
                    seen.teleport |= !enemy.falling && glm::distance(enemy.position, before->second.position) > 3;
                    seen.dropCrossed |= enemy.hasFallen && !enemy.falling && enemy.position.y < 0.5f;
                }
                now[entity.id] = enemy;
            });
        last = std::move(now);
    }

private:
    struct Enemy {
        Engine::Vec3 position;
        bool falling = false;
        bool hasFallen = false;
    };
    Engine::Ref<Game::LevelController> watched;
    std::map<Morva::Ecs::EntityId, Enemy> last;
};

TEST_F(Playthrough, MeetsBlastsSpraysDropsAndTeleportsInTheArena) {
    app.options.extraContentFolders.push_back(PLAY_CONTENT_DIR);
    ArenaEvents seen;
    // He retries a lost try, and what happened in it counts too. A won arena, in which something did not happen, he
    // plays again, each time with another throw of the dice.
    for (int tries = 1; tries <= 5 && !seen.All(); ++tries) {
        app.options.seed = tries;
        app.BootScene("TestArenaScene");
        ScriptedPlayer newcomer{app};
        ArenaWatch watch;
        newcomer.PlayUntil(
            [&] {
                if (LevelState()) watch.Look(seen);
                return seen.All() || LevelIs(GameState::LevelComplete);
            },
            MaxLevelFrames);
    }
    EXPECT_TRUE(seen.blast) << "no explosive enemy blew up";
    EXPECT_TRUE(seen.sprayHit) << "no spray hit the soldier";
    EXPECT_TRUE(seen.dropCrossed) << "no enemy came down a drop";
    EXPECT_TRUE(seen.teleport) << "no straggler was brought back";
}

}  // namespace
}  // namespace Testing
