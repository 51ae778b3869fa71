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
    const bool same = std::abs(glm::dot(rotation, targetRotation)) > SameRotationDot;
    transform.SetRotation(same ? targetRotation
                               : Slerp(rotation, targetRotation, angle / Angle(rotation, targetRotation)));
}

}  // namespace Morva::Core
