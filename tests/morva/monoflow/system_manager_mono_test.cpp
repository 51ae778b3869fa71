/*
 * Runs a few recording systems under one manager and compares the order of their calls. The
 * one-time phases surround the bind that turns scene objects into entities, and the phases of each
 * frame follow. The systems share one list of calls, while the manager's own execution log is
 * checked separately.
 */
#include "morva/monoflow/system_manager_mono.h"

#include "morva/ecsscene/game_object_entity.h"
#include "support/game_app.h"

namespace Morva::MonoFlow {
namespace {

// Shared by all systems here and not cleared between steps, so the expected order must be compared
// before the second step adds to it.
std::vector<std::string> calls;

struct Everything : SystemMono, IPreAwake, IAwake, IStart, IPreUpdate, IUpdate, ILateUpdate, IFixedUpdate {
    // Shows on which side of the bind a phase runs: 0 entities before it, and 1 after it for the
    // scene's single GameObjectEntity.
    int Entities() const { return Q().Include<EcsScene::TransformComp>().NumberOfEntities(); }
    void OnPreAwake() override { calls.push_back(fmt::format("pre-awake {}", Entities())); }
    void OnAwake() override { calls.push_back(fmt::format("awake {}", Entities())); }
    void OnStart() override { calls.push_back("start"); }
    void OnPreUpdate() override { calls.push_back("pre-update"); }
    void OnUpdate() override { calls.push_back("update"); }
    void OnLateUpdate() override { calls.push_back("late"); }
    void OnFixedUpdate() override { calls.push_back("fixed"); }
};

struct Child : SystemMono, IUpdate {
    void OnUpdate() override { calls.push_back("child"); }
};

// Inherits OnUpdate, so if it ran although disabled, a second "child" would appear in the list.
struct Idle : Child {};

TEST(SystemManagerMono, RunsItsSystemsPhaseByPhaseAroundTheBind) {
    Testing::GameApp app(Engine::Types<Everything, Child, Idle>());
    app.Boot(R"([{"name": "Runner", "components": {"SystemManagerMono": {}, "Everything": {}},
                  "children": [{"components": {"Idle": {"disabled": true}, "Child": {}}}]},
                 {"components": {"GameObjectEntity": {}}}])");
    app.Step();
    EXPECT_THAT(calls, testing::ElementsAre("pre-awake 0", "awake 1", "start", "fixed", "pre-update", "update", "child",
                                            "late"));

    app.Step();
    const auto& runner = Testing::Find<SystemManagerMono>("Runner");
    // A disabled system is not run but can still be looked up by the others.
    EXPECT_TRUE(runner.GetSystem<Everything>()->Get<Idle>());
    EXPECT_EQ(runner.executionLog.permanentEntries.size(), 3u);
    // Two steps have run, yet the log holds the entries of one frame: pre-update, update, the
    // child's update and late update. The three permanent entries match the three one-time phases.
    ASSERT_EQ(runner.executionLog.frameEntries.size(), 4u);
    EXPECT_EQ(runner.executionLog.frameEntries[2].name, "Child-Update");

    app.Boot(R"([{"components": {"SystemManagerMono": {}, "Child": [{}, {}]}}])");
    EXPECT_THAT(app.log.Problems(), testing::ElementsAre("There is a Child already"));
    app.log.Clear();
}

}  // namespace
}  // namespace Morva::MonoFlow
