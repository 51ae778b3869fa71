#include "game/character/tps_camera_system.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/character/character_controller_system.h"
#include "morva/core/float_math.h"

namespace Game::Game {

using Morva::Core::FloatMath::LerpT;
using Morva::Tween::Easing::Linear;

namespace {

constexpr float RiseStep = 5;          // degrees of pitch from one try to the next, the least that does
constexpr float FocusAhead = 1;        // metres before the target's chest on which a risen camera centres
constexpr float AheadSeen = 2;         // metres before the target that the camera must show
constexpr float WallMargin = 0.3f;     // metres beyond that, without which a wall stands there
constexpr float OpenBall = 0.05f;      // metres; a ray may graze a wall that it runs exactly along
constexpr float ChestHeight = 0.75f;   // of the target's axis, whose top is its head
constexpr float PictureMargin = 0.9f;  // of the view, in which what must be shown lies
constexpr float SkyPitch = -25;        // degrees; looking higher, one sees the sky and not the target

/// As far from `from` toward `to` as the camera's sphere gets.
Vec3 Reach(const TPSCameraComp& camera, Vec3 from, Vec3 to) {
    const Engine::Ray way{from, Engine::Normalized(to - from)};
    const auto hit =
        Engine::Physics::SphereCast(way, camera.sphereCastRadius, glm::distance(from, to), camera.collisionMask);
    return hit ? way.GetPoint(hit->distance) : to;
}

bool InSight(const TPSCameraComp& camera, Vec3 from, Vec3 to, float radius = 0) {
    return !Engine::Physics::SphereCast({from, Engine::Normalized(to - from)}, radius, glm::distance(from, to),
                                        camera.collisionMask, Engine::QueryTriggers::Ignore);
}

struct Framing {
    Vec3 position;
    Vec3 view;
    float clearance = 0;  // from the target's axis
    bool showsTarget = false;
};

/// What a framing must show, and from how far.
class Judge {
public:
    Judge(const TPSCameraComp& camera, Vec3 targetPos)
        : camera(camera),
          targetPos(targetPos),
          head(targetPos + Axis::Up * camera.targetHeight),
          chest(targetPos + Axis::Up * (camera.targetHeight * ChestHeight)) {
        if (camera.targetClearance <= 0) return;
        // Whatever stands before the target, from its feet to its head, unless a wall does, or nearly does.
        const Vec3 forward = Engine::Euler(0, camera.rotation.y, 0) * Axis::Forward;
        for (const float height : {0.2f, 0.6f, 1.0f}) {
            const Vec3 point = targetPos + forward * AheadSeen + Axis::Up * (camera.targetHeight * height);
            if (InSight(camera, chest, point + forward * WallMargin, OpenBall)) ahead.push_back(point);
        }
    }

    Vec3 Chest() const { return chest; }

