// What the soldier aims at: the enemy under the cursor, past walls behind it, and the one right in front of him.
#include "engine/physics/character_motor.h"
#include "engine/render/camera.h"
#include "engine/scene/content.h"
#include "game/arena.h"
#include "game/enemy/enemy.h"
#include "game/player/player_state_singleton.h"
#include "morva/ecsscene/game_object_entity_creation.h"

namespace Game {
namespace {

using Engine::Vec3;

Morva::Ecs::Entity SpawnFacingTheSoldier(Vec3 position) {
    const Vec3 toSoldier = PlayerStateSingleton::Instance().playerPos - position;
    return Morva::EcsScene::GameObjectEntityCreation::Instantiate(
        Testing::Level().GetWorld(), Engine::Content::Load<Engine::GameObject>("templates/enemies/melee"), position,
        Engine::LookRotation(Vec3(toSoldier.x, 0, toSoldier.z)));
}

/// Whether the soldier's body, a capsule round his axis from his feet to the top of his head, stands between the
/// camera and the point.
bool HiddenBySoldier(Vec3 point) {
    const Engine::CharacterMotor& motor = *Engine::FindObjectOfType<Engine::CharacterMotor>();
    const Vec3 feet = motor.GetTransform().Position();
    const Vec3 eye = Engine::Camera::Main()->GetTransform().Position();
    for (int i = 0; i <= 100; ++i) {
        const Vec3 on = glm::mix(eye, point, static_cast<float>(i) / 100);
        const float along = std::clamp(on.y - feet.y, motor.Radius(), motor.Height() + 0.05f - motor.Radius());
        if (glm::distance(on, feet + Engine::Axis::Up * along) < motor.Radius()) return true;
    }
    return false;
}

TEST(Aim, AnEnemyAtArmsLengthInFrontOfTheSoldierIsShotAndShowsPastHim) {
    const struct {
        const char* where;
        float bearing;  // degrees to the right of where he faces
        float distance;
    } cases[] = {{"straight ahead", 0, 1.2f},
                 {"ahead on the left", -30, 1.3f},
                 {"ahead on the right", 30, 1.3f},
                 {"a step away", -15, 1.9f},
                 {"at the edge of his reach", 0, 2.3f}};
    Testing::GameApp app;
    Testing::Arena arena;
    arena.waves = {{Testing::Arena::Group(1, 60)}};
    // Far behind the enemies, on the cursor's ray: it must not hide them.
    arena.objects.push_back(R"({"template": "templates/props/wall", "position": [0, 0, 13]})");
    arena.Boot(app);
    app.Step(30);
    for (const auto& [where, bearing, distance] : cases) {
        SCOPED_TRACE(where);
        const PlayerStateSingleton& soldier = PlayerStateSingleton::Instance();
        const Vec3 at = soldier.playerPos +
                        Engine::Euler(0, bearing, 0) * soldier.playerRotation * Engine::Axis::Forward * distance;
        Morva::Ecs::Entity enemy = SpawnFacingTheSoldier(at);
        app.Step();
        EXPECT_TRUE(soldier.hasTarget);
        EXPECT_LT(glm::distance(Vec3(soldier.targetPos.x, 0, soldier.targetPos.z), at), 0.6f) << "aimed elsewhere";
        const Vec3 head = enemy.GetComponent<TransformComp>().transform->Find("Head")->Position();
        EXPECT_FALSE(HiddenBySoldier(head + Engine::Axis::Up * 0.3f)) << "its head is behind his";
        app.Step(20);
        const auto hurt = [&] {
            const auto& health = enemy.GetComponent<EnemyHealthComp>();
            return health.currentHealth < health.maxHealth;
        };
        EXPECT_TRUE(!enemy.IsAlive() || hurt()) << "not shot";
        if (enemy.IsAlive()) enemy.Destroy();
        app.Step(2);
    }
}

}  // namespace
}  // namespace Game
