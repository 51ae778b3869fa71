// Scripted fingers, for tutorials and demonstrations.
#pragma once

#include "morva/input/finger_input.h"

namespace Morva::Input {

/// Between Start and End, FingerInput shows this one finger, with id 0, in place of the real ones.
class FakeFinger {
public:
    void Start() const { FingerInput::SetFakeData(state); }
    void End() const { FingerInput::ClearFakeData(); }

    void DownScreen(Engine::Vec2 screenPos) { Store(Finger::Pressed(0, screenPos, false)); }
    void MoveScreen(Engine::Vec2 screenPos, float deltaTime = 0);
    void UpScreen(Engine::Vec2 screenPos);
    void Up() { UpScreen(Current().pos); }

    void DownWorld(Engine::Vec3 point, Finger::CameraRef camera = {}) {
        DownScreen(OrMainCamera(camera).WorldToScreenPoint(point));
    }
    void MoveWorld(Engine::Vec3 point, Finger::CameraRef camera = {}) {
        MoveScreen(OrMainCamera(camera).WorldToScreenPoint(point));
    }
    void UpWorld(Engine::Vec3 point, Finger::CameraRef camera = {}) {
        UpScreen(OrMainCamera(camera).WorldToScreenPoint(point));
    }

private:
    Finger Current() const { return state->GetCurrent(0); }
    void Store(const Finger& finger) { state->SetCurrent(0, finger); }

    std::shared_ptr<FingerInput::State> state = std::make_shared<FingerInput::State>();
};

/// Builds records without storing them. After a move or a release, the id is -1 and `totalDelta` is that one step.
namespace FakeInput {

inline Finger StartWithDownThisFrame(Engine::Vec2 screenPos, bool onUI) { return Finger::Pressed(0, screenPos, onUI); }
void MoveFinger(Finger& finger, Engine::Vec2 screenPos, bool onUI);
void EndWithUpThisFrame(Finger& finger, bool onUI);

}  // namespace FakeInput
}  // namespace Morva::Input
