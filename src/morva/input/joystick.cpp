#include "morva/input/joystick.h"

#include "morva/input/finger_input.h"

namespace Morva::Input {

using namespace Engine;

Vec3 JoystickInput::DirNormalized(Vec3 perceivedForward, Vec3 up) const {
    return inputDirection == Vec2(0) ? Vec3(0) : Normalized(AngleAxis(-inputAngle, up) * perceivedForward);
}

void JoyStickComp::Step(const Finger& finger, bool mayTake) {
    if (fingerAssigned && finger.id != assignedFingerId && finger.id != JoystickSystem::AlwaysAcceptedFingerId) return;
    input.inputStartedThisFrame = false;
    input.inputEndedThisFrame = false;
    if (mayTake && finger.DownThisFrameNoUI()) TryTake(finger);
    if (input.inputStarted) finger.down ? Drive(finger) : Release(finger);
}

const Camera* JoyStickComp::EventCamera() const { return screenSpaceOverlay ? nullptr : Camera::Main().Get(); }

Vec2 JoyStickComp::ToLocal(const RectTransform& rect, Vec2 screenPoint) const {
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, EventCamera()).value_or(Vec2(0));
}

void JoyStickComp::TryTake(const Finger& finger) {
    if (joystickType != JoystickType::Static) {
        knobContainer->SetLocalPosition({ToLocal(*knobContainerContainer, finger.pos), 0});
        knobContainer->GetGameObject().SetActive(true);
    } else if (!RectangleContainsScreenPoint(*knobContainer, finger.pos, EventCamera())) {
        return;
    }
    fingerAssigned = true;
    assignedFingerId = finger.id;
    input.inputStarted = true;
    input.inputStartedThisFrame = true;
}

void JoyStickComp::Release(const Finger& finger) {
    input = {.inputEndedThisFrame = finger.upThisFrame};
    fingerAssigned = false;
    knob->SetAnchoredPosition({});
    if (joystickType == JoystickType::DynamicAndStaticWhenNotUsed)
        knobContainer->SetAnchoredPosition(restAnchoredPosition);
    if (HidesAtRest()) knobContainer->GetGameObject().SetActive(false);
}

void JoyStickComp::Drive(const Finger& finger) {
    const float radius = knobContainer->SizeDelta().x / 2;
    const Vec2 pull = ToLocal(*knobContainer, finger.pos);
    const Vec2 direction = Normalized(pull);
    const float reach = std::min(glm::length(pull), radius);
    if (joystickType == JoystickType::DynamicAndFloating) {
        knobContainer->SetLocalPosition(knobContainer->LocalPosition() +
                                        Vec3(direction * (glm::length(pull) - reach), 0));
    }
    knob->SetAnchoredPosition(direction * reach);
    input.inputDirection = radius > 0 ? direction * reach / radius : Vec2(0);
    input.inputAngle = Angle(Vec3(input.inputDirection, 0), Axis::Up) * (input.inputDirection.x > 0 ? -1.0f : 1.0f);
}

JoyStickComp JoyStickSerialized::GetComponent() {
    component.screenSpaceOverlay = screenSpaceOverlay;
    if (component.HidesAtRest()) component.knobContainer->GetGameObject().SetActive(false);
    component.knobContainerRestLocalPosition = component.knobContainer->LocalPosition();
    component.restAnchoredPosition = component.knobContainer->AnchoredPosition();
    return component;
}

void JoystickSystem::OfferFingers(const std::function<void(const Finger&)>& offer) {
    if (FingerInput::Count() == 0) offer(Finger::Default(AlwaysAcceptedFingerId));
    for (int idx = 0; idx < FingerInput::Count(); ++idx) offer(FingerInput::GetByIdx(idx));
}

void JoystickSystem::Update() {
    OfferFingers([this](const Finger& finger) { Update(finger); });
}

void JoystickSystem::Update(const Finger& finger) {
    Q().For<JoyStickComp>([&finger](JoyStickComp& joystick) { joystick.Step(finger); });
}

}  // namespace Morva::Input
