/*
 * Walks a character motor through small built levels and checks where it ends up, how many frames
 * it spends off stable ground and which callbacks run. The fixture is itself the motor's
 * controller: a test sets the shared wish and jump, app.Step() runs the callbacks, and
 * UpdateVelocity turns both into a velocity. Spawn has to come first, since it boots the app, lays
 * the floor and creates the motor that the other helpers dereference.
 */
#include "engine/physics/character_motor.h"

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "physics_fixture.h"

using namespace Engine;
using namespace Testing;

namespace {

class Motor : public testing::Test, public ICharacterController {
public:
    void Spawn(Vec3 position = {}) {
        app.Boot();
        Floor();
        GameObject& player = GameObject::Create("Player");
        player.AddComponent<CapsuleCollider>();
        motor = &player.AddComponent<CharacterMotor>();
        motor->SetController(this);
        motor->SetPosition(position);
        wish = {};
    }

    /// Returns the number of frames off stable ground.
    int Walk(Vec3 velocity, int frames) {
        // The wish stays set after the call, so Walk(wish, 1) carries on in the same direction.
        wish = velocity;
        int airborne = 0;
        for (int frame = 0; frame < frames; ++frame) {
            app.Step();
            airborne += !motor->Grounding().isStableOnGround;
        }
        return airborne;
    }

    Vec3 Position() const { return motor->TransientPosition(); }

    int Overlaps() const {
        Ref<Collider> found[4];
        return motor->CharacterOverlap(Position(), {}, found);
    }

    /// Rises along Z from the floor at z = 2.
    static void Ramp(float degrees, float length = 20) {
        // The offset puts the upper front edge of the box at z = 2 on the floor, whatever the
        // angle. At 45 degrees a length of 20 ends about 14.1 higher and 14.1 further on.
        const Vec3 euler(-degrees, 0, 0);
        Box(Vec3(0, 0, 2) + Euler(euler) * Vec3(0, -0.5f, length / 2), {10, 1, length}, euler);
    }

    // Assigns where the others append, so the string describes the latest update alone.
    void BeforeUpdate(float) override { calls = "before"; }
    void AfterGrounding(float) override { calls += " grounded"; }
    void UpdateRotation(Quat&, float) override { calls += " rotation"; }
    void OnMovementHit(const RaycastHit&) override { calls += " hit"; }
    void AfterUpdate(float) override { calls += " after"; }
    void UpdateVelocity(Vec3& velocity, float deltaTime) override {
        calls += " velocity";
        const GroundingReport& ground = motor->Grounding();
        if (!ground.isStableOnGround) {
            velocity.y -= 30 * deltaTime;
            // Steering in the air is horizontal, which leaves the fall untouched. On ground too
            // steep to stand on it is zero, so that the wish cannot push the motor uphill.
            velocity += ProjectOnPlane(wish - velocity, Axis::Up) * (ground.foundAnyGround ? 0 : 5 * deltaTime);
            return;
        }
        // Scaling the tangent by the length of the wish keeps full speed along a slope, not just
        // across the map.
        const Vec3 target = CharacterMotor::DirectionTangentToSurface(wish, ground.groundNormal) * glm::length(wish);
        velocity = Lerp(velocity, target, 15 * deltaTime);
        // The request is used up on stable ground only; one made in the air waits for the landing.
        if (std::exchange(jump, false)) {
            motor->ForceUnground();
            velocity.y = 10;
        }
    }

