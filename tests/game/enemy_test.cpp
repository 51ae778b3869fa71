// Where enemies appear, how they are pointed at when out of view, and their strikes, on ground of the tests' own.
#include "game/enemy/enemy.h"

#include <fmt/core.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/content.h"
#include "game/arena.h"
#include "game/enemy/attack_system.h"
#include "game/enemy/enemy_ai.h"
#include "game/enemy/enemy_indicator_system.h"
#include "game/enemy/enemy_movement_system.h"
#include "game/enemy/spawn_system.h"
#include "game/level/level_state.h"
#include "game/player/player_state_singleton.h"
#include "morva/ecsscene/game_object_entity_creation.h"

namespace Game::Enemy {
namespace {

using Engine::Vec3;

// Puts a melee enemy straight into the running level's world, past the waves and cells, so the
// level must be booted first.
Morva::Ecs::Entity Spawn(Vec3 position) {
    return Morva::EcsScene::GameObjectEntityCreation::Instantiate(
        Testing::Level().GetWorld(), Engine::Content::Load<Engine::GameObject>("templates/enemies/melee"), position,
        Engine::Quat());
}

Vec3 PositionOf(Morva::Ecs::Entity enemy) { return enemy.GetComponent<TransformComp>().transform->Position(); }

/// A level whose only group is a while away.
void BootQuietArena(Testing::TestApp& app) {
    // The far-off group keeps the level from ending while leaving the field to the enemies that a
    // test spawns itself.
    Testing::Arena arena;
    arena.waves = {{Testing::Arena::Group(1, 60)}};
    arena.Boot(app);
    app.Step();
}

TEST(EnemyIndicators, LightOnTheSideWhereTheUnseenEnemyIs) {
    const struct {
        const char* where;
        float right, ahead;  // metres from the camera, along its axes
        bool left, rightLit;
    } cases[] = {{"behind, on the left", -4, -8, true, false},
                 {"behind, on the right", 4, -8, false, true},
                 {"beside, on the left", -12, 1, true, false},
                 {"beside, on the right", 12, 1, false, true},
                 {"in view", 0, 10, false, false}};
    for (const auto& [where, right, ahead, left, rightLit] : cases) {
        SCOPED_TRACE(where);
        // A new app for each case, so that the enemy of the case before cannot light an indicator.
        Testing::GameApp app;
        BootQuietArena(app);
        const Engine::Transform& view = Engine::Camera::Main()->GetTransform();
        // The offsets follow the camera's own axes, so the cases hold wherever the arena puts it.
        // The height is then set to the ground, since the camera is above it and may be tilted.
        Vec3 at = view.Position() + view.Right() * right + view.Forward() * ahead;
        at.y = 0;
        Spawn(at);
        app.Step(2);
        const bool leftLit = left, rightSideLit = rightLit;  // bindings of their own, which a lambda may capture
        Testing::Level().GetWorld().Q().For<EnemyIndicatorUIComp>([&](EnemyIndicatorUIComp& indicator) {
            EXPECT_EQ(indicator.leftIndicator->ActiveSelf(), leftLit);
            EXPECT_EQ(indicator.rightIndicator->ActiveSelf(), rightSideLit);
        });
    }
}

// The normal is the enemy's offset with its height left out, at unit length: (0, 0.5, -0.8)
// becomes (0, 0, -1). An enemy at the same spot or right overhead leaves no horizontal direction,
// and the expected normal is zero.
TEST(EnemyStrikes, PushAwayFromTheEnemyAndNotAtAllFromRightOverhead) {
    const struct {
        Vec3 offset;  // of the enemy from the player
        Vec3 normal;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}}, {{0, 1.5f, 0}, {0, 0, 0}}, {{1, 0, 0}, {1, 0, 0}}, {{0, 0.5f, -0.8f}, {0, 0, -1}}};
    Testing::GameApp app;
    BootQuietArena(app);
    for (const auto& [offset, normal] : cases) {
        SCOPED_TRACE(testing::PrintToString(offset));
        const Morva::Ecs::Entity enemy = Spawn(PlayerStateSingleton::Instance().playerPos + offset);
        // Raises the event by hand and updates the attack system directly, with no frame in
        // between in which the enemy could move.
        enemy.GetComponent<MeleeAIComp>().onAttackPointEvent = true;
        Testing::LevelSystem<AttackSystem>().Update();
        const auto& strikes = EnemyAttacks::Instance().meleeAttacks;
        // Has to stop the test on failure, because the first strike is read next.
        ASSERT_EQ(strikes.size(), 1u);
        EXPECT_EQ(strikes[0].hitNormal, normal);
        // Dividing by a horizontal distance of zero would show up here as a value that is not
        // finite.
        EXPECT_TRUE(Engine::IsFinite(strikes[0].hitPoint));
        // Removed so that the next case again finds exactly one strike, its own.
        enemy.Destroy();
    }
}

