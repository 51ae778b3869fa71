/*
 * Checks rigid bodies, contact callbacks, joints and whole ragdolls in a stepped simulation. Small
 * builders write the ragdoll as JSON, bone within bone, and KillEnemy turns it from a posed,
 * kinematic figure into free bodies. Most expected values follow from the sizes and the step of
 * 1/60 s, and the ragdoll must fall in exactly the same way twice.
 */
#include "engine/physics/contacts.h"
#include "engine/physics/joint.h"
#include "physics_fixture.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

/// Notes each change of callback.
struct Witness : Behaviour, ITriggerListener, ICollisionListener, ITriggerListener2D {
    void OnTriggerEnter(Ref<Collider>) override { Note("enter"); }
    void OnTriggerStay(Ref<Collider>) override { Note("stay"); }
    void OnTriggerExit(Ref<Collider>) override { Note("exit"); }
    void OnCollisionEnter(const Collision& collision) override {
        first = collision;
        Note("hit");
    }
    void OnCollisionStay(const Collision&) override { Note("rest"); }
    void OnCollisionExit(const Collision&) override { Note("part"); }
    void OnTriggerExit2D(Ref<Collider2D>) override { Note("exit 2D"); }

    // Repeats are dropped, so a contact that lasts for many frames leaves one "stay" and the lists
    // do not depend on its length.
    void Note(const char* event) {
        if (events.empty() || events.back() != event) events.push_back(event);
    }

    std::vector<std::string> events;
    // Replaced at every new hit, so it has to be read before the next one.
    Collision first;
};

Rigidbody& Crate(Vec3 position) { return Box(position, Vec3(1)).GetGameObject().AddComponent<Rigidbody>(); }

/// A bone that hangs `length` down from its pivot.
std::string Bone(std::string_view name, Vec3 at, float length, std::string_view joint, std::string_view children = "") {
    // A negative length makes the bone point upwards: the height takes its absolute value, while
    // the centre at -length / 2 moves above the pivot, for the chest to 0.225. The joint's text
    // brings its own leading comma, so that an empty one still leaves valid JSON.
    return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "children": [{}], "components": {{
        "CapsuleCollider": {{"radius": 0.08, "height": {}, "center": [0, {}, 0]}},
        "Rigidbody": {{"mass": 1.8, "isKinematic": true}} {} }} }})",
                       name, at.x, at.y, at.z, children, std::abs(length), -length / 2, joint);
}

constexpr std::string_view Ball = R"(, "SwingTwistJoint": {"swingLimit": 50})";
constexpr std::string_view Knee = R"(, "HingeJoint": {"minAngle": 0, "maxAngle": 120})";

std::string Limb(std::string name, Vec3 at) {
    // The lower half hangs where the upper one ends, 0.42 below its pivot, and is joined by a
    // knee.
    return Bone(name, at, 0.42f, Ball, Bone("Lower" + name, {0, -0.42f, 0}, 0.42f, Knee));
}

std::string Ragdoll() {
    const std::string chest = Bone("Chest", {0, 0.1f, 0}, -0.45f, Ball,
                                   Bone("Head", {0, 0.5f, 0}, -0.25f, Ball) + "," + Limb("ArmL", {-0.25f, 0.4f, 0}) +
                                       "," + Limb("ArmR", {0.25f, 0.4f, 0}));
    // The hips are the root and have no joint. With chest, head and four limbs of two bones each
    // this makes 11 bodies.
    return Bone("Hips", {0, 0.95f, 0}, -0.2f, "",
                chest + "," + Limb("LegL", {-0.1f, -0.05f, 0}) + "," + Limb("LegR", {0.1f, -0.05f, 0}));
}

/// An enemy walks, and is shot dead in the middle of a stride.
std::vector<Rigidbody*> KillEnemy(TestApp& app) {
    app.Write("templates/enemy.json", fmt::format(R"({{"layer": "Enemy", "children": [{}]}})", Ragdoll()));
    app.Boot();
    Floor();
    GameObject& enemy = Instantiate(*Content::Load<GameObject>("templates/enemy"), {3, 0, 0}, Euler(0, 30, 0));
    Find("LegL").GetTransform().SetLocalRotation(Euler(-35, 0, 0));
    Find("LowerLegL").GetTransform().SetLocalRotation(Euler(60, 0, 0));
    Find("ArmR").GetTransform().SetLocalRotation(Euler(-100, 0, 0));  // far beyond its limit
    app.Step(5);
    // The bones are still kinematic, so five frames of gravity have not moved them.
    EXPECT_THAT(Find<Rigidbody>("Hips").Position(), IsNear(Vec3(3, 0.95f, 0), 1e-5f));

    // The bodies are collected while they still hang below the enemy; the hips leave it on the
    // next line.
    std::vector<Rigidbody*> bodies = enemy.GetComponentsInChildren<Rigidbody>();
    // This must come before Destroy, which would otherwise take the ragdoll along with the enemy.
    Find("Hips").GetTransform().SetParent(nullptr);
    Destroy(enemy);
    for (Rigidbody* body : bodies) {
        body->GetGameObject().SetLayer(NameToLayer("EnemyRagdoll"));
        // A kinematic body does not respond to forces, so it is set free before the push.
        body->SetKinematic(false);
        // Every body is pushed at the same point in the world, so those whose centre lies
        // elsewhere are also set spinning.
        body->AddForceAtPosition({0, 0, 5}, {3, 1.5f, 0}, ForceMode::Impulse);
    }
    return bodies;
}

