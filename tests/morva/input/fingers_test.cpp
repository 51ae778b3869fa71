/*
 * Checks the way from raw mouse and touch events to fingers, and from fingers to swipes and
 * joysticks. Events are queued and take effect with the next app.Step(), which also updates the
 * joystick system through the host's update callback. FingerInput then holds the fingers of that
 * frame, which the tests read directly or through the joystick's input. A FakeFinger takes the
 * place of the real ones without any queued event.
 */
#include "support/fingers.h"

#include "engine/input/input_queue.h"
#include "morva/input/fake_finger.h"
#include "morva/input/joystick.h"
#include "morva/input/swipe_detector.h"
#include "support/world_app.h"

namespace Morva::Input {
namespace {

using Engine::InputQueue;
using Engine::Vec2;

/// The screen is 1280x720, and a canvas unit a pixel. The ring has a radius of 100 around the screen's centre.
struct Fingers : testing::Test {
    // Builds a camera 10 units up that looks straight down, a canvas with the joystick's ring and
    // knob, and a button in the bottom left corner. Doubled braces are literal ones for fmt, and
    // the single pair near the end of the joystick's settings takes the type.
    void Boot(std::string_view joystickType = "Static") {
        app.BootBound(
            fmt::format(R"([{{"components": {{"Camera": {{}}}}, "position": [0, 10, 0], "rotation": [90, 0, 0]}},
          {{"name": "Area", "components": {{"RectTransform": {{}}, "Canvas": {{}}, "GraphicRaycaster": {{}}, "GameObjectEntity": {{}},
             "JoyStickSerialized": {{"component": {{"knobContainerContainer": "#", "knobContainer": "#Ring", "knob": "#Knob", "joystickType": "{}"}}}}}},
           "children": [{{"name": "Ring", "components": {{"RectTransform": {{"sizeDelta": 200}}}}, "children": [{{"name": "Knob", "components": {{"RectTransform": {{}}}}}}]}},
                        {{"components": {{"RectTransform": {{"anchor": "bottomLeft"}}, "Button": {{}}}}}}]}}])",
                        joystickType));
        app.host->update = [this] { app.Get<JoystickSystem>().Update(); };
    }

    /// A letter for finger 0 in each frame: pressed, held, released, or absent.
    std::string Watch(int frames) {
        std::string seen;
        while (frames-- > 0) {
            app.Step();
            const Finger finger = FingerInput::Default();
            seen += FingerInput::Count() == 0 ? '-' : finger.downThisFrame ? 'P' : finger.upThisFrame ? 'R' : 'H';
        }
        return seen;
    }

    const JoystickInput& Stick() { return app.Get<JoystickSystem>().GetJoystickComp().input; }

    Testing::WorldApp app;
    // The fingers are given the app, so it has to be declared before them.
    Testing::Finger first{app, 0}, second{app, 1};
};

TEST_F(Fingers, EveryPressGetsExactlyOneRelease) {
    Boot();
    InputQueue& queue = InputQueue::Current();
    queue.MouseDown();
    queue.MouseUp();
    // Press and release arrive within one frame, yet they are reported in two, so that code
    // polling once a frame misses neither.
    EXPECT_EQ(Watch(3), "PR-");
    queue.TouchDown(0, {500, 500});
    EXPECT_EQ(Watch(2), "PH");
    queue.TouchCancel(0);
    // A cancelled touch ends like a lifted one, with a frame of its own for the release.
    EXPECT_EQ(Watch(3), "HR-");
    // An unused index gives a finger with id -1, while asking for an unknown id gives a finger
    // that carries that id.
    EXPECT_EQ(FingerInput::GetByIdx(0).id, -1);
    EXPECT_EQ(FingerInput::GetById(7).id, 7);
}

TEST_F(Fingers, RememberTheirPathAndWhereTheyStarted) {
    Boot();
    first.Press({50, 50});
    first.DragTo({290, 50});
    first.DragTo({290, 290});
    const Finger finger = FingerInput::Default();
    EXPECT_TRUE(finger.inputStartedOnUI && !finger.onUI && !finger.DownNoUI());
    // The last move is 240 pixels up, which is one inch on this screen.
    EXPECT_EQ(finger.DeltaInch(), Vec2(0, 1));
    // The length of the path, 240 + 240 pixels. A straight line from the start would be about 1.41
    // inches.
    EXPECT_EQ(finger.TotalDeltaInch(), 2);
    // Two frames of 1/60 second have passed since the press.
    EXPECT_FLOAT_EQ(finger.duration, 2 / 60.0f);
    EXPECT_LT(glm::distance(Finger::HitY({640, 360}, 4), Engine::Vec3(0, 4, 0)), 1e-4f);
}