    TestApp app;
    CharacterMotor* motor = nullptr;
    Vec3 wish;
    bool jump = false;
    std::string calls;
};

TEST_F(Motor, ClimbsStepsButNotWalls) {
    for (const float speed : {1.5f, 10.0f}) {
        for (const float height : {0.05f, 0.2f, 0.39f, 0.44f, 0.6f}) {
            SCOPED_TRACE(fmt::format("step {} at {}", height, speed));
            Spawn();
            // The step's face is at z = 1. Heights of 0.39 and 0.44 close in on the limit of 0.4
            // from both sides.
            Box({0, height / 2, 21}, {40, height, 40});
            EXPECT_EQ(Walk(Vec3(0.3f, 0, 1) * speed, 90), 0);
            const bool climbs = height < 0.4f;
            EXPECT_NEAR(Position().y, climbs ? height : 0, 0.02f);
            EXPECT_EQ(Position().z > 1, climbs);
            // At speed 1.5 the way out is at most 2.25 long and the way back up to 2.75, enough to
            // come down off the step again.
            EXPECT_EQ(Walk({0, 0, -speed}, 110), 0) << "on the way down";
            EXPECT_NEAR(Position().y, 0, 0.02f);
        }
    }
}

TEST_F(Motor, KeepsToStairsAndSlopesBothWays) {
    for (const float degrees : {0.0f, 15.0f, 45.0f}) {
        SCOPED_TRACE(degrees);
        Spawn();
        if (degrees > 0) Ramp(degrees);
        // Each stair is 0.25 higher and 0.35 further than the last, and the first begins at z = 2.
        for (int step = 0; step < 40 && degrees == 0; ++step) Box({0, 0.25f * step, 4 + 0.35f * step}, {4, 0.5f, 4});
        EXPECT_EQ(Walk({0, 0, 10}, 70), 0);
        EXPECT_GT(glm::length(Position()), 9);
        Walk({}, 60);
        const Vec3 standing = Position();
        // After a second to come to rest, half a second more may not let it creep down the slope.
        Walk({}, 30);
        EXPECT_THAT(Position(), IsNear(standing, 1e-3f));
        EXPECT_EQ(Walk({0, 0, -10}, 90), 0);
        EXPECT_NEAR(Position().y, 0, 0.02f);
    }
}

TEST_F(Motor, CannotClimbASteepSlopeAndSlipsOffIt) {
    Spawn();
    Ramp(60);
    EXPECT_EQ(Walk({1, 0, 10}, 60), 0);
    EXPECT_NEAR(Position().y, 0, 0.02f);
    // The sideways part of the wish has to survive while the slope blocks the forward part.
    EXPECT_GT(Position().x, 0.8f);

    // At z = 4 the ramp is 2 * tan(60°), about 3.46, high, so the motor starts above it and drops
    // onto it.
    motor->SetPosition({0, 4.5f, 4});
    wish = {};
    EXPECT_TRUE(
        app.StepUntil([&] { return motor->Grounding().foundAnyGround && !motor->Grounding().isStableOnGround; }));
    Walk({}, 90);
    EXPECT_NEAR(Position().y, 0, 0.02f);
}

TEST_F(Motor, StandsStillInCorners) {
    for (const float halfAngle : {15.0f, 45.0f, 70.0f}) {
        Spawn();
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 euler(0, -side * halfAngle, 0);
            // The inner faces of both walls pass through x = 0, z = 5, and the wedge opens towards
            // the motor.
            Box(Vec3(0, 1, 5) + Euler(euler) * Vec3(side * 0.5f, 0, 0), {1, 4, 20}, euler);
        }
        Walk({1, 0, 10}, 90);
        const Vec3 wedged = Position();
        // The axis stops 0.51 from both faces: the radius of 0.5 and a gap of 0.01. At 45 degrees
        // that is 0.72 short of the corner, at z = 4.28.
        EXPECT_NEAR(wedged.z, 5 - 0.51f / std::sin(halfAngle * Deg2Rad), 0.03f);
        for (int frame = 0; frame < 20; ++frame) {
            EXPECT_EQ(Walk(wish, 1), 0);
            ASSERT_THAT(Position(), IsNear(wedged, 1e-4f)) << halfAngle;
        }
    }
}

TEST_F(Motor, SlidesOverSeamsAtFullSpeed) {
    Spawn({0, 1, 0});
    const Vec3 euler(0, 25, 0);
    const Quat turn = Euler(euler);
    for (int tile = 0; tile < 30; ++tile) {
        Box(turn * Vec3(0, 0.5f, tile), {4, 1, 1}, euler);
        // The wall's face is 0.6 to the side. It takes up the sideways 5 of the wish, which leaves
        // 8 along the seams.
        Box(turn * Vec3(1.1f, 2, tile), {1, 2, 1}, euler);
    }
    Walk(turn * Vec3(5, 0, 8), 40);
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = Position();
        ASSERT_EQ(Walk(wish, 1), 0);
        ASSERT_THAT(Position() - before, IsNear(turn * Vec3(0, 0, 8.0f / 60), 1e-3f)) << frame;
    }
}

TEST_F(Motor, LeavesALedgeAndPassesABeamOnlyCrouched) {
    Spawn({0, 3, 0});
    Box({0, 1.5f, 0}, {4, 3, 4});
    Box({0, 2.2f, 15}, {4, 1, 4});
    EXPECT_GT(Walk({0, 0, 6}, 200), 15);
    // The beam's underside is at 1.7 and the centre of the capsule's upper cap at 1.5, where the
    // cap is still 0.46 wide to the side. The motor therefore stops about that far before the
    // beam's face at z = 13.
    EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 12.55f), 0.1f));
    EXPECT_EQ(calls, "before grounded rotation velocity hit after");

    motor->SetCapsuleDimensions(0.5f, 1, 0.5f);
    Walk(wish, 25);
    EXPECT_EQ(Overlaps(), 0);
    motor->SetCapsuleDimensions(0.5f, 2, 1);
    // Standing up under the beam overlaps the beam but not the floor, which the capsule hovers
    // just above.
    EXPECT_EQ(Overlaps(), 1);
}

