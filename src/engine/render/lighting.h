// The light, sky and fog of a scene, and its lamps.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// The defaults are a clear morning; they also serve a scene that has no Lighting.
struct Atmosphere {
    Vec3 ToSun() const { return Euler(-sunElevation, sunAzimuth, 0) * Axis::Forward; }

    float sunElevation = 42;  // degrees above the horizon
    float sunAzimuth = 125;   // where it stands: degrees from +Z toward +X
    Color sunColor{1, 0.93f, 0.8f};
    float sunIntensity = 1;
    float sunGlow = 1;
    float shadowDistance = 38;  // metres ahead of the camera; 0 for no shadows

    Color skyLight{0.58f, 0.65f, 0.78f};
    Color groundLight{0.5f, 0.47f, 0.45f};

    Color zenithColor{0.27f, 0.53f, 0.87f};
    Color horizonColor{0.78f, 0.86f, 0.92f};
    float stars = 0;
    float fogStart = 25;  // metres
    float fogEnd = 190;

    ENGINE_FIELDS(Atmosphere, sunElevation, sunAzimuth, sunColor, sunIntensity, sunGlow, shadowDistance, skyLight,
                  groundLight, zenithColor, horizonColor, stars, fogStart, fogEnd)
};

/// Of several, the one enabled last counts.
class Lighting : public Behaviour, public Atmosphere {
public:
    static constexpr int UpdateOrder = EngineOrder;

    void OnEnable() override;
    void OnDisable() override;
};

/// Casts no shadows.
class PointLight : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    void OnEnable() override;
    void OnDisable() override;

    Color color;
    float intensity = 1;
    float range = 12;  // metres

    ENGINE_FIELDS(PointLight, color, intensity, range)
};

}  // namespace Engine
