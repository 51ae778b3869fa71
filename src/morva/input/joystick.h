// An on-screen joystick: a knob in a ring in an area.
#pragma once

#include "engine/ui/rect_transform.h"
#include "morva/ecs/system_base.h"
#include "morva/ecsscene/serialized_component.h"
#include "morva/input/finger.h"

namespace Morva::Input {

enum class JoystickType {
    Static = 0,                       // starts only when the ring itself is pressed
    Dynamic = 1,                      // appears where the finger goes down
    DynamicAndFloating = 2,           // and is dragged along when the finger passes its rim
    DynamicAndStaticWhenNotUsed = 3,  // moves to the finger, and back to its place afterwards
};
ENGINE_ENUM(JoystickType, Static, Dynamic, DynamicAndFloating, DynamicAndStaticWhenNotUsed)

struct JoystickInput {
    bool inputStarted = false;
    bool inputStartedThisFrame = false;
    bool inputEndedThisFrame = false;
    float inputAngle = 0;         // degrees from straight up, positive to the left
    Engine::Vec2 inputDirection;  // at most 1 long
    ENGINE_FIELDS(JoystickInput, inputStarted, inputStartedThisFrame, inputEndedThisFrame, inputAngle, inputDirection)

    /// The deflection as a direction in the world, where up on the screen is `perceivedForward`.
    Engine::Vec3 Dir(Engine::Vec3 perceivedForward, Engine::Vec3 up) const {
        return DirNormalized(perceivedForward, up) * glm::length(inputDirection);
    }
    Engine::Vec3 DirNormalized(Engine::Vec3 perceivedForward, Engine::Vec3 up) const;
};

struct JoyStickComp : Ecs::IComponent {
    Engine::Ref<Engine::RectTransform> knobContainerContainer;  // the area
    Engine::Ref<Engine::RectTransform> knobContainer;           // the ring; half its width is the radius
    Engine::Ref<Engine::RectTransform> knob;
    JoystickInput input;
    JoystickType joystickType = JoystickType::Static;
    bool fingerAssigned = false;
    int assignedFingerId = 0;
    Engine::Vec2 knobContainerRestLocalPosition;
    bool screenSpaceOverlay = false;
    /// The rest position again, measured from the ring's anchors, which holds when the screen changes its size.
    Engine::Vec2 restAnchoredPosition;
    ENGINE_FIELDS(JoyStickComp, knobContainerContainer, knobContainer, knob, input, joystickType, fingerAssigned,
                  assignedFingerId)

    /// Offers it one finger. It follows only the finger that took it. With `mayTake` false a new press is ignored.
    void Step(const Finger& finger, bool mayTake = true);
    bool HidesAtRest() const {
        return joystickType == JoystickType::Dynamic || joystickType == JoystickType::DynamicAndFloating;
    }

private:
    const Engine::Camera* EventCamera() const;
    Engine::Vec2 ToLocal(const Engine::RectTransform& rect, Engine::Vec2 screenPoint) const;
    void TryTake(const Finger& finger);
    void Release(const Finger& finger);
    void Drive(const Finger& finger);
};

struct JoyStickSerialized : EcsScene::SerializedComponent<JoyStickComp> {
    /// False for a canvas that is drawn through the main camera.
    bool screenSpaceOverlay = true;
    ENGINE_DERIVED_FIELDS(JoyStickSerialized, SerializedComponent, screenSpaceOverlay)

    JoyStickComp GetComponent() override;
};

class JoystickSystem : public Ecs::SystemBase {
public:
    /// Of a finger that is not down, and that every joystick accepts: it lets go of those that are still held.
    static constexpr int AlwaysAcceptedFingerId = -128;

    /// Calls `offer` with each finger, or with that one when there is none.
    static void OfferFingers(const std::function<void(const Finger&)>& offer);

    void Update();
    void Update(const Finger& finger);
    JoyStickComp& GetJoystickComp() const { return Q().Singleton<JoyStickComp>().Ref1(); }
};

}  // namespace Morva::Input
