// Places the camera: around its target, in front of walls, and between the standing and the crouching framing.
#pragma once

#include "game/character/tps_camera.h"

namespace Game::Game {

class TPSCameraSystem : public SystemBase {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void LateUpdate();

    /// Where the camera goes in this frame under one framing.
    static Pose CalculateRotationAndPosition(const TPSCameraComp& tpsCameraComp, Vec3 targetPos, Pose current,
                                             TPSCameraSettings& settings);

private:
    static constexpr float CrouchBlendDuration = 0.5f;  // seconds

    void Follow(TPSCameraTargetComp& target, bool isCrouching, Vec3 position);
    void Place(const TPSCameraComp& camera, Transform& transform);

    ConnectionTable<TPSCameraConnection> cameraConnectionTable;
};

}  // namespace Game::Game
