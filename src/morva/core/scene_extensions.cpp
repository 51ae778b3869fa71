/*
 * Implements the viewport test, the checked cast to a RectTransform and the limited turn towards a
 * rotation.
 */
#include "morva/core/scene_extensions.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace Morva::Core {

using namespace Engine;

bool MorCanSeePoint(const Camera& camera, Vec3 worldPos) {
    const Vec3 point = camera.WorldToViewportPoint(worldPos);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z >= 0;
}

RectTransform& MorRectTransform(const GameObject& go) {
    if (auto* rect = dynamic_cast<RectTransform*>(&go.GetTransform())) return *rect;
    throw std::logic_error("\"" + go.GetName() + "\" has no RectTransform");
}

void MorRotateTowards(Transform& transform, Quat targetRotation, float angle) {
    constexpr float SameRotationDot = 0.999999f;
    const Quat rotation = transform.Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product above 1, where acos gives NaN.
    const float dot = std::min(std::abs(glm::dot(rotation, targetRotation)), 1.0f);
    const float between = dot > SameRotationDot ? 0 : 2 * std::acos(dot) * Rad2Deg;
    // At 90 degrees apart, an angle of 30 covers a third of the way. The cap at 1 prevents
    // overshooting, while a negative share passes through the unclamped slerp and turns away.
    // Nearly equal rotations snap to the target, which avoids dividing by 0.
    transform.SetRotation(between == 0 ? targetRotation
                                       : SlerpUnclamped(rotation, targetRotation, std::min(1.0f, angle / between)));
}

}  // namespace Morva::Core
