// The limited joints that hold a ragdoll together.
#pragma once

#include "engine/physics/rigidbody.h"

namespace Engine {

/// Ties the body on its object to another, and keeps the two from colliding. Limits are in degrees, and count from the
/// pose that the two were authored in, wherever an animation has taken them since. It lets go when either body goes.
class Joint : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    /// By default the nearest body above its object; without one, it is tied to the world.
    Ref<Rigidbody> connectedBody;
    /// The pivot, in its object's space.
    Vec3 anchor;
    /// In its object's space.
    Vec3 axis = Axis::Up;

    ENGINE_FIELDS(Joint, connectedBody, anchor, axis)

    /// Its object's authored rotation, as seen from the connected body.
    Quat BindRotation() const { return bindRotation.value(); }

    void OnAfterDeserialize() { Bind(); }
    void Awake() override;

protected:
    Joint() = default;

private:
    void Bind();

    std::optional<Quat> bindRotation;
};

/// A shoulder, hip or neck. `axis` runs along the limb.
class SwingTwistJoint final : public Joint {
public:
    float swingLimit = 45;  // of the axis, to any side
    float twistLimit = 20;  // about the axis, either way

    ENGINE_DERIVED_FIELDS(SwingTwistJoint, Joint, swingLimit, twistLimit)
};

/// An elbow or knee. It turns about `axis` alone, with the sign of AngleAxis.
class HingeJoint final : public Joint {
public:
    HingeJoint() { axis = Axis::Right; }

    float minAngle = -90;
    float maxAngle = 90;

    ENGINE_DERIVED_FIELDS(HingeJoint, Joint, minAngle, maxAngle)
};

}  // namespace Engine
