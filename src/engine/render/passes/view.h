// What every pass of one frame needs to know of the camera and the scene's light.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/lighting.h"

namespace Engine {

/// Light is summed in linear values. The square stands in for the sRGB curve, and the shaders end with a root.
inline Vec3 Linear(Color color) { return Vec3(color.ToVec4() * color.ToVec4()); }

struct View {
    View() = default;
    View(const Camera& camera, const Atmosphere& atmosphere)
        : eye(camera.GetTransform().Position()),
          rotation(camera.GetTransform().Rotation()),
          halfSize(camera.HalfViewSize()),
          viewProjection(camera.ViewProjection()),
          planes(camera.FrustumPlanes()),
          atmosphere(atmosphere) {}

    /// The fog grows from 0 to 1 as distance * x + y does.
    Vec2 FogRamp() const {
        return Vec2(1, -atmosphere.fogStart) / std::max(atmosphere.fogEnd - atmosphere.fogStart, 0.01f);
    }

    Vec3 eye;
    Quat rotation;
    Vec2 halfSize{1};
    Mat4 viewProjection;
    std::array<Plane, 6> planes;
    Atmosphere atmosphere;
};

}  // namespace Engine
