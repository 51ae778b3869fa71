#include "morva/input/fake_finger.h"

#include "engine/scene/time.h"

namespace Morva::Input {

using Engine::Vec2;

namespace {

/// In a frame after its press: still held, or released.
Finger MovedOn(Finger finger, Vec2 position, bool held, bool onUI) {
    finger.oldPos = std::exchange(finger.pos, position);
    finger.downThisFrame = false;
    finger.down = held;
    finger.upThisFrame = !held;
    finger.onUI = onUI;
    return finger;
}

void StepFake(Finger& finger, Vec2 position, bool held, bool onUI) {
    finger = MovedOn(finger, position, held, onUI);
    finger.duration += Engine::Time::DeltaTime();
    finger.id = -1;
    finger.totalDelta = glm::distance(finger.oldPos, finger.pos);
}

}  // namespace

void FakeFinger::MoveScreen(Vec2 screenPos, float deltaTime) {
    Finger finger = MovedOn(Current(), screenPos, true, false);
    finger.totalDelta += glm::distance(finger.oldPos, finger.pos);
    finger.duration += deltaTime;
    Store(finger);
}

void FakeFinger::UpScreen(Vec2 screenPos) { Store(MovedOn(Current(), screenPos, false, false)); }

void FakeInput::MoveFinger(Finger& finger, Vec2 screenPos, bool onUI) { StepFake(finger, screenPos, true, onUI); }
void FakeInput::EndWithUpThisFrame(Finger& finger, bool onUI) { StepFake(finger, finger.pos, false, onUI); }

}  // namespace Morva::Input
