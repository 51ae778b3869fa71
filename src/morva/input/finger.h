// One pointer's state in one frame.
#pragma once

#include "engine/render/camera.h"

namespace Morva::Input {

/// The field list is also a finger's form in replay files. Where a camera is taken, none stands for the main one.
struct Finger {
    // Pixels from the bottom left.
    Engine::Vec2 pos;
    Engine::Vec2 oldPos;
    Engine::Vec2 startPos;
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool down = false;  // no longer in the frame of its release
    bool onUI = false;
    bool inputStartedOnUI = false;
    float duration = 0;    // scaled seconds since the press
    int id = 0;            // 0 for the mouse
    float totalDelta = 0;  // the length of its path, in pixels
    ENGINE_FIELDS(Finger, pos, oldPos, startPos, downThisFrame, upThisFrame, down, onUI, inputStartedOnUI, duration, id,
                  totalDelta)

    using CameraRef = Engine::Ref<Engine::Camera>;

    static Finger Default(int id) { return {.id = id}; }
    static Finger UnDefined() { return Default(-1); }
    /// In the frame of its press.
    static Finger Pressed(int id, Engine::Vec2 position, bool onUI);

    bool DownThisFrameNoUI() const { return downThisFrame && !onUI; }
    bool DownNoUI() const { return down && !inputStartedOnUI; }

    static float DPI();
    Engine::Vec2 DeltaInch() const { return (pos - oldPos) / DPI(); }
    Engine::Vec2 DeltaFromStartInch() const { return (pos - startPos) / DPI(); }
    float TotalDeltaInch() const { return totalDelta / DPI(); }

    Engine::Ray Ray(CameraRef camera = {}) const;

    /// Where the line of sight meets the plane, also behind the camera.
    static Engine::Vec3 HitPlane(Engine::Vec2 screenPos, const Engine::Plane& plane, CameraRef camera = {});
    static Engine::Vec3 HitX(Engine::Vec2 screenPos, float x, CameraRef camera = {}) {
        return HitPlane(screenPos, {Engine::Axis::Right, -x}, camera);
    }
    static Engine::Vec3 HitY(Engine::Vec2 screenPos, float y, CameraRef camera = {}) {
        return HitPlane(screenPos, {Engine::Axis::Up, -y}, camera);
    }
    static Engine::Vec3 HitZ(Engine::Vec2 screenPos, float z, CameraRef camera = {}) {
        return HitPlane(screenPos, {Engine::Axis::Forward, -z}, camera);
    }

    Engine::Vec3 HitPlane(const Engine::Plane& plane, CameraRef camera = {}) const {
        return HitPlane(pos, plane, camera);
    }
    Engine::Vec3 HitX(float x, CameraRef camera = {}) const { return HitX(pos, x, camera); }
    Engine::Vec3 HitY(float y, CameraRef camera = {}) const { return HitY(pos, y, camera); }
    Engine::Vec3 HitZ(float z, CameraRef camera = {}) const { return HitZ(pos, z, camera); }
};

inline Engine::Camera& OrMainCamera(Finger::CameraRef camera) { return camera ? *camera : *Engine::Camera::Main(); }

}  // namespace Morva::Input
