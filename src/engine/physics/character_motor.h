// A kinematic capsule that walks through the level at the velocity its controller asks for.
#pragma once

#include "engine/physics/physics.h"

namespace Engine {

class CapsuleSweeper;

struct GroundingReport {
    bool foundAnyGround = false;
    /// On ground that it can stand on, and does not slip off.
    bool isStableOnGround = false;
    /// Up while there is no ground.
    Vec3 groundNormal = Axis::Up;
};

/// In each physics step: BeforeUpdate, the ground probe, AfterGrounding, UpdateRotation, UpdateVelocity, the move,
/// AfterUpdate. The hit reports come during the probe and the move.
class ICharacterController {
public:
    virtual void UpdateRotation(Quat& rotation, float deltaTime) = 0;
    virtual void UpdateVelocity(Vec3& velocity, float deltaTime) = 0;
    virtual void BeforeUpdate(float /*deltaTime*/) {}
    virtual void AfterGrounding(float /*deltaTime*/) {}
    virtual void AfterUpdate(float /*deltaTime*/) {}

    /// False lets the character pass through the collider. It must not change the scene.
    virtual bool CollidesWith(const Collider&) { return true; }

    virtual void OnGroundHit(const RaycastHit&) {}
    virtual void OnMovementHit(const RaycastHit&) {}
    /// May overrule whether the character can stand on what it hit.
    virtual void ProcessHitStability(const RaycastHit&, bool& /*isStable*/) {}
    /// The character was found inside the collider, and is pushed out.
    virtual void OnDiscreteCollision(Collider&) {}

protected:
    ~ICharacterController() = default;
};

/// Simulates in the physics steps, and in each frame puts its transform between the last two simulated poses. The
/// capsule stands along the world's up axis and ignores scale. It passes through triggers and its own colliders; a
/// CapsuleCollider on its object is given its dimensions. A value that is not finite throws.
class CharacterMotor final : public Behaviour {
public:
    static constexpr int UpdateOrder = -100;

    LayerMask collidableLayers = LayerMask::All();
    float maxSlopeAngle = 50;    // degrees
    float maxStepHeight = 0.4f;  // metres; no more than nine tenths of the radius takes effect

    /// It must stay where it is for as long as it is set. Without one the motor keeps its velocity.
    void SetController(ICharacterController* newController) { controller = newController; }
    ICharacterController* Controller() const { return controller; }

    /// `centerOffset` is the height of the capsule's centre above the character's position.
    void SetCapsuleDimensions(float newRadius, float newHeight, float newCenterOffset);
    float Radius() const { return radius; }
    float Height() const { return height; }

    /// The simulated pose, which the transform trails by up to one step.
    Vec3 TransientPosition() const { return position; }
    Quat TransientRotation() const { return rotation; }
    Vec3 CharacterUp() const { return rotation * Axis::Up; }
    Vec3 CharacterForward() const { return rotation * Axis::Forward; }
    /// A jump without interpolation, which keeps the velocity. Moving the transform does the same.
    void SetPositionAndRotation(Vec3 newPosition, Quat newRotation);
    void SetPosition(Vec3 newPosition) { SetPositionAndRotation(newPosition, GetTransform().Rotation()); }

    /// What the controller asked for, less what obstacles took away.
    Vec3 BaseVelocity() const { return velocity; }
    void SetBaseVelocity(Vec3 newVelocity);
    /// The same, since the ground never carries the character along.
    Vec3 Velocity() const { return velocity; }

    const GroundingReport& Grounding() const { return grounding; }
    /// Of the step before.
    const GroundingReport& LastGrounding() const { return lastGrounding; }
    /// Finds no ground for that long, so that a jump can leave it.
    void ForceUnground(float seconds = 0.1f);

    /// The unit vector in the surface that has the heading of `direction`; zero when that has none.
    static Vec3 DirectionTangentToSurface(Vec3 direction, Vec3 surfaceNormal);

    /// The solid colliders that the capsule would overlap at that pose. Returns how many it wrote.
    int CharacterOverlap(Vec3 atPosition, Quat atRotation, std::span<Ref<Collider>> found,
                         LayerMask layers = LayerMask::All()) const;

    void OnAfterDeserialize() { SetCapsuleDimensions(radius, height, centerOffset); }
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    friend class CapsuleSweeper;

    void FollowOutsideMove();
    void Show(Vec3 atPosition, Quat atRotation);
    void PushOutOfOverlaps(const CapsuleSweeper& sweeper);
    void ProbeGround(const CapsuleSweeper& sweeper);
    void Steer(float deltaTime);
    void Move(const CapsuleSweeper& sweeper, float timeLeft);
    void KeepToGround(const CapsuleSweeper& sweeper);

    float radius = 0.5f;
    float height = 2;
    float centerOffset = 1;

    ICharacterController* controller = nullptr;
    Vec3 position, previousPosition, shownPosition;
    Quat rotation, previousRotation, shownRotation;
    Vec3 velocity;
    GroundingReport grounding, lastGrounding;
    float ungroundTime = 0;
    bool onFoot = false;  // it keeps to the ground, from a landing until a jump or a ledge

public:
    ENGINE_FIELDS(CharacterMotor, radius, height, centerOffset, collidableLayers, maxSlopeAngle, maxStepHeight)
};

}  // namespace Engine
