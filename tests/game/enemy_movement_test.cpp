// Enemies walking the navigation mesh toward a point to their own side of the player.
#include <gmock/gmock.h>

#include "engine/scene/content.h"
#include "game/enemy/enemy_movement_system.h"
#include "support/world_app.h"

namespace Game {
namespace {

using Engine::Vec3;

// The enemy starts 30 metres before the player, and the three spreads point back to it, sideways,
// and away beyond the player. The last is the hardest case, as the point to walk to then lies
// behind him.
TEST(EnemyMovement, AnEnemyWithALongReachComesWithinItOfThePlayerWhereverItsSpreadPoints) {
    Testing::WorldApp app;
    app.BootBound(R"([
      {"name": "Surface", "components": {"NavMeshSurface": {}}},
      {"position": [0, -0.5, 0], "scale": [80, 1, 80], "components": {"BoxCollider": {}}}
    ])");
    constexpr float Reach = 8;  // a ranged enemy's, which the AI also makes its stopping distance
    const struct {
        Vec3 spread;
        const char* toward;
    } cases[] = {{{0, 0, -1}, "the enemy"}, {{1, 0, 0}, "the side"}, {{0, 0, 1}, "beyond the player"}};

    std::vector<std::pair<Entity, Vec3>> enemies;
    // Each case gets a lane of its own, 24 metres from the next, so the three enemies can walk at
    // once without meeting.
    float x = -24;
    for (const auto& [spread, toward] : cases) {
        const Vec3 player(x, 0, 10);
        const Entity enemy = Creation::Instantiate(
            app.World(), Engine::Content::Load<Engine::GameObject>("templates/enemies/ranged"), {x, 0, -20}, {});
        EnemyMovementComp& movement = enemy.GetComponent<EnemyMovementComp>();
        movement.speed = 6;
        movement.stoppingDistance = Reach;
        movement.targetPos = player;
        movement.targetRandomizedDirection = spread;
        enemies.emplace_back(enemy, player);
        x += 24;
    }
    // The frame runs the movement system alone, so no AI overwrites the values set above.
    app.host->update = [&] { app.Get<EnemyMovementSystem>().Update(); };
    // About 22 metres at a speed of 6 take under 4 seconds, so 15 leave ample time to arrive.
    app.Step(15 * 60);

    for (size_t i = 0; i < enemies.size(); ++i) {
        const auto& [enemy, player] = enemies[i];
        const Vec3 at = enemy.GetComponent<TransformComp>().transform->Position();
        EXPECT_LT(glm::distance(at, player), Reach) << "spread toward " << cases[i].toward;
    }
}

}  // namespace
}  // namespace Game
