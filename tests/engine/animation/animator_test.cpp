/*
 * Plays small controllers, written as JSON into a test app, and compares the poses they give with
 * values worked out by hand. The fixture boots one scene in its constructor; its tests set
 * parameters or choose states, move time on with app.Step or Animator::Advance, and read the pose
 * back from the transforms. The tests outside the fixture boot scenes of their own.
 */
#include "engine/animation/animator.h"

#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::Find;

struct Glow : Behaviour, IAnimatorIKListener {
    Color color;
    std::vector<int> ikLayers;
    ENGINE_FIELDS(Glow, color)
    void OnAnimatorIK(int layer) override { ikLayers.push_back(layer); }
};

struct Animation : testing::Test {
    Animation() {
        // Kick and Arms are layers 1 and 2 and leave the pose alone until a test raises their
        // weight from 0. Gone names no object in the scene, and the Leg track in Arms lies outside
        // that layer's mask; both must have no effect.
        app.Write("c.json", R"({"type": "AnimatorController",
          "parameters": {"X": 0, "Y": 0, "Haste": 1, "Jump": "trigger", "Tired": false},
          "layers": [
            {"states": {
              "Walk": {"blendBy": ["X", "Y"], "transitions": [{"to": "Leap", "when": ["Jump", "!Tired"], "duration": 0}],
                       "blend": [{"at": [0, 0], "clip": {"loop": true, "tracks": {"Leg.offset": [0]}}},
                                 {"at": [1, 0], "clip": {"loop": true, "tracks": {"Leg.offset": [[4, 0, 0]]}}},
                                 {"at": [0, 1], "clip": {"loop": true, "tracks": {"Leg.offset": [[0, 0, 4]]}}}]},
              "Leap": {"speedParameter": "Haste", "transitions": [{"to": "Walk", "exitTime": 1, "duration": 0}],
                       "clip": {"length": 2, "linear": true, "tracks": {"Leg.offset": [0, [0, 8, 0]], "Glow.color": ["#000000", "#ff0000"]}}},
              "Turn": {"clip": {"tracks": {"Arm.rotation": [[0, 60, 0]], "Gone.scale": [1]}}},
              "Dead": {"solo": true}}},
            {"name": "Kick", "additive": true, "weight": 0, "states": {"On": {"clip": {"tracks": {"Arm.rotation": [[0, 20, 0]]}}}}},
            {"name": "Arms", "weight": 0, "mask": ["Arm"], "ikPass": true,
             "states": {"On": {"clip": {"tracks": {"Arm.rotation": [[0, -40, 0]], "Leg.offset": [9]}}}}}]})");
        app.Boot(R"([{"name": "Body", "components": {"Animator": {"controller": "c"}, "Glow": {}},
                      "children": [{"name": "Leg", "position": [0, 1, 0]}, {"name": "Arm"}]}])");
        animator = Find<Animator>("Body");
    }

    static bool LegAt(Vec3 position) { return glm::distance(Find("Leg").GetTransform().Position(), position) < 1e-3f; }
    static float ArmYaw() { return EulerAngles(Find("Arm").GetTransform().Rotation()).y; }

    Testing::TestApp app{Types<Glow>()};
    Ref<Animator> animator;
};

TEST_F(Animation, BlendsByTwoParameters) {
    // Offsets are added to the leg's rest height of 1. At (0.25, 0) a quarter of the 4-unit clip
    // gives x = 1; (1, 1) lies outside the three points and shares equally between the two far
    // clips; (3, 0) is held at the clip at (1, 0).
    const std::pair<Vec2, Vec3> cases[] = {
        {{0, 0}, {0, 1, 0}}, {{0.25f, 0}, {1, 1, 0}}, {{0, 1}, {0, 1, 4}}, {{1, 1}, {2, 1, 2}}, {{3, 0}, {4, 1, 0}}};
    for (const auto& [parameters, leg] : cases) {
        animator->SetFloat(AnimatorHash("X"), parameters.x);
        animator->SetFloat(AnimatorHash("Y"), parameters.y);
        app.Step();
        EXPECT_TRUE(LegAt(leg)) << parameters.x << " " << parameters.y;
    }
}