TEST(Bodies, TakeEachKindOfForce) {
    // For 6 units on a mass of 4: a force gives 6 / 4 / 60 = 0.025, an impulse 6 / 4 = 1.5, a
    // change of velocity 6, and an acceleration 6 / 60 = 0.1.
    const struct {
        ForceMode mode;
        float speed;
    } cases[] = {{ForceMode::Force, 0.025f},
                 {ForceMode::Impulse, 1.5f},
                 {ForceMode::VelocityChange, 6},
                 {ForceMode::Acceleration, 0.1f}};
    TestApp app;
    for (const auto& [mode, speed] : cases) {
        app.Boot();
        Rigidbody& body = Crate({});
        body.SetMass(4);
        body.SetUseGravity(false);
        body.AddForceAtPosition({0, 0, 6}, {-0.2f, 0, 0}, mode);
        app.Step(3);
        EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, 0, speed), 1e-5f));
        // The push acts in one step only, so the body covers three steps at constant speed.
        EXPECT_NEAR(body.Position().z, speed * 3 / 60, 1e-5f);
        EXPECT_GT(body.GetTransform().Forward().x, 0) << "a push on the left turns it to the right";
    }
}

TEST(Bodies, ReportTriggersAndCollisionsToBothSides) {
    TestApp app;
    app.Boot();
    Collider& floor = Floor();
    Collider& zone = Box({0, 0, 0}, Vec3(2));
    zone.SetTrigger(true);
    // The matrix lets the crate fall through this.
    Box({0, 0.1f, 0}, {9, 0.1f, 9}).GetGameObject().SetLayer(NameToLayer("PlayerObstacle"));
    Rigidbody& crate = Crate({0, 2, 0});
    Witness& onZone = zone.GetGameObject().AddComponent<Witness>();
    Witness& onFloor = floor.GetGameObject().AddComponent<Witness>();
    Witness& onCrate = crate.GetGameObject().AddComponent<Witness>();

    ASSERT_TRUE(app.StepUntil([&] { return crate.IsSleeping(); }));
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    EXPECT_EQ(onCrate.first.collider.Get(), &floor);
    EXPECT_THAT(onCrate.first.normal, IsNear(Axis::Up, 1e-3f));
    // The crate's underside falls 1.5 m, which gives the square root of 2 * 9.81 * 1.5, about 5.4
    // m/s.
    EXPECT_THAT(onFloor.first.relativeVelocity, IsNear(Vec3(0, -5.4f, 0), 0.3f));

    floor.SetEnabled(false);
    app.Step(5);
    EXPECT_LT(crate.Velocity().y, -0.5f) << "it wakes when its support goes";
    floor.SetEnabled(true);
    // Only the floor's list starts again, so below it shows the second landing. The zone's list
    // runs on, because the crate does not leave the zone in between.
    onFloor.events.clear();
    app.Step(30);
    // Destroying a touching body must end its contacts, for the trigger as well as for the floor.
    Destroy(crate.GetGameObject());
    app.Step(2);
    // There is no 2D collider here, so this callback is delivered by hand.
    DeliverTrigger2D(zone.GetGameObject(), ContactPhase::Exit, nullptr);
    EXPECT_THAT(onZone.events, ElementsAre("enter", "stay", "exit", "exit 2D"));
    EXPECT_THAT(onFloor.events, ElementsAre("hit", "rest", "part"));
}

TEST(Bodies, AKinematicOnePushesASleepingPiece) {
    TestApp app;
    app.Boot();
    Floor();
    ConvexMeshCollider& piece = Place<ConvexMeshCollider>({0, 0.5f, 0}, Vec3(0.3f));
    // A wedge: a square base with an upper edge on the side that faces the plough.
    piece.SetPoints({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 1, -1}, {-1, 1, 1}});
    Rigidbody& body = piece.GetGameObject().AddComponent<Rigidbody>();
    Rigidbody& plough = Crate({-1.5f, 0.5f, 0});
    plough.SetKinematic(true);
    // The piece has to be asleep first, or the test would not show that the plough wakes it.
    ASSERT_TRUE(app.StepUntil([&] { return body.IsSleeping(); }));
    for (int frame = 0; frame < 100; ++frame) {
        plough.SetPosition(plough.Position() + Axis::Right * 0.03f);
        app.Step();
    }
    // The plough goes 100 * 0.03 = 3 m, from -1.5 to 1.5, so its front ends at 2. The piece's back
    // lies 0.3 behind its origin, which puts that at 2.3.
    EXPECT_THAT(body.Position(), IsNear(Vec3(2.3f, 0, 0), 0.15f));
}

