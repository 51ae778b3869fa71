/*
 * Turns the player's wishes into the velocity and rotation that the motor asks for. SetInputs only
 * stores directions and requests, apart from crouching down, which takes effect at once; the
 * motor's callbacks act on the rest. Initialize must come first, as it gives the motor its capsule
 * and its controller. Jump requests and their timers are shared between JumpIfDue, which spends
 * them, and AfterUpdate, which expires or renews them.
 */
#include "game/character/character_controller.h"

#include "game/names/layer_c.h"
#include "morva/core/float_math.h"

namespace Game {

using Engine::Normalized;
using Engine::ProjectOnPlane;
using Morva::Core::FloatMath::LerpT;

namespace {

constexpr float JumpUngroundTime = 0.1f;       // seconds
constexpr float SecondsToFastestFall = 12.5f;  // of free fall

}  // namespace

CharacterController::~CharacterController() {
    // Detaches only if the motor still points here, so a controller that has since taken the motor
    // over is left in place.
    if (motor && motor->Controller() == this) motor->SetController(nullptr);
}

void CharacterController::Initialize() {
    SetCapsule(standing);
    motor->SetController(this);
    motor->collidableLayers = Engine::LayerMask::Of({LayerC::Default, LayerC::PlayerObstacle});
}

void CharacterController::SetCapsule(CapsuleDimensions capsule) const {
    // The centre sits at half the height, so the feet stay put when the size changes: 1 m up for a
    // height of 2, 0.5 m for a height of 1.
    motor->SetCapsuleDimensions(capsule.radius, capsule.height, capsule.height * 0.5f);
}

void CharacterController::SetInputs(const CharacterInput& inputs) {
    const Vec3 up = motor->CharacterUp();
    lookInputVector = Normalized(ProjectOnPlane(inputs.cameraRotation * Axis::Forward, up));
    // A camera that looks straight down has its top edge toward where it faces.
    if (lookInputVector == Vec3(0)) lookInputVector = Normalized(ProjectOnPlane(inputs.cameraRotation * Axis::Up, up));

    const Vec3 stick(inputs.moveAxisRight, 0, inputs.moveAxisForward);
    // Only sticks longer than 1 are shortened: the diagonal (1, 1) comes down to length 1, while a
    // half tilt stays 0.5 and walks slowly.
    moveInputVector = Engine::LookRotation(lookInputVector, up) * (stick / std::max(glm::length(stick), 1.0f));

    if (inputs.jumpDown) {
        timeSinceJumpRequested = 0;
        jumpRequested = true;
    }
    if (inputs.crouchDown) {
        shouldBeCrouching = true;
        // The capsule is resized only on the change from standing, not when a crouched character
        // is told to crouch again.
        if (!std::exchange(isCrouching, true)) SetCapsule(crouching);
    } else if (inputs.crouchUp) {
        // Only records the wish. AfterUpdate stands him up once there is room overhead.
        shouldBeCrouching = false;
    }
}

void CharacterController::UpdateRotation(Quat& rotation, float deltaTime) {
    if (Engine::SqrLength(lookInputVector) < 1e-10f || orientationSharpness <= 0) return;
    const Vec3 facing =
        Engine::Slerp(motor->CharacterForward(), lookInputVector, LerpT(deltaTime, orientationSharpness));
    rotation = Engine::LookRotation(Normalized(facing), motor->CharacterUp());
}

void CharacterController::UpdateVelocity(Vec3& velocity, float deltaTime) {
    velocity = motor->Grounding().isStableOnGround ? Walk(velocity, deltaTime) : Fly(velocity, deltaTime);
    JumpIfDue(velocity, deltaTime);
    // With the default gravity and jump speed, vertical speed stays between -375 and 10 m/s.
    velocity.y = std::min(std::max(velocity.y, gravity.y * SecondsToFastestFall), jumpSpeed);
}

Vec3 CharacterController::Walk(Vec3 velocity, float deltaTime) const {
    const Vec3 normal = motor->Grounding().groundNormal;
    // Turns the velocity along the slope but keeps its length, so a change of incline costs no
    // speed.
    const Vec3 alongGround = motor->DirectionTangentToSurface(velocity, normal) * glm::length(velocity);
    const Vec3 inputRight = glm::cross(moveInputVector, motor->CharacterUp());
    // The two cross products tilt the input onto the ground without turning it sideways. Half a
    // stick at a limit of 10 aims for 5 m/s, and no input aims for 0, which is how he stops.
    const Vec3 target = Normalized(glm::cross(normal, inputRight)) * glm::length(moveInputVector) * GroundSpeedLimit();
    return Engine::Lerp(alongGround, target, LerpT(deltaTime, movementSpeedSharpness));
}

Vec3 CharacterController::Fly(Vec3 velocity, float deltaTime) const {
    if (Engine::SqrLength(moveInputVector) > 0) {
        Vec3 target = moveInputVector * maxAirMoveSpeed;
        if (motor->Grounding().foundAnyGround) {
            // Steering must not push up a slope that is too steep to stand on.
            const Vec3 up = motor->CharacterUp();
            // The double cross product is the horizontal part of the slope's normal. For a normal
            // of (0.8, 0.6, 0) it points along x, so only steering along z is left.
            target =
                ProjectOnPlane(target, Normalized(glm::cross(glm::cross(up, motor->Grounding().groundNormal), up)));
        }
        // Leaving out the part along gravity keeps steering from changing the fall. Lacking 10
        // m/s, he gains 1 m/s in 0.02 s at the default acceleration.
        velocity += ProjectOnPlane(target - velocity, gravity) * airAccelerationSpeed * deltaTime;
    }
    // Dividing, rather than subtracting a share, means that drag cannot reverse the velocity
    // however long the step.
    return (velocity + gravity * deltaTime) / (1 + drag * deltaTime);
}

bool CharacterController::IsOnJumpableGround() const {
    return allowJumpingWhenSliding ? motor->Grounding().foundAnyGround : motor->Grounding().isStableOnGround;
}

void CharacterController::JumpIfDue(Vec3& velocity, float deltaTime) {
    timeSinceJumpRequested += deltaTime;
    // Without jumpConsumed, a second press just after take-off would fall within the grace time
    // and jump again in mid-air.
    jumpedThisFrame = jumpRequested && !jumpConsumed &&
                      (IsOnJumpableGround() || timeSinceLastAbleToJump <= jumpPostGroundingGraceTime);
    if (!jumpedThisFrame) return;

    const Engine::GroundingReport ground = motor->Grounding();
    const Vec3 up = motor->CharacterUp();
    const Vec3 direction = ground.foundAnyGround && !ground.isStableOnGround ? ground.groundNormal : up;
    motor->ForceUnground(JumpUngroundTime);
    // Removing the vertical speed first makes jumps equally strong: falling at 5 m/s, he still
    // leaves at 10, not 5.
    velocity += direction * jumpSpeed - Engine::Project(velocity, up);
    jumpRequested = false;
    jumpConsumed = true;
}

void CharacterController::AfterGrounding(float) {
    if (motor->Grounding().isStableOnGround && !motor->LastGrounding().isStableOnGround) isLanded = true;
}

void CharacterController::AfterUpdate(float deltaTime) {
    if (timeSinceJumpRequested > jumpPreGroundingGraceTime) jumpRequested = false;
    if (IsOnJumpableGround()) {
        // On the frame of the jump the grounding can still report the ground just left, so the
        // jump stays consumed until a later update.
        if (!jumpedThisFrame) jumpConsumed = false;
        timeSinceLastAbleToJump = 0;
    } else {
        timeSinceLastAbleToJump += deltaTime;
    }
    if (isCrouching && !shouldBeCrouching) TryToStandUp();
}

void CharacterController::TryToStandUp() {
    // The overlap test uses the motor's current capsule, so it has to grow before the test and
    // shrink back if something is in the way. The wish to stand remains, and the next update tries
    // again.
    SetCapsule(standing);
    isCrouching = motor->CharacterOverlap(motor->TransientPosition(), motor->TransientRotation(), colliderBuffer) > 0;
    if (isCrouching) SetCapsule(crouching);
}

}  // namespace Game
