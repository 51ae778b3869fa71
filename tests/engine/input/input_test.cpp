/*
 * Checks how queued device events become the input that the game reads frame by frame. Events are
 * put into the queue at any time, and BeginFrame takes in as many as one frame can show; the
 * static Input functions then answer for that frame. What would hide an earlier press or release
 * waits for a later frame.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/input/input_queue.h"

namespace Engine {
namespace {

class InputFrames : public testing::Test {
protected:
    // Begins a frame and writes each touch as finger, phase and x, in the order in which the game
    // sees them.
    std::string NextTouches() {
        queue.BeginFrame();
        std::string text;
        for (const Touch& touch : Input::Touches())
            text += fmt::format("{} {} {};", touch.fingerId, ToString(touch.phase), touch.position.x);
        return text;
    }

    std::string NextMouse() {
        queue.BeginFrame();
        return fmt::format("{}{}{}{}", Input::GetMouseButtonDown(0) ? "down " : "",
                           Input::GetMouseButton(0) ? "held " : "", Input::GetMouseButtonUp(0) ? "up " : "",
                           Input::MousePosition().x);
    }

    InputQueue queue;
};

TEST_F(InputFrames, TouchesGoThroughTheirPhasesSideBySide) {
    queue.TouchDown(3, {10, 0});
    EXPECT_EQ(NextTouches(), "3 Began 10;");
    queue.TouchMove(3, {12, 0});
    queue.TouchMove(3, {15, 0});
    queue.TouchDown(0, {50, 0});
    queue.TouchMove(9, {1, 0});  // never went down
    EXPECT_EQ(NextTouches(), "3 Moved 15;0 Began 50;");
    // The argument is an index and not a finger, so this is finger 3. Its two moves in one frame
    // add up: 15 - 10 = 5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 0));
    queue.TouchUp(3, {16, 0});
    EXPECT_EQ(NextTouches(), "3 Ended 16;0 Stationary 50;");
    queue.TouchCancel(0);
    EXPECT_EQ(NextTouches(), "0 Canceled 50;");
    EXPECT_EQ(NextTouches(), "");
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputFrames, TapsWithinOneFrameAreAllSeenAndHoldNoOtherFingerUp) {
    for (const float x : {1, 2}) {
        queue.TouchDown(0, {x, 0});
        queue.TouchUp(0, {x, 0});
    }
    queue.TouchDown(1, {9, 0});
    // The second tap of finger 0 waits until the first has been seen to begin and end, while
    // finger 1 goes on. Finger 0 then returns as a new touch, behind finger 1.
    for (const char* expected : {"0 Began 1;1 Began 9;", "0 Ended 1;1 Stationary 9;", "1 Stationary 9;0 Began 2;",
                                 "1 Stationary 9;0 Ended 2;"})
        EXPECT_EQ(NextTouches(), expected);
}

TEST_F(InputFrames, ClicksWithinOneFrameAreAllSeenWhereTheyHappened) {
    queue.MouseMove({1, 0});
    queue.MouseDown();
    queue.MouseUp();
    queue.MouseDown();
    queue.MouseMove({2, 0});
    queue.MouseUp();
    // The first click fits into one frame. The second press must be seen at 1, so the move to 2
    // and the release wait for the frame after it.
    for (const char* expected : {"down up 1", "down held 1", "up 2", "2"}) EXPECT_EQ(NextMouse(), expected);
}

TEST_F(InputFrames, KeysTextAndWheelLastOneFrame) {
    queue.KeyDown(KeyCode::C);
    queue.KeyUp(KeyCode::C);
    queue.Text("c");
    queue.Text("é");
    queue.MouseWheel({0, 1});
    queue.MouseWheel({0, 2});
    queue.BeginFrame();
    // Only C was pressed, so this also pins its number. A press and release in one frame still
    // reports the press, though the key is no longer held.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode{99}));
    EXPECT_FALSE(Input::GetKey(KeyCode::C));
    EXPECT_EQ(Input::TypedText(), "cé");
    EXPECT_EQ(Input::MouseWheel(), Vec2(0, 3));
    queue.BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::C));
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::MouseWheel(), Vec2());
}

TEST_F(InputFrames, AxesCombineLettersAndArrows) {
    using enum KeyCode;
    const struct {
        std::vector<KeyCode> held;
        Vec2 axes;
    } cases[] = {
        {{W, D}, {1, 1}}, {{LeftArrow, DownArrow}, {-1, -1}}, {{W, UpArrow}, {0, 1}}, {{A, RightArrow, S}, {0, -1}}};
    for (const auto& [held, axes] : cases) {
        for (const KeyCode key : held) queue.KeyDown(key);
        queue.BeginFrame();
        EXPECT_EQ(Vec2(Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")), axes);
        // The release shows only in the next frame, so one is begun here to keep keys from
        // reaching the next case.
        queue.ReleaseAll();
        queue.BeginFrame();
    }
    EXPECT_THROW(Input::GetAxisRaw("Sideways"), std::invalid_argument);
}

TEST_F(InputFrames, ReleaseAllAlsoLiftsWhatIsStillQueued) {
    queue.TouchDown(0, {1, 0});
    queue.MouseDown();
    queue.BeginFrame();
    queue.TouchDown(1, {2, 0});
    queue.ReleaseAll();
    // Finger 1 was still queued, so it is first seen to begin and is cancelled a frame later. No
    // touch ends without having begun.
    EXPECT_EQ(NextTouches(), "0 Canceled 1;1 Began 2;");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(NextTouches(), "1 Canceled 2;");
}

TEST_F(InputFrames, TheDeviceUsedLastIsReadButAPressIsNeverInterrupted) {
    const auto nextUsesTouch = [&] {
        queue.BeginFrame();
        return Input::TouchSupported();
    };
    queue.TouchDown(0, {});
    EXPECT_TRUE(nextUsesTouch());
    queue.TouchUp(0, {});
    queue.MouseMove({5, 5});
    // The mouse has moved, but the touch is only now ending, so touch stays in use for this frame.
    // The mouse button then switches over, and a new finger cannot take over while that button is
    // held.
    EXPECT_TRUE(nextUsesTouch());
    queue.MouseDown();
    EXPECT_FALSE(nextUsesTouch());
    queue.TouchDown(0, {});
    EXPECT_FALSE(nextUsesTouch());
}

TEST_F(InputFrames, BlockingHidesInputFromTheGameOnly) {
    queue.SetBlocked(true);
    queue.TouchDown(0, {1, 0});
    queue.KeyDown(KeyCode::W);
    EXPECT_EQ(NextTouches(), "");
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
    // The queue itself still knows the touch; only the game's view is empty.
    EXPECT_EQ(queue.Devices().touches.size(), 1u);
    queue.SetBlocked(false);
    // No new frame has begun: blocking hides the held key without dropping it.
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
}

}  // namespace
}  // namespace Engine
