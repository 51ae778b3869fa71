/*
 * Boots small worlds from JSON and steps them frame by frame to check when entities end and what
 * outlives them. A system does its per-frame work only where a test hangs it on the host's update
 * or lateUpdate, so each test drives the one it is about. Objects are looked up by name after a
 * counted number of steps, which makes the step counts part of what is tested.
 */
#include "engine/scene/time.h"
#include "morva/misc/coroutine_system.h"
#include "morva/misc/destroy_system.h"
#include "morva/misc/parent_system.h"
#include "morva/misc/ragdoll_comp.h"
#include "support/world_app.h"

namespace Morva::Misc {
namespace {

using namespace Engine;
using Testing::EntityOf;
using Testing::Find;

TEST(DestroySystem, EndsEntitiesOutOfViewAfterTheirTimeAndWithTheirPartner) {
    Testing::WorldApp app;
    app.Write(
        "box.json",
        R"({"components": {"GameObjectEntity": {}, "DestroyOutOfScreenCompSerialized": {"component": {"boundSize": 4}}}})");
    // A bound of 4 reaches 2 to either side of its centre. At z -1 the box spans -3 to 1 and still
    // touches the view of the camera at the origin; at z -3 it ends at -1, behind the camera.
    app.BootBound(R"([{"components": {"Camera": {}}},
      {"template": "box", "name": "Touching", "position": [0, 0, -1]}, {"template": "box", "name": "Outside", "position": [0, 0, -3]},
      {"name": "Timed", "components": {"GameObjectEntity": {}, "DestroyLaterSerialized": {"component": {"lifeTime": 0.1}}}},
      {"name": "Partner", "components": {"GameObjectEntity": {}, "DestroyTogetherSerialized": {"entity": "#Timed"}}}])");
    app.host->lateUpdate = [&] { app.Get<DestroySystem>().LateUpdate(); };
    // With steps of 0.05 s, the lifetime of 0.1 s outlasts the first two steps and is over on the
    // third.
    Time::SetCaptureDeltaTime(0.05f);
    app.Step(2);
    EXPECT_TRUE(FindObject("Touching") && FindObject("Timed") && FindObject("Partner"));
    EXPECT_FALSE(FindObject("Outside"));
    app.Step();
    // Partner has no lifetime of its own; it must go in the same step as the entity it refers to.
    EXPECT_FALSE(FindObject("Timed") || FindObject("Partner"));
}

TEST(CoroutineSystem, DestroysOnlyTheEntitiesItMade) {
    Testing::WorldApp app;
    app.BootBound();
    app.host->update = [&] { app.Get<CoroutineSystem>().Update(); };
    // Here the system makes an entity to carry the routine and hands it back. The free function
    // below puts a routine on an entity that already exists.
    const Ecs::Entity made = app.Get<CoroutineSystem>().StartCoroutine(Core::Routine::WaitSeconds(0.02f));
    const Ecs::Entity own = app.World().CreateEntity();
    StartCoroutine(own, Core::Routine::WaitSeconds(0));
    app.Step(2);
    EXPECT_TRUE(made.IsAlive() && own.IsAlive());
    // A finished routine takes only its component off an entity that the system did not make.
    EXPECT_FALSE(own.HasComponent<CoroutineComp>());
    app.Step();
    EXPECT_FALSE(made.IsAlive());
}

TEST(ParentSystem, FollowersOutliveTheirParentForTheirDelayOrForGood) {
    Testing::WorldApp app;
    app.Write("Smoke.json", R"({"components": {"GameObjectEntity": {}}})");
    // The quarter turn about y sends the local offset of 2 along z to 2 along world x, so the
    // smoke belongs at x 12 once the parent stands at 10.
    app.BootUnbound(
        R"([{"name": "Parent", "rotation": [0, 90, 0], "components": {"GameObjectEntity": {}, "SpawnChildEntitySerialized":
        {"component": {"prefab": "Smoke", "localPos": [0, 0, 2], "destroyIfParentIsNull": true, "destroyDelayDuration": 0.1}}},
      "children": [{"name": "Flag", "position": [0, 3, 0], "components": {"GameObjectEntity": {}, "DetachAndFollowParentSerialized": {}}}]}])");
    // PreAwake has to run between the boot and the bind, which is why this world is booted
    // unbound.
    app.Get<ParentSystem>().PreAwake();
    app.Bind();
    app.host->update = [&] { app.Get<ParentSystem>().Update(); };

    Find("Parent").GetTransform().SetPosition({10, 0, 0});
    app.Step();
    Destroy(Find("Parent"));
    // Four steps are still within the delay of 0.1 s, and the smoke stays where it last followed
    // the parent. The five further steps take it past the delay.
    app.Step(4);
    EXPECT_NEAR(Find("Smoke(Clone)").GetTransform().Position().x, 12, 1e-4f);
    app.Step(5);
    EXPECT_FALSE(FindObject("Smoke(Clone)"));
    // Flag has no delay and stays for good, at the parent's last position plus its own offset of 3
    // upwards.
    EXPECT_EQ(Find("Flag").GetTransform().Position(), Vec3(10, 3, 0));
    EXPECT_FALSE(EntityOf("Flag").HasComponent<DetachAndFollowParentComp>());
}

TEST(RagdollComp, TakesTheSkeletonsPoseAndIsThrown) {
    Testing::WorldApp app;
    app.BootBound(
        R"([{"name": "Man", "components": {"GameObjectEntity": {}, "RagdollSerialized": {"ragdollGameObject": "#Doll",
        "ragdollBoneTransforms": ["#DollHand"], "ragdollBoneTransformRefs": ["#Hand"], "ragdollRigidbodies": ["#DollArm"], "ragdollRigidbodyRefs": ["#Arm"]}},
      "children": [{"name": "Arm", "position": [0, 5, 0], "children": [{"name": "Hand", "position": [0, 0, 1]}]},
                   {"name": "Doll", "active": false, "children": [
                     {"name": "DollArm", "components": {"SphereCollider": {}, "Rigidbody": {"useGravity": false}}, "children": [{"name": "DollHand"}]}]}]}])");
    EntityOf("Man").GetComponent<RagdollComp>().Activate({2, 0, 0}, ForceMode::VelocityChange);
    // Doll is a child of Man, so it outlives this only if Activate has taken it out of the
    // hierarchy.
    Destroy(Find("Man"));
    app.Step(30);
    // The hand starts at (0, 5, 1). Without gravity, a speed of 2 along x moves it by 1 in the
    // half second that 30 steps take.
    EXPECT_LT(glm::distance(Find("DollHand").GetTransform().Position(), Vec3(1, 5, 1)), 0.05f);
}

}  // namespace
}  // namespace Morva::Misc
