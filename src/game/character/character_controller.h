// Decides how the player's character moves, turns, jumps and crouches. The engine's motor carries it out.
#pragma once

#include "engine/physics/character_motor.h"
#include "game/vocabulary.h"

namespace Game {

/// One frame of the player's wishes.
struct CharacterInput {
    float moveAxisForward = 0;  // -1..1
    float moveAxisRight = 0;
    Quat cameraRotation;
    bool jumpDown = false;
    bool crouchDown = false;
    bool crouchUp = false;
};

struct CapsuleDimensions {
    float radius = 0;
    float height = 0;
    ENGINE_FIELDS(CapsuleDimensions, radius, height)
};

/// Speeds are in metres a second, and a sharpness is per second.
class CharacterController final : public Engine::ICharacterController {
public:
    Ref<Engine::CharacterMotor> motor;
    float maxMovementSpeed = 10;
    float crouchedMaxMovementSpeed = 5;
    float movementSpeedSharpness = 15;
    float orientationSharpness = 10;
    float maxAirMoveSpeed = 10;
    float airAccelerationSpeed = 5;
    float drag = 0.1f;
    bool allowJumpingWhenSliding = false;
    float jumpSpeed = 10;
    float jumpPreGroundingGraceTime = 0.25f;   // seconds that a jump waits for the ground
    float jumpPostGroundingGraceTime = 0.25f;  // seconds after leaving it in which a jump still works
    CapsuleDimensions standing{0.5f, 2};
    CapsuleDimensions crouching{0.5f, 1};
    Vec3 gravity{0, -30, 0};
    ENGINE_FIELDS(CharacterController, motor, maxMovementSpeed, crouchedMaxMovementSpeed, movementSpeedSharpness,
                  orientationSharpness, maxAirMoveSpeed, airAccelerationSpeed, drag, allowJumpingWhenSliding, jumpSpeed,
                  jumpPreGroundingGraceTime, jumpPostGroundingGraceTime, standing, crouching, gravity)

    bool isCrouching = false;
    /// Set on landing; whoever looks at it clears it.
    bool isLanded = false;

    ~CharacterController();

    /// Takes charge of the motor.
    void Initialize();
    void SetInputs(const CharacterInput& inputs);
    float GroundSpeedLimit() const { return isCrouching ? crouchedMaxMovementSpeed : maxMovementSpeed; }

    void UpdateRotation(Quat& rotation, float deltaTime) override;
    void UpdateVelocity(Vec3& velocity, float deltaTime) override;
    void AfterGrounding(float deltaTime) override;
    void AfterUpdate(float deltaTime) override;

private:
    void SetCapsule(CapsuleDimensions capsule) const;
    bool IsOnJumpableGround() const;
    Vec3 Walk(Vec3 velocity, float deltaTime) const;
    Vec3 Fly(Vec3 velocity, float deltaTime) const;
    void JumpIfDue(Vec3& velocity, float deltaTime);
    void TryToStandUp();

    Vec3 moveInputVector;  // in the world, at most 1 long
    Vec3 lookInputVector;
    bool jumpRequested = false;
    bool jumpConsumed = false;
    bool jumpedThisFrame = false;
    float timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    float timeSinceLastAbleToJump = 0;
    bool shouldBeCrouching = false;
    std::array<Ref<Engine::Collider>, 32> colliderBuffer;
};

}  // namespace Game
