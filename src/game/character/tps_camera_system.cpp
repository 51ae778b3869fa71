#include "game/character/tps_camera_system.h"

#include "engine/physics/physics.h"
#include "game/character/character_controller_system.h"
#include "morva/core/float_math.h"

namespace Game::Game {

using Morva::Core::FloatMath::LerpT;
using Morva::Tween::Easing::Linear;

namespace {

/// As far from `from` toward `to` as the camera's sphere gets.
Vec3 Reach(const TPSCameraComp& camera, Vec3 from, Vec3 to) {
    const Engine::Ray way{from, Engine::Normalized(to - from)};
    const auto hit =
        Engine::Physics::SphereCast(way, camera.sphereCastRadius, glm::distance(from, to), camera.collisionMask);
    return hit ? way.GetPoint(hit->distance) : to;
}

}  // namespace

void TPSCameraSystem::LateUpdate() {
    Q().For<TPSCameraTargetComp, CharacterControllerComp, TransformComp>(
        [this](TPSCameraTargetComp& target, CharacterControllerComp& character, TransformComp& placed) {
            Follow(target, character.controller->isCrouching, placed.transform->Position());
        });
    Q().For<TPSCameraComp, TransformComp>(
        [this](TPSCameraComp& camera, TransformComp& placed) { Place(camera, *placed.transform); });
}

void TPSCameraSystem::Follow(TPSCameraTargetComp& target, bool isCrouching, Vec3 position) {
    TPSCameraConnection& connection = cameraConnectionTable.GetData(*target.token);
    connection.targetPos = position;
    if (connection.settingsStack.empty()) connection.PushSettings(target.standingSettings, 0, Linear, Linear);

    if (std::exchange(target.isCrouching, isCrouching) == isCrouching) return;
    if (isCrouching) {
        connection.PushSettings(target.crouchingSettings, CrouchBlendDuration, Linear, Linear);
    } else {
        connection.PopSettings(CrouchBlendDuration, Linear, Linear);
    }
}

void TPSCameraSystem::Place(const TPSCameraComp& camera, Transform& transform) {
    TPSCameraConnection& connection = cameraConnectionTable.GetData(*camera.token);
    if (connection.settingsStack.empty()) throw std::logic_error("No target has the camera's token");
    const auto poseUnder = [&](TPSCameraSettings& settings) {
        return CalculateRotationAndPosition(camera, connection.targetPos, {transform.Position(), transform.Rotation()},
                                            settings);
    };

    Pose pose = poseUnder(*connection.settingsStack.back());
    if (!connection.transitionTimer.Done()) {
        const Pose from = poseUnder(*connection.fromSettings);
        connection.transitionTimer.Update(Time::DeltaTime());
        const float t = connection.transitionTimer.NormalizedTime();
        pose = {Engine::Lerp(from.position, pose.position, connection.positionEasing(t)),
                Engine::Slerp(from.rotation, pose.rotation, connection.rotationEasing(t))};
    }
    transform.SetPositionAndRotation(pose.position, pose.rotation);
}

TPSCameraSystem::Pose TPSCameraSystem::CalculateRotationAndPosition(const TPSCameraComp& tpsCameraComp, Vec3 targetPos,
                                                                    Pose current, TPSCameraSettings& settings) {
    const Vec2 angles = tpsCameraComp.rotation;
    const Vec3 view = Engine::Euler(angles.x, angles.y, 0) * Axis::Forward;
    const Vec3 pivot = targetPos + Engine::Euler(0, angles.y, 0) * settings.offset;
    const Vec3 behindPivot = Reach(tpsCameraComp, pivot, pivot - view * settings.distance);
    // The pivot itself may lie beyond a wall that the target stands beside.
    const Vec3 position = Reach(tpsCameraComp, {targetPos.x, behindPivot.y, targetPos.z}, behindPivot);
    const Quat rotation = Engine::LookRotation(view);

    if (std::exchange(settings.disableSmoothingOnce, false) || settings.disableSmoothing) return {position, rotation};
    return {Engine::Lerp(current.position, position, LerpT(Time::DeltaTime(), settings.positionSharpness)),
            Engine::Slerp(current.rotation, rotation, LerpT(Time::DeltaTime(), settings.rotationSharpness))};
}

}  // namespace Game::Game