// Collects the enemies into a list first, so that callers can step the app, during which enemies
// may die, without being inside a query.
std::vector<Morva::Ecs::Entity> Enemies() {
    std::vector<Morva::Ecs::Entity> enemies;
    Testing::Level().GetWorld().Q().Include<EnemyComp>().For<TransformComp>(
        [&](Morva::Ecs::Entity enemy, TransformComp&) { enemies.push_back(enemy); });
    return enemies;
}

TEST(Spawning, WithEveryCellInViewAGroupAppearsInTheFarthestAndNobodyIsMoved) {
    Testing::GameApp app;
    Testing::Arena arena;  // whose cells all lie in plain view
    // The second group, a minute away, keeps the wave from ending when the first three are shot.
    arena.waves = {{Testing::Arena::Group(3), Testing::Arena::Group(1, 60)}};
    // With half a second until an enemy may be brought back, the 3 seconds watched below leave
    // time for several attempts.
    arena.rig = R"({"SpawnSettingsMono": {"timeToTeleport": 0.5}})";
    arena.Boot(app);
    ASSERT_TRUE(app.StepUntil([&] { return Enemies().size() == 3; }));
    EXPECT_THAT(Testing::LevelSystem<SpawnSystem>().HiddenCells(), testing::IsEmpty());
    for (const Morva::Ecs::Entity enemy : Enemies()) {
        const Vec3 at = PositionOf(enemy);
        // The farthest cell lies around x = 0 and z = 20, and the enemies may appear up to a metre
        // from its centre.
        EXPECT_LE(std::abs(at.x), 1) << at.x;
        EXPECT_NEAR(at.z, 20, 1);
    }

    // Out of view and far away, so that it would be brought back if there were a cell to bring it to.
    Spawn({-18, 0, -18});
    // Listed again, so that the enemy just added is watched together with the group.
    std::vector<Morva::Ecs::Entity> enemies = Enemies();
    std::vector<Vec3> last;
    std::ranges::transform(enemies, std::back_inserter(last), PositionOf);
    for (int frame = 0; frame < 3 * 60; ++frame) {
        app.Step();
        for (size_t i = 0; i < enemies.size(); ++i) {
            if (!enemies[i].IsAlive()) continue;  // the rifle has its say too
            // Compared with the frame before and not with the start, so walking passes: half a
            // metre in one frame would be 30 metres a second, while a jump to a cell is far
            // longer.
            EXPECT_LT(glm::distance(PositionOf(enemies[i]), last[i]), 0.5f) << "frame " << frame;
            last[i] = PositionOf(enemies[i]);
        }
    }
}

