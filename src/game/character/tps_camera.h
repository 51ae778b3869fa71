// The camera that looks over the player's shoulder, and the target that it follows.
#pragma once

#include "engine/scene/layers.h"
#include "game/character/connection_table.h"
#include "game/vocabulary.h"
#include "morva/tween/easing.h"

namespace Game::Game {

/// One framing.
struct TPSCameraSettings {
    Vec3 offset{2, 2, 0};  // of the pivot from the target, turned by the yaw only
    float distance = 10;   // behind the pivot
    bool disableSmoothing = false;
    /// Cleared by the first placement.
    bool disableSmoothingOnce = false;
    float rotationSharpness = 50;  // per second
    float positionSharpness = 50;
    ENGINE_FIELDS(TPSCameraSettings, offset, distance, disableSmoothing, disableSmoothingOnce, rotationSharpness,
                  positionSharpness)
};

/// What the target writes and the camera reads. The top of the stack is the framing in force.
struct TPSCameraConnection {
    using Settings = std::shared_ptr<TPSCameraSettings>;
    using Easing = Morva::Tween::Easing::EasingFunction;

    void PushSettings(const Settings& newSettings, float transitionDuration, Easing position, Easing rotation);
    /// Throws unless there is a framing to go back to.
    void PopSettings(float transitionDuration, Easing position, Easing rotation);

    Vec3 targetPos;
    std::vector<Settings> settingsStack;
    Timer transitionTimer;
    Easing positionEasing;
    Easing rotationEasing;
    Settings fromSettings;
    Settings toSettings;

private:
    void BeginTransition(Settings from, float duration, Easing position, Easing rotation);
};

struct CameraToken : ConnectionToken<TPSCameraConnection> {};

struct TPSCameraComp : IComponent {
    static constexpr float MaxPitch = 80;  // degrees either way; at 90 the view would flip over

    Ref<CameraToken> token;
    Vec2 rotation;  // pitch and yaw, in degrees
    Engine::LayerMask collisionMask;
    float sphereCastRadius = 0;
    /// When walls leave the framing no room to show the target and the ground before it, the camera takes the other
    /// shoulder, or rises to look down on it, and keeps `targetClearance` metres from the target's axis. Not at 0.
    float targetClearance = 0;
    float targetHeight = 0;  // metres from the target's feet to the top of its axis, its head
    Vec2 halfViewSize;       // of the camera's picture, one metre ahead; set by each placement
    bool disableInput = false;
    Vec2 inputSensitivity;  // degrees for an inch of drag
    int fingerId = 0;
    bool inputStarted = false;
    ENGINE_FIELDS(TPSCameraComp, token, rotation, collisionMask, sphereCastRadius, targetClearance, targetHeight,
                  disableInput, inputSensitivity)
};

struct TPSCameraSerialized : SerializedComponent<TPSCameraComp> {};

struct TPSCameraTargetComp : IComponent {
    Ref<CameraToken> token;
    bool isCrouching = false;  // as last seen
    TPSCameraConnection::Settings standingSettings = std::make_shared<TPSCameraSettings>();
    TPSCameraConnection::Settings crouchingSettings = std::make_shared<TPSCameraSettings>();
    ENGINE_FIELDS(TPSCameraTargetComp, token, standingSettings, crouchingSettings)
};

struct TPSCameraTargetSerialized : SerializedComponent<TPSCameraTargetComp> {};

}  // namespace Game::Game