    /// Far enough from the target's axis, in sight of its head or chest, with its head in the picture, and some of
    /// what stands before it too; or only far enough, when the view is turned up to the sky.
    Framing operator()(Vec3 position, Vec3 view) const {
        Framing framing{position, view};
        if (camera.targetClearance <= 0) return framing;
        const float along = std::clamp(position.y - targetPos.y, 0.0f, camera.targetHeight);
        framing.clearance = glm::distance(position, targetPos + Axis::Up * along);
        const Quat toView = Engine::Inverse(Engine::LookRotation(view));
        const auto inPicture = [&](Vec3 point) {
            const Vec3 local = toView * (point - position);
            return local.z > 0 && std::abs(local.x) <= local.z * camera.halfViewSize.x * PictureMargin &&
                   std::abs(local.y) <= local.z * camera.halfViewSize.y * PictureMargin;
        };
        const auto shown = [&](Vec3 point) { return inPicture(point) && InSight(camera, position, point); };
        // A post that hides the head or the chest for a moment is no reason to move.
        const bool framed = inPicture(head) && (InSight(camera, position, head) || InSight(camera, position, chest)) &&
                            (ahead.empty() || std::ranges::any_of(ahead, shown));
        framing.showsTarget = framing.clearance >= camera.targetClearance && (camera.rotation.x < SkyPitch || framed);
        return framing;
    }

private:
    const TPSCameraComp& camera;
    Vec3 targetPos, head, chest;
    std::vector<Vec3> ahead;
};

/// Over a shoulder, from behind the pivot.
Framing OverShoulder(const TPSCameraComp& camera, const Judge& judge, Vec3 targetPos, Vec3 offset, float distance) {
    const Vec2 angles = camera.rotation;
    const Vec3 view = Engine::Euler(angles.x, angles.y, 0) * Axis::Forward;
    const Vec3 pivot = targetPos + Engine::Euler(0, angles.y, 0) * offset;
    const Vec3 behindPivot = Reach(camera, pivot, pivot - view * distance);
    // The pivot itself may lie beyond a wall that the target stands beside.
    return judge(Reach(camera, {targetPos.x, behindPivot.y, targetPos.z}, behindPivot), view);
}

/// The framing asked for, unless walls leave it no room to show the target and what lies before it. Then the same
/// over the other shoulder, then over the head; then, looking down on the ground just before the target, ever
/// higher. The first of them that shows it all, or else the one farthest from the target.
Framing FrameWithRoom(const TPSCameraComp& camera, Vec3 targetPos, const TPSCameraSettings& settings) {
    const Judge judge(camera, targetPos);
    Framing best = OverShoulder(camera, judge, targetPos, settings.offset, settings.distance);
    if (best.showsTarget || camera.targetClearance <= 0) return best;
    const auto better = [&](const Framing& framing) {
        if (framing.showsTarget || framing.clearance > best.clearance) best = framing;
        return framing.showsTarget;
    };
    for (const float side : {-1.0f, 0.0f}) {
        const Vec3 offset(settings.offset.x * side, settings.offset.y, settings.offset.z);
        if (better(OverShoulder(camera, judge, targetPos, offset, settings.distance))) return best;
    }

    const float yaw = camera.rotation.y;
    const Vec3 focus =
        Reach(camera, judge.Chest(), judge.Chest() + Engine::Euler(0, yaw, 0) * Axis::Forward * FocusAhead);
    for (float pitch = camera.rotation.x + RiseStep; pitch <= TPSCameraComp::MaxPitch; pitch += RiseStep) {
        const Vec3 view = Engine::Euler(pitch, yaw, 0) * Axis::Forward;
        if (better(judge(Reach(camera, focus, focus - view * settings.distance), view))) return best;
    }
    return best;
}

}  // namespace

void TPSCameraSystem::LateUpdate() {
    Q().For<TPSCameraTargetComp, CharacterControllerComp, TransformComp>(
        [this](TPSCameraTargetComp& target, CharacterControllerComp& character, TransformComp& placed) {
            Follow(target, character.controller->isCrouching, placed.transform->Position());
        });
    Q().For<TPSCameraComp, TransformComp>([this](TPSCameraComp& camera, TransformComp& placed) {
        if (const Ref<Engine::Camera> lens = placed.transform->GetGameObject().GetComponent<Engine::Camera>()) {
            camera.halfViewSize = lens->HalfViewSize();
        }
        Place(camera, *placed.transform);
    });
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
    const Framing framing = FrameWithRoom(tpsCameraComp, targetPos, settings);
    const Quat rotation = Engine::LookRotation(framing.view);
    const Vec3 position = framing.position;

    if (std::exchange(settings.disableSmoothingOnce, false) || settings.disableSmoothing) return {position, rotation};
    return {Engine::Lerp(current.position, position, LerpT(Time::DeltaTime(), settings.positionSharpness)),
            Engine::Slerp(current.rotation, rotation, LerpT(Time::DeltaTime(), settings.rotationSharpness))};
}

}  // namespace Game::Game