TEST_F(Motor, JumpsLandsAndNeverTunnels) {
    Spawn();
    jump = true;
    // Rising at 10 against a gravity of 30 takes 2 * 10 / 30 s until landing, which is 40 frames.
    EXPECT_NEAR(Walk({}, 60), 40, 2);

    Box({0, 5, 0}, {4, 0.02f, 4});
    motor->SetPosition({0, 100, 0});
    // This is 6.25 per frame, far more than the plate's thickness of 0.02, so checking end
    // positions alone would miss the plate.
    motor->SetBaseVelocity({0, -375, 0});
    Walk({}, 30);
    EXPECT_THAT(Position(), IsNear(Vec3(0, 5.02f, 0), 0.01f));
    EXPECT_THAT(motor->Velocity(), IsNear(Vec3(), 1e-4f));
}

TEST_F(Motor, IsPushedOutOfSolidsOnItsLayersOnly) {
    Spawn({0.8f, -0.2f, 0});
    Box({0, 2, 0}, {2, 4, 8});
    // This box and the next lie where the motor ends up, and neither the trigger nor the other
    // layer may push it.
    Box({1.5f, 1, 0}, Vec3(1)).SetTrigger(true);
    Box({1.5f, 1, 0}, Vec3(1)).GetGameObject().SetLayer(NameToLayer("Enemy"));
    motor->collidableLayers = LayerMask::Of({"Default"});
    Walk({}, 2);
    EXPECT_THAT(Position(), IsNear(Vec3(1.51f, 0.01f, 0), 0.01f));
}

TEST_F(Motor, IsDrawnEvenlyBetweenStepsAndSurvivesABadVelocity) {
    Spawn();
    Walk({0, 0, 6}, 60);
    Time::SetCaptureDeltaTime(1.0f / 144);
    app.Step();
    for (int frame = 0; frame < 20; ++frame) {
        const float before = motor->GetTransform().Position().z;
        app.Step();
        // The drawn position has to advance by the same amount whether or not a motor step fell
        // into the frame.
        EXPECT_NEAR(motor->GetTransform().Position().z - before, 6.0f / 144, 1e-4f);
    }

    Walk({0, 0, Physics::Unlimited}, 3);
    EXPECT_GT(app.log.Count("must be finite"), 0);
    app.log.Clear();
    // Moves the transform and not the motor, which has to take over the new place and walk on from
    // there.
    motor->GetTransform().SetPosition({9, 0, 0});
    Walk({}, 60);
    EXPECT_THAT(Position(), IsNear(Vec3(9, 0, 0.3f), 0.3f));
}

TEST_F(Motor, ARandomWalkStaysInTheCourseAndOutOfItsWalls) {
    Vec3 ends[2];
    for (Vec3& end : ends) {
        Spawn({0, 6, 0});
        // The same seed builds the same course and wishes in both rounds, so the order of the
        // draws matters.
        RandomGenerator random(11);
        for (int side = 0; side < 4; ++side) {
            Box(Euler(0, 90.0f * side, 0) * Vec3(0, 10, 10), {21, 20, 0.1f}, {0, 90.0f * side, 0});
        }
        for (int prop = 0; prop < 12; ++prop) {
            const auto somewhere = [&] { return random.InsideUnitSphere() * Vec3(11, 1, 11); };
            const Vec3 size = glm::abs(random.InsideUnitSphere()) * 4.0f + 0.2f;
            const Vec3 euler = random.InsideUnitSphere() * 90.0f;
            Box(somewhere(), size, euler);
            Box(somewhere(), size, {0, euler.y, 0});
            Place<CapsuleCollider>(somewhere(), Vec3(1), euler);
        }
        float walked = 0;
        for (int frame = 0; frame < 12000; ++frame) {
            if (frame % 40 == 0) wish = Euler(0, random.Range(0.0f, 360.0f), 0) * Axis::Forward * 10.0f;
            if (frame % 100 == 0) jump = true;
            const Vec3 before = Position();
            app.Step();
            walked += glm::distance(before, Position());
            ASSERT_EQ(Overlaps(), 0) << "frame " << frame;
            // The walls' inner faces are at 9.95, so a radius of 0.5 keeps the axis within 9.45.
            // The lower bound of 0 catches a fall through the floor.
            ASSERT_TRUE((Bounds{{0, 10, 0}, {9.5f, 10, 9.5f}}.Contains(Position()))) << "frame " << frame;
        }
        EXPECT_GT(walked, 800) << "it got stuck";
        end = Position();
    }
    // Compared exactly, since equal input has to give the same path to the last bit.
    EXPECT_TRUE(ends[0] == ends[1]);
}

}  // namespace