TEST_F(Animation, TransitionsTakeTriggersAndWaitForTheExitTime) {
    // Tired blocks the transition, but the trigger must stay pending: it is not set again below,
    // and Leap is still reached once Tired is cleared.
    animator->SetBool(AnimatorHash("Tired"), true);
    animator->SetTrigger(AnimatorHash("Jump"));
    app.Step();
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Walk"));

    animator->SetBool(AnimatorHash("Tired"), false);
    animator->SetFloat(AnimatorHash("Haste"), 2);
    // One step takes the transition and the other 30 play half a second at speed 2, which is 1 of
    // the clip's 2 seconds: height 1 + 8 / 2 = 5, and half of full red.
    app.Step(31);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Base Layer.Leap"));
    EXPECT_TRUE(LegAt({0, 5, 0}));
    EXPECT_NEAR(Find<Glow>("Body").color.r, 0.5f, 1e-3f);
    EXPECT_EQ(animator->GetCurrentClipLength(0), 2);

    // 30 more steps finish Leap, and its exit leads back to Walk. Walk has no colour track, so the
    // colour must return to its initial white.
    app.Step(35);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Walk")) << "the trigger is spent";
    EXPECT_EQ(Find<Glow>("Body").color, Colors::White);
}

TEST_F(Animation, LayersAddOverrideWithinTheirMaskAndYieldToASoloState) {
    animator->Play("Turn");
    // Turn gives 60 and the additive Kick puts 20 on top. At weight 0.5 the Arms layer then pulls
    // halfway from 80 to -40, which is 20.
    animator->SetLayerWeight(1, 1);
    app.Step();
    EXPECT_NEAR(ArmYaw(), 80, 0.1f);
    animator->SetLayerWeight(2, 0.5f);
    app.Step();
    EXPECT_NEAR(ArmYaw(), 20, 0.1f);
    EXPECT_TRUE(LegAt({0, 1, 0}));
    animator->Play("Dead");
    app.Step();
    EXPECT_NEAR(ArmYaw(), 0, 0.1f);
    // One call per step for the only layer with ikPass, even in the first step, at weight 0, and
    // in the last, under the solo state.
    EXPECT_THAT(Find<Glow>("Body").ikLayers, testing::ElementsAre(2, 2, 2));
}

TEST_F(Animation, AnInterruptedCrossFadeDoesNotJump) {
    animator->CrossFadeInFixedTime(AnimatorHash("Turn"), 1);
    animator->Advance(0.5f);
    EXPECT_NEAR(ArmYaw(), 30, 0.1f);
    EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Turn"));
    // The new fade must start from the half-turned pose of 30 degrees, not from the full pose of
    // either state, 60 or 0. Advance(0) looks before any time passes.
    animator->CrossFadeInFixedTime(AnimatorHash("Walk"), 1);
    animator->Advance(0);
    EXPECT_NEAR(ArmYaw(), 30, 0.1f);
    animator->Advance(1);
    EXPECT_NEAR(ArmYaw(), 0, 0.1f);
}

TEST_F(Animation, TimeRunsPastTheEndAndStopsWithSpeedZero) {
    animator->Play("Turn", 0, 0.5f);
    app.Step(60);
    // Playing the current state again without a time must not restart it: 0.5 plus 60 steps, one
    // second of a one-second clip, stays at 1.5.
    animator->Play("Turn");
    animator->speed = 0;
    app.Step(10);
    EXPECT_NEAR(animator->GetCurrentStateInfo(0).normalizedTime, 1.5f, 1e-3f);

    animator->Play("Nowhere");
    animator->Play("Nowhere");
    EXPECT_EQ(app.log.Count("has no state"), 1);
    EXPECT_EQ(app.log.Count("Gone.scale"), 1);
}

