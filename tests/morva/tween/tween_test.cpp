/*
 * Advances tween runners by hand and through the system, and checks the values they put on a
 * transform. Steps within a track follow each other, and time left over from one goes into the
 * next. Tracks run side by side on the same state, so one can scale while another moves. An update
 * returns true once everything has finished.
 */
#include "morva/tween/tween_system.h"
#include "support/world_app.h"

namespace Morva::Tween {
namespace {

using Engine::Vec3;

// Writes the normalized time straight into x, so the position tells how far the track has come.
struct Slide : GenericInterpolation, IEndListener {
    int completions = 0;
    void Update(TweenState& state, float normalizedTime) override { state.pos.x = normalizedTime; }
    void OnComplete() override { ++completions; }
};

TEST(Tween, CarriesTimeFromStepToStepAndCombinesTracks) {
    Testing::WorldApp app;
    app.BootBound(R"([{"name": "A", "scale": 2, "components": {"GameObjectEntity": {}}}])");
    Engine::Transform& transform = Testing::Find("A").GetTransform();
    const auto slide = std::make_shared<Slide>();
    TweenRunner runner(transform, true);
    // Relative targets multiply the starting scale of 2, not the current one: up to 3, then up to
    // 8, then set to 1.
    runner.ScaleToRelative(0.5f, Vec3(1.5f), Easing::Linear)
        .ScaleToRelative(0.5f, Vec3(4), Easing::Linear)
        .SetScaleRelative(Vec3(0.5f));
    // Opens a second track beside the scaling one, and the interpolation added next belongs to it.
    runner.SetupNewTween(false);
    runner.AddInterpolation(2, slide);

    // The first step uses 0.5 s and passes 0.25 s on, which is half of the second: 3 + (8 - 3) / 2
    // = 5.5.
    EXPECT_FALSE(runner.UpdateForward(0.75f));
    EXPECT_EQ(transform.LocalScale(), Vec3(5.5f));
    EXPECT_FALSE(runner.UpdateForward(0.25f));
    EXPECT_EQ(transform.LocalScale(), Vec3(1));
    // One of the slide's two seconds has passed.
    EXPECT_EQ(transform.Position().x, 0.5f);
    // Updating a finished runner is allowed, and must not report completion again.
    EXPECT_TRUE(runner.UpdateForward(5) && runner.UpdateForward(5));
    EXPECT_EQ(slide->completions, 1);

    app.host->update = [&] { app.Get<TweenSystem>().Update(); };
    // The scale is 1 by now, so the target is 3. The easing is past 1 after a single step.
    EntityTweenExtensions::Tween(Testing::EntityOf("A"), false).ScaleToRelative(0.1f, Vec3(3), [](float t) {
        return t * 100;
    });
    app.Step();
    EXPECT_EQ(transform.LocalScale(), Vec3(3)) << "an easing that overshoots is clamped";
    app.Step(6);
    // The system takes the component off once its tween is done.
    EXPECT_FALSE(Testing::EntityOf("A").HasComponent<TweenComp>());
}

/// Tells when it runs. It is not tried out when added.
struct Mark : GenericInterpolation {
    // Held by reference, so the string must outlive every track that carries a mark.
    std::string& log;
    char letter;
    Mark(std::string& log, char letter) : log(log), letter(letter) {}
    void Update(TweenState&, float) override { log += letter; }
};

/// Adds three tracks to its runner when it ends, which makes the runner's storage grow.
struct AddTracks : IInterpolation, IEndListener {
    // Both pointers must be set before the interpolation ends, since OnComplete uses them
    // unchecked.
    TweenRunner* runner = nullptr;
    std::string* log = nullptr;
    void Update(TweenState&, float) override {}
    void OnComplete() override {
        for (const char letter : {'a', 'b', 'c'}) {
            // Each letter gets a track of its own, with no duration, so it is due as soon as the
            // runner reaches it.
            runner->SetupNewTween(true);
            runner->AddInterpolation(0, std::make_shared<Mark>(*log, letter));
        }
    }
};

TEST(Tween, TracksAddedWhileTheRunnerAdvancesRunInTheSameUpdate) {
    Testing::WorldApp app;
    app.BootBound(R"([{"name": "A", "components": {"GameObjectEntity": {}}}])");
    std::string log;
    TweenRunner runner(Testing::Find("A").GetTransform(), true);
    Tween& first = runner.SetupNewTween(true);  // stays where it is while tracks are added
    const auto adder = std::make_shared<AddTracks>();
    adder->runner = &runner;
    adder->log = &log;
    runner.AddInterpolation(0.1f, adder);

    // The adder ends at 0.1 s, in the middle of this update. The runner must go on to the tracks
    // added by then, or the log would stay empty.
    EXPECT_TRUE(runner.UpdateForward(0.2f));
    EXPECT_EQ(log, "abc");
    // Reads through the reference taken before the storage grew.
    EXPECT_FLOAT_EQ(first.totalDuration, 0.1f);
}

}  // namespace
}  // namespace Morva::Tween