TEST(Joints, LimitFromTheAuthoredPoseThoughPosedBeforeTheyWake) {
    const struct {
        std::string_view joint;
        float push, limit;
    } cases[] = {{Knee, -1, 120}, {Knee, 1, 0}, {Ball, -1, 50}, {Ball, 1, -50}};
    TestApp app;
    for (const auto& [joint, push, limit] : cases) {
        // The root starts inactive, so the shin can be posed before its joint wakes.
        app.Boot(fmt::format(R"([{{"name": "Root", "active": false, "children": [{}]}}])",
                             Bone("Thigh", {}, 0.4f, "", Bone("Shin", {0, -0.4f, 0}, 0.4f, joint))));
        Transform& root = *SceneManager::GetActiveScene().Roots()[0];
        Rigidbody& shin = *root.Find("Shin")->GetComponent<Rigidbody>();
        // If the joint measured from this pose, each limit would be off by 30 degrees, far more
        // than the 4 allowed below.
        shin.SetRotation(Euler(30, 0, 0));
        root.GetGameObject().SetActive(true);
        shin.SetKinematic(false);
        shin.SetUseGravity(false);
        for (int frame = 0; frame < 110; ++frame) {
            const Transform& pose = shin.GetTransform();
            // The push stays at right angles to the shin as it turns, and so drives it against its
            // limit.
            shin.AddForceAtPosition(pose.Forward() * push * 5.0f, pose.TransformPoint({0, -0.4f, 0}));
            app.Step();
        }
        EXPECT_LT(Angle(shin.Rotation(), Euler(limit, 0, 0)), 4) << joint << " pushed " << push;
        EXPECT_THAT(shin.Position(), IsNear(Vec3(0, -0.4f, 0), 0.01f));
    }
}

TEST(Ragdoll, IsThrownAndComesToRestInOnePieceTheSameWayTwice) {
    std::vector<Vec3> runs[2];
    TestApp app;
    for (std::vector<Vec3>& resting : runs) {
        const std::vector<Rigidbody*> bodies = KillEnemy(app);
        ASSERT_EQ(bodies.size(), 11u);
        float fastest = 0, widestGap = 0;
        ASSERT_TRUE(app.StepUntil(
            [&] {
                // Sampled in every frame, because a joint that bursts apart on the way may look
                // sound again at rest. The arm that starts beyond its limit must be brought back
                // without flinging the body off.
                for (const Rigidbody* body : bodies) fastest = std::max(fastest, glm::length(body->Velocity()));
                const Vec3 knee = Find("LowerLegL").GetTransform().LocalPosition();
                // The shin's position relative to its thigh should stay at the authored offset, so
                // any difference is a gap in the knee.
                widestGap = std::max(widestGap, glm::distance(knee, Vec3(0, -0.42f, 0)));
                return std::ranges::all_of(bodies, &Rigidbody::IsSleeping);
            },
            300));
        EXPECT_LT(fastest, 10);
        EXPECT_LT(widestGap, 0.06f);
        EXPECT_GT(bodies[0]->Position().z, 0.7f);
        for (const Rigidbody* body : bodies) {
            EXPECT_NEAR(body->Position().y, 0.2f, 0.25f) << body->GetName();
            resting.push_back(body->Position());
        }
    }
    // Exact equality: the second run boots anew and must repeat every bit.
    EXPECT_TRUE(runs[0] == runs[1]);
}

TEST(Ragdoll, LosesALimbAndSinks) {
    TestApp app;
    KillEnemy(app);
    GameObject& arm = Find("ArmL");
    Destroy(arm.GetComponent<Joint>());
    Destroy(arm.GetComponent<Rigidbody>());
    Destroy(arm.GetComponent<Collider>());
    // The forearm hangs below this arm and keeps its own components, so scaling to zero makes it
    // vanish too.
    arm.GetTransform().SetLocalScale({});
    app.Step(120);

    Transform& hips = Find("Hips").GetTransform();
    EXPECT_THAT(hips.Position(), IsNear(Vec3(3, 0.1f, 1.5f), 1.2f));
    EXPECT_LT(hips.Position().y, 0.4f);
    // Room for more than the bodies that can be found, so that the count is not cut short.
    Ref<Collider> found[16];
    // Of the 11 colliders, the arm's was destroyed and the forearm's has shrunk to nothing.
    EXPECT_EQ(Physics::OverlapSphere(hips.Position(), 2, found, LayerMask::Of({"EnemyRagdoll"})), 9);

    for (Rigidbody* body : hips.GetGameObject().GetComponentsInChildren<Rigidbody>()) body->SetKinematic(true);
    const Vec3 head = Find<Rigidbody>("Head").Position();
    hips.SetPosition(hips.Position() - Axis::Up);
    app.Step(10);
    // Once kinematic again, the bones follow their parents: the head sinks by exactly what the
    // hips were moved.
    EXPECT_THAT(Find<Rigidbody>("Head").Position(), IsNear(head - Axis::Up, 1e-4f));
}

}  // namespace
