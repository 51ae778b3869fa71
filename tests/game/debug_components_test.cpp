// The test components of the game: the singleton registry's, and the navigation mesh's.
#include <gmock/gmock.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "game/debug/mono_database_test.h"
#include "game/debug/navmesh_test_mono.h"
#include "support/game_app.h"

namespace {

using namespace Engine;
using namespace Game;

TEST(DebugComponents, SingletonTestReachesEachSingletonOnceAndThePersistentOneTwice) {
    Testing::GameApp app;
    // Written before booting, because the scene's Test object refers to this token.
    app.Write("settings/md_test.json",
              R"({"type": "MonoSingletonToken", "assemblyQualifiedName": "Game::MDTestSingleton"})");
    app.Boot(R"([
      {"name": "Placed", "components": {"MDTestSingletonFromScene": {"value": 5, "text": "placed"}}},
      {"name": "Test", "components": {"MonoDatabaseTestMono": {"singletonRef": {"token": "settings/md_test"}}}}])");

    // The totals show how often each singleton was reached: 20 stands for two additions of ten, 10
    // for a single one.
    EXPECT_EQ(MDTestSingleton::Instance().value, 20);  // directly and through the token
    EXPECT_EQ(MDTestPersistentSingleton::Instance().value, 20);
    EXPECT_EQ(InnerSingletonTest::Instance().value, 10);
    // The placed object starts at 5, so 15 proves that the one from the scene was reached; a newly
    // made instance would lack the 5.
    EXPECT_EQ(MDTestSingletonFromScene::Instance().value, 15);  // the placed one
    EXPECT_EQ(MDTestSingletonSubclass::Instance().value, 0);
}

// The agents start about 0.8, 2.5 and 12.7 metres from the target, one for each ring that the
// cases expect.
TEST(DebugComponents, NavmeshTestSendsNearAgentsToTheTargetAndFarOnesToARingAroundIt) {
    Testing::GameApp app;
    app.Boot(R"([
      {"name": "Surface", "components": {"NavMeshSurface": {}}},
      {"position": [0, -0.5, 0], "scale": [40, 1, 40], "components": {"BoxCollider": {}}},
      {"name": "Target", "position": [0, 0, 0]},
      {"name": "Near", "position": [0.6, 0, 0.5], "components": {"NavMeshAgent": {}}},
      {"name": "Middle", "position": [2.5, 0, 0], "components": {"NavMeshAgent": {}}},
      {"name": "Far", "position": [-9, 0, 9], "components": {"NavMeshAgent": {}}},
      {"name": "Test", "components": {"NavmeshTestMono": {"targetTransform": "#Target"}}}])");
    app.Step();

    const struct {
        const char* agent;
        float ring;  // metres from the target
    } cases[] = {{"Near", 0}, {"Middle", 1}, {"Far", 2}};
    const auto& test = Testing::Find<NavmeshTestMono>("Test");
    ASSERT_THAT(test.offsetMap, testing::SizeIs(3));
    for (const auto& [name, ring] : cases) {
        const NavMeshAgent& agent = Testing::Find<NavMeshAgent>(name);
        ASSERT_TRUE(agent.Destination()) << name;
        // The target stands at the origin, so the length of the destination is its distance from
        // the target.
        EXPECT_NEAR(glm::length(*agent.Destination()), ring, 1e-4f) << name;
        EXPECT_FLOAT_EQ(agent.Destination()->y, 0) << name;
    }
    // Each keeps the direction it drew.
    const Vec3 far = *Testing::Find<NavMeshAgent>("Far").Destination();
    app.Step(10);
    EXPECT_NEAR(glm::distance(*Testing::Find<NavMeshAgent>("Far").Destination(), far), 0, 0.3f);
}

}  // namespace