TEST(Spawning, AGroupThatCannotBeMadeIsLoggedAndItsWaveStillEnds) {
    // The doubled braces are how fmt writes a single one; the two plain pairs take the number of
    // enemies and the mix.
    const auto groupOf = [](int enemies, std::string_view entries) {
        return fmt::format(R"({{"template": "templates/level/groups/melee", "components": {{
            "EnemySpawnerSerialized": {{"component": {{"numberOfEnemies": {}}}}},
            "EnemyPrefabListSerialized": {{"component": {{"entries": {}}}}}}}}})",
                           enemies, entries);
    };
    const struct {
        std::string group, problem;
    } cases[] = {{groupOf(2, "[]"), "its mix is empty"},
                 {groupOf(2, R"([{"prefab": "templates/enemies/melee", "count": 0}])"), "its mix is empty"},
                 {Testing::Arena::Group(1025), "it is too large"}};
    for (const auto& [group, problem] : cases) {
        SCOPED_TRACE(problem);
        Testing::GameApp app;
        Testing::Arena arena;
        arena.waves = {{group}};
        arena.Boot(app);
        // The level can complete only if the wave ends without the group, so a wave that waited
        // for its missing enemies would time out here.
        EXPECT_TRUE(app.StepUntil(
            [] { return LevelStateSingleton::Instance().state == LevelStateSingleton::GameState::LevelComplete; }));
        // Exactly one problem is expected, so a group that is reported again on later frames fails
        // too.
        EXPECT_THAT(app.log.Problems(), testing::ElementsAre(testing::HasSubstr(problem)));
        app.log.Clear();
    }
}

TEST(Drops, ALinkThatRisesIsAnErrorOfTheLevelThatNamesIt) {
    Testing::GameApp app;
    Testing::Arena arena;
    arena.objects.push_back(
        R"({"name": "Upward", "position": [5, 0, 5], "components": {"OffMeshLink": {"start": [0, 0, 0], "end": [0, 3, 2]}}})");
    // The link ends 3 metres above its start. The error has to come out of Boot itself, and it
    // names the object and the component so that the faulty link can be found in the level.
    EXPECT_THAT([&] { arena.Boot(app); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("Upward/OffMeshLink: a link is a drop")));
}

TEST(Drops, AStraightDropKeepsTheEnemysHeadingAndEndsOnTheGround) {
    Testing::GameApp app;
    Testing::Arena arena;
    arena.waves = {{Testing::Arena::Group(1, 60)}};
    // A slab overhead, with room to walk below it, and a drop from near its edge straight down.
    arena.objects = {
        R"({"position": [6, 3, 9], "scale": [4, 0.2, 4], "components": {"BoxCollider": {}}})",
        R"({"position": [6, 3.1, 7.4], "components": {"OffMeshLink": {"start": [0, 0, 0], "end": [0, -3.1, 0]}}})"};
    // The slab's top is at 3 + 0.1 = 3.1 and reaches from z = 7 to 11, so the enemy spawned at z =
    // 10 stands on it and the link at 7.4 starts on it. Its way to the player leads down that
    // link.
    arena.Boot(app);
    app.Step();
    const Morva::Ecs::Entity enemy = Spawn({6, 3.1, 10});
    EnemyMovementComp& movement = enemy.GetComponent<EnemyMovementComp>();
    const Engine::NavMeshAgent& agent = *movement.agent;
    ASSERT_TRUE(app.StepUntil([&] { return agent.IsOnOffMeshLink(); }));
    // Taken on the first frame on the link, as the heading that the fall has to keep. A straight
    // drop has no horizontal direction to turn toward.
    const Engine::Quat heading = enemy.GetComponent<TransformComp>().transform->Rotation();
    ASSERT_TRUE(app.StepUntil([&] {
        const Engine::Quat now = enemy.GetComponent<TransformComp>().transform->Rotation();
        // Checked on each frame of the fall, not just at its end. A quaternion and its negative
        // are the same rotation, hence the absolute value; 0.9999 allows a turn of about 1.6
        // degrees.
        EXPECT_GT(std::abs(glm::dot(now, heading)), 0.9999f);
        return !agent.IsOnOffMeshLink();
    }));
    EXPECT_NEAR(PositionOf(enemy).y, 0, 0.2f);
}

}  // namespace
}  // namespace Game::Enemy
