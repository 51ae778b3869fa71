// A perspective view of the scene, along its object's forward axis.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of both is the distance in
/// metres along the forward axis. The scale of the object plays no part.
class Camera : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    /// The one that is drawn: of the enabled cameras with `isMain`, the first to be enabled. Empty when there is none.
    static Ref<Camera> Main();

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    /// For a point behind the camera z is negative, and x and y are mirrored through the centre.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    /// Left, right, bottom, top, near, far; they face inwards.
    std::array<Plane, 6> FrustumPlanes() const;

    /// Half the width and height of the view, one metre ahead.
    Vec2 HalfViewSize() const;
    /// From the world to OpenGL's clip space.
    Mat4 ViewProjection() const;

    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60;  // vertical, in degrees
    /// On a screen held upright, the view is as wide as on the same screen held sideways, and taller to match;
    /// otherwise `fieldOfView` holds whichever way the screen is held, and an upright one sees less to each side.
    bool uprightKeepsWidth = false;
    float nearClipPlane = 0.15f;
    float farClipPlane = 400;
    bool isMain = true;

    ENGINE_FIELDS(Camera, fieldOfView, uprightKeepsWidth, nearClipPlane, farClipPlane, isMain)
};

}  // namespace Engine
