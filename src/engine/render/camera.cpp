/*
 * Converts between world, viewport and screen points and builds the matrix and planes for a
 * perspective view. HalfViewSize is the shared base: it gives the half extents at depth 1, and the
 * other methods scale them by a depth, so all of them agree on the same view. Enabling and
 * disabling a camera keeps the scene's list in order, and Main searches that list from the front.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/input/screen.h"
#include "engine/render/render_scene.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = RenderScene::Current().cameras;
    const auto found = std::ranges::find_if(cameras, &Camera::isMain);
    return found == cameras.end() ? nullptr : *found;
}

Vec2 Camera::HalfViewSize() const {
    const Vec2 screen = Screen::Size();
    const float aspect = screen.x / screen.y;
    const float tangent = std::tan(fieldOfView * Deg2Rad / 2);
    // Held sideways, the long side would be as wide as the vertical angle makes it.
    if (uprightKeepsWidth && aspect < 1) return Vec2(1, 1 / aspect) * tangent / aspect;
    return Vec2(aspect, 1) * tangent;
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec3 local((screenPoint / Vec2(Screen::Size()) * 2.0f - 1.0f) * HalfViewSize(), 1);
    const Vec3 ahead = GetTransform().Rotation() * local;
    // `ahead` has depth 1 along the forward axis, so it is scaled to the near plane before it is
    // normalized.
    return {GetTransform().Position() + ahead * nearClipPlane, glm::normalize(ahead)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    // A point in the camera's own plane has no projection; callers still need finite numbers.
    if (std::abs(local.z) < 1e-7f) return {};
    // The view is HalfViewSize() * z at depth z. With half sizes of 1, the local point (1, 0, 2)
    // lands at 1 / 2 * 0.5 + 0.5 = 0.75 across.
    return {Vec2(local) / (HalfViewSize() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    const Vec3 local = Vec3((Vec2(viewportPoint) * 2.0f - 1.0f) * HalfViewSize(), 1) * viewportPoint.z;
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    return ViewportToWorldPoint(screenPoint / Vec3(Screen::Size(), 1));
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    const Vec3 eye = GetTransform().Position();
    const Quat rotation = GetTransform().Rotation();
    const Vec2 half = HalfViewSize();
    const auto plane = [&](Vec3 normal, float ahead = 0) {
        return Plane::Through(eye + rotation * Vec3(0, 0, ahead), rotation * normal);
    };
    // The four side planes pass through the eye. The left one keeps x >= -half.x * z, hence the
    // normal (1, 0, half.x); near and far are moved ahead along the axis.
    return {plane({1, 0, half.x}),  plane({-1, 0, half.x}),          plane({0, 1, half.y}),
            plane({0, -1, half.y}), plane({0, 0, 1}, nearClipPlane), plane({0, 0, -1}, farClipPlane)};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfViewSize() * nearClipPlane;
    const Quat toView = Inverse(GetTransform().Rotation());
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane) *
           Trs(toView * -GetTransform().Position(), toView, Vec3(1));
}

void Camera::OnEnable() { RenderScene::Current().cameras.push_back(this); }

// The list holds bare pointers, so a disabled camera has to leave it.
void Camera::OnDisable() { std::erase(RenderScene::Current().cameras, this); }

}  // namespace Engine