TEST_F(Fingers, AFakeOneHidesTheRealOnesAndCanSwipe) {
    Boot();
    FakeFinger fake;
    fake.Start();
    auto once = SwipeDetector::New(true, 0.1f), perDirection = SwipeDetector::New(false, 0.1f);
    fake.DownScreen({500, 500});
    using enum SwipeDirection;
    // The first move, of 10 pixels, is too short. At 60 pixels both detectors report Left, and
    // going further left reports nothing new. The turn upwards counts for the one that reports per
    // direction, while the other has had its single swipe.
    const std::tuple<Vec2, SwipeDirection, SwipeDirection> moves[] = {
        {{490, 500}, None, None}, {{440, 500}, Left, Left}, {{390, 500}, None, None}, {{440, 550}, None, Up}};
    for (const auto& [to, ofOnce, ofPerDirection] : moves) {
        fake.MoveScreen(to);
        EXPECT_EQ(once.DetectSwipe(FingerInput::Default()).swipeDirection, ofOnce);
        EXPECT_EQ(perDirection.DetectSwipe(FingerInput::Default()).swipeDirection, ofPerDirection);
    }
    // Passing true leaves the fake finger out of the count.
    EXPECT_EQ(FingerInput::Count(true), 0);
    fake.End();
    EXPECT_EQ(FingerInput::Count(), 0);
}

TEST_F(Fingers, AJoystickFollowsOnlyTheFingerThatTookIt) {
    Boot();
    // This is 260 pixels from the centre of the ring, whose radius is 100.
    second.Press({900, 360});
    EXPECT_FALSE(Stick().inputStarted) << "outside a static ring";
    first.Press({640, 360});
    // The pull is divided by the radius and limited to length 1: 50 pixels give 0.5, and 400 give
    // 1. The angle is 0 for up and grows counterclockwise, so left is 90 and right is -90.
    const std::tuple<Vec2, Vec2, float> pulls[] = {
        {{-50, 0}, {-0.5f, 0}, 90}, {{400, 0}, {1, 0}, -90}, {{0, -100}, {0, -1}, 180}};
    for (const auto& [pull, direction, angle] : pulls) {
        first.DragTo(Vec2(640, 360) + pull);
        EXPECT_EQ(Stick().inputDirection, direction);
        EXPECT_NEAR(Stick().inputAngle, angle, 1e-3f);
        // With these axes the stick's x stays x in the world and its y becomes z.
        EXPECT_LT(glm::distance(Stick().Dir(Engine::Axis::Forward, Engine::Axis::Up), {direction.x, 0, direction.y}),
                  1e-4f);
    }
    // The other finger never took the stick, so lifting it must not end the input.
    second.Release();
    EXPECT_TRUE(Stick().inputStarted);
    first.Release();
    EXPECT_TRUE(Stick().inputEndedThisFrame && !Stick().inputStarted);
}

TEST_F(Fingers, DynamicJoysticksMoveToTheFinger) {
    const struct {
        const char* type;
        float heldX, restX;
        bool shownAtRest;
    } cases[] = {{"Dynamic", 300, 300, false},
                 {"DynamicAndFloating", 450, 450, false},
                 {"DynamicAndStaticWhenNotUsed", 300, 640, true}};
    // The finger lands at x 300 and is dragged to 550. Dynamic leaves the ring at 300. The
    // floating type pulls it along until the finger is on its rim, at 550 - 100 = 450. The last
    // type returns to the centre at 640 on release and stays visible.
    for (const auto& [type, heldX, restX, shownAtRest] : cases) {
        Boot(type);
        // Looked up again in each round, because Boot sets up the scene anew.
        const Engine::GameObject& ring = Testing::Find("Ring");
        first.Tap(Vec2(50, 50));
        EXPECT_EQ(ring.GetTransform().Position().x, 640) << "a press on a button starts none";
        first.Press({300, 200});
        first.DragTo({550, 200});
        EXPECT_EQ(ring.GetTransform().Position().x, heldX) << type;
        first.Release();
        EXPECT_EQ(std::pair(ring.GetTransform().Position().x, ring.ActiveSelf()), std::pair(restX, shownAtRest))
            << type;
    }
}

}  // namespace
}  // namespace Morva::Input