TEST_F(Animation, WhatIsDestroyedIsLeftOutAndTheRestPlaysOn) {
    animator->Play("Leap", 0, 0);
    app.Step();
    Destroy(Find<Glow>("Body"));  // the target of a field
    app.Step();
    Destroy(Find("Leg"));
    const auto legHeight = [] { return Find("Leg").GetTransform().LocalPosition().y; };
    const Transform& arm = Find("Arm").GetTransform();
    animator->Play("Turn");
    app.Step();
    EXPECT_NEAR(EulerAngles(arm.LocalRotation()).y, 60, 0.1f);

    GameObject::Create("Leg").GetTransform().SetParent(Find("Body").GetTransform());
    animator->Play("Leap", 0, 0);
    const float start = legHeight();
    app.Step(3);
    EXPECT_EQ(legHeight(), start) << "a leg made later is not the one that was bound";
}

TEST(AnimationWithin, AClipOfManyTracksIsSampledBetweenItsSteps) {
    Testing::TestApp app;
    app.Write("walk.json", R"({"type": "AnimatorController", "layers": [{"states": {"On": {"clip": {"linear": true,
        "tracks": {"Hip.offset": [0, [0, 12, 0]], "Hip.scale": [1, [3, 3, 3]], "Knee.rotation": [0, [0, 90, 0]]}}}}}]})");
    app.Boot(R"([{"name": "Body", "components": {"Animator": {"controller": "walk"}},
                  "children": [{"name": "Hip"}, {"name": "Knee"}]}])");
    // The tracks are linear over one second, so the offset should be 12 * 0.2037 = 2.444.
    constexpr float Time = 0.2037f;  // between two steps of the samples
    Find<Animator>("Body").Advance(Time);

    const Transform& hip = Find("Hip").GetTransform();
    EXPECT_NEAR(hip.LocalPosition().y, 12 * Time, 1e-4f);
    EXPECT_NEAR(hip.LocalScale().x, 1 + 2 * Time, 1e-4f);
    EXPECT_NEAR(EulerAngles(Find("Knee").GetTransform().LocalRotation()).y, 90 * Time, 0.1f);
}

/// Poses another animator when its object is activated, while the first one's pose is being written.
struct Nudge : Behaviour {
    void OnEnable() override { Find<Animator>("Other").Advance(0); }
};

TEST(AnimationWithin, APoseMadeWhileOneIsWrittenLeavesTheRestOfItAsItWas) {
    Testing::TestApp app{Types<Nudge>()};
    app.Write("show.json", R"({"type": "AnimatorController", "layers": [{"states": {"On": {"clip": {"tracks": {
        "Flag.active": [1], "Arm.rotation": [[0, 60, 0]], "Leg.offset": [[0, 3, 0]]}}}}}]})");
    app.Write("other.json", R"({"type": "AnimatorController", "layers": [{"states": {"On": {"clip": {"tracks": {
        "Foot.offset": [[0, 7, 0]], "Foot.rotation": [[0, -40, 0]], "Foot.scale": [[2, 2, 2]]}}}}}]})");
    app.Boot(R"([{"name": "Body", "components": {"Animator": {"controller": "show"}},
                  "children": [{"name": "Flag", "active": false, "components": {"Nudge": {}}}, {"name": "Arm"},
                               {"name": "Leg"}]},
                 {"name": "Other", "components": {"Animator": {"controller": "other"}}, "children": [{"name": "Foot"}]}])");
    // Writing Flag.active enables Nudge, which poses Other before this call returns. Storage
    // shared by both animators would be overwritten there, so Arm and Leg are checked as well as
    // Foot.
    Find<Animator>("Body").Advance(0);

    EXPECT_TRUE(Find("Flag").ActiveSelf());
    EXPECT_NEAR(EulerAngles(Find("Arm").GetTransform().LocalRotation()).y, 60, 0.1f);
    EXPECT_EQ(Find("Leg").GetTransform().LocalPosition(), Vec3(0, 3, 0));
    const Transform& foot = Find("Foot").GetTransform();
    EXPECT_EQ(foot.LocalPosition(), Vec3(0, 7, 0));
    EXPECT_NEAR(EulerAngles(foot.LocalRotation()).y, -40, 0.1f);
    EXPECT_EQ(foot.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace Engine
