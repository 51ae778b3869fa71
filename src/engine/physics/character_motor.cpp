/*
 * Simulates the character in fixed steps on its own position and rotation, and uses the transform
 * only to show them. A step pushes the capsule out of overlaps, probes for ground, lets the
 * controller steer, slides along what is in the way and, on foot, snaps down again. The flag
 * onFoot links these stages: the probe and the move set it, and it decides whether velocity
 * follows the ground or is free. The pose last shown is remembered, so that a transform moved by
 * others is noticed and taken over.
 */
#include "engine/physics/character_motor.h"

#include "engine/physics/blockers.h"
#include "engine/physics/capsule_sweeper.h"
#include "engine/physics/require.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr int MaxSlides = 6;
constexpr int MaxPushes = 8;
constexpr float GroundReach = 0.03f;     // metres; ground this near is found from the air
constexpr float LeastSnap = 0.25f;       // metres; on foot it is pulled down by this, or by a step's height
constexpr float LeastMove = 1e-5f;       // metres
constexpr float MaxLandingRise = 0.01f;  // metres per second away from the ground

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Turns a vector into the surface without shortening it: 5 m/s on the flat stays 5 m/s up a 30
// degree slope, where a projection would leave 4.3.
Vec3 AlongSurface(Vec3 v, Vec3 normal) { return CharacterMotor::DirectionTangentToSurface(v, normal) * glm::length(v); }

}  // namespace

void CharacterMotor::SetCapsuleDimensions(float newRadius, float newHeight, float newCenterOffset) {
    // Checked before anything is stored, so a refused call leaves the old capsule in place.
    Require(IsFinite(Vec3(newRadius, newHeight, newCenterOffset)) && newRadius > 0,
            "A character's capsule must be finite, and its radius above zero");
    radius = newRadius;
    height = newHeight;
    centerOffset = newCenterOffset;
    // A disabled motor only stores the numbers; OnEnable calls this again and passes them on.
    if (const Ref<CapsuleCollider> collider = GetComponent<CapsuleCollider>(); collider && IsActiveAndEnabled()) {
        collider->SetDimensions(radius, height);
        collider->SetCenter(Axis::Up * centerOffset);
    }
}

void CharacterMotor::SetPositionAndRotation(Vec3 newPosition, Quat newRotation) {
    Show(newPosition, newRotation);
    // With both poses equal, Update has nothing to blend and the character does not glide to its
    // new place.
    position = previousPosition = newPosition;
    rotation = previousRotation = glm::normalize(newRotation);
    onFoot = false;
}

void CharacterMotor::SetBaseVelocity(Vec3 newVelocity) {
    // Testing the squared length also refuses finite velocities whose square overflows, such as
    // 1e20.
    Require(std::isfinite(SqrLength(newVelocity)), "A character's velocity must be finite");
    velocity = newVelocity;
}

void CharacterMotor::ForceUnground(float seconds) {
    Require(std::isfinite(seconds), "The time off the ground must be finite");
    // FixedUpdate counts this down after the probe and before Steer, so a call from UpdateVelocity
    // keeps its full time for the move of that step.
    ungroundTime = seconds;
    onFoot = false;
}

Vec3 CharacterMotor::DirectionTangentToSurface(Vec3 direction, Vec3 surfaceNormal) {
    // The inner product drops the vertical part of the direction, so the heading seen from above
    // is kept. For direction (1, 0, 0) and normal (-0.6, 0.8, 0) the result is (0.8, 0.6, 0),
    // which climbs the slope.
    return Normalized(glm::cross(surfaceNormal, glm::cross(direction, Axis::Up)));
}

int CharacterMotor::CharacterOverlap(Vec3 atPosition, Quat atRotation, std::span<Ref<Collider>> found,
                                     LayerMask layers) const {
    Transform::RequireFinite(atPosition, atRotation);
    return CopyColliders(CapsuleSweeper(*this).Overlapping(atPosition, atRotation, layers), found);
}

void CharacterMotor::OnEnable() {
    SetCapsuleDimensions(radius, height, centerOffset);
    SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
}

void CharacterMotor::Update() {
    // Must come before Show, which would otherwise overwrite a move made by others since the last
    // frame.
    FollowOutsideMove();
    const float fraction = Time::FixedStepFraction();
    Show(Lerp(previousPosition, position, fraction), Slerp(previousRotation, rotation, fraction));
}

void CharacterMotor::Show(Vec3 atPosition, Quat atRotation) {
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(atPosition, atRotation);
    // Read back rather than copied from the arguments: FollowOutsideMove compares exactly, and a
    // value that the transform rounded would look like an outside move.
    shownPosition = transform.Position();
    shownRotation = transform.Rotation();
}

void CharacterMotor::FollowOutsideMove() {
    const Transform& transform = GetTransform();
    if (transform.Position() != shownPosition) {
        SetPositionAndRotation(transform.Position(), transform.Rotation());
    } else if (transform.Rotation() != shownRotation) {
        // A turn alone keeps the character on foot and leaves its position to be interpolated as
        // before.
        rotation = previousRotation = shownRotation = transform.Rotation();
    }
}

void CharacterMotor::FixedUpdate() {
    const float deltaTime = Time::DeltaTime();
    FollowOutsideMove();
    previousPosition = position;
    previousRotation = rotation;

    const CapsuleSweeper sweeper(*this);
    if (controller) controller->BeforeUpdate(deltaTime);
    // Comes before the probe, so that the ground is sought from a place where the capsule is free.
    PushOutOfOverlaps(sweeper);
    ProbeGround(sweeper);
    ungroundTime = std::max(ungroundTime - deltaTime, 0.0f);
    if (controller) controller->AfterGrounding(deltaTime);
    Steer(deltaTime);
    Move(sweeper, deltaTime);
    if (onFoot) KeepToGround(sweeper);
    // Bodies and triggers see it where it is simulated.
    Show(position, rotation);
    if (controller) controller->AfterUpdate(deltaTime);
}

void CharacterMotor::PushOutOfOverlaps(const CapsuleSweeper& sweeper) {
    // Leaving one collider can lead into another, so the deepest overlap is sought afresh each
    // time. What is left after eight pushes waits for the next step.
    for (int push = 0; push < MaxPushes; ++push) {
        const std::optional<RaycastHit> overlap = sweeper.FindOverlap();
        if (!overlap) return;
        position += overlap->normal * overlap->distance;
        if (controller) controller->OnDiscreteCollision(*overlap->collider);
    }
}

void CharacterMotor::ProbeGround(const CapsuleSweeper& sweeper) {
    lastGrounding = std::exchange(grounding, {});
    const auto ground = ungroundTime > 0 ? std::nullopt : sweeper.FindGround(GroundReach);
    // A jump that passes close over a ledge does not end there.
    const bool rising = ground && !onFoot && glm::dot(velocity, ground->groundNormal) > MaxLandingRise;
    // Steep ground is reported even while rising, since it does not end a jump; only stable ground
    // is ignored then.
    if (!ground || (ground->isStable && rising)) {
        onFoot = false;
        return;
    }

    grounding = {true, ground->isStable, ground->groundNormal};
    if (ground->isStable) {
        position.y -= ground->hit.distance;
        // A landing drops the vertical speed first, so falling at (3, -10, 0) onto a floor goes on
        // at 3 m/s instead of turning the fall into a run.
        velocity = AlongSurface(onFoot ? velocity : Flat(velocity), ground->groundNormal);
    }
    onFoot = ground->isStable;
    if (controller) controller->OnGroundHit(ground->hit);
}

void CharacterMotor::Steer(float deltaTime) {
    if (!controller) return;
    // The controller works on copies, so a value that is refused never reaches the motor. A
    // SetBaseVelocity made inside UpdateVelocity is replaced by the copy afterwards.
    Quat newRotation = rotation;
    controller->UpdateRotation(newRotation, deltaTime);
    Transform::RequireFinite({}, newRotation);
    rotation = glm::normalize(newRotation);

    Vec3 newVelocity = velocity;
    controller->UpdateVelocity(newVelocity, deltaTime);
    SetBaseVelocity(newVelocity);
}

void CharacterMotor::Move(const CapsuleSweeper& sweeper, float timeLeft) {
    Vec3 ground = grounding.groundNormal;
    Vec3 support = ground;  // leans away from it while the capsule rides up an edge
    // On foot, upward velocity is lost here. A jump therefore has to call ForceUnground, which
    // clears onFoot, before the move.
    if (onFoot) velocity = ProjectOnPlane(velocity, ground);

    // Each slide starts from the wanted velocity: sliding on from the last slide would rock to and fro in a corner.
    Vec3 wanted = velocity;
    Blockers blockers;
    // Captures by reference, so it follows every later change to wanted, onFoot and the blockers.
    const auto slideOn = [&](Vec3 surface) {
        return onFoot ? blockers.Clip(AlongSurface(wanted, surface), surface) : blockers.Clip(wanted);
    };

    for (int slide = 0; slide < MaxSlides; ++slide) {
        const Vec3 step = slideOn(support) * timeLeft;
        const float length = glm::length(step);
        // Also keeps the division by length below away from zero.
        if (length < LeastMove) return;
        const auto obstruction = sweeper.Sweep(step / length, length);
        const float share = obstruction ? obstruction->hit.distance / length : 1;
        position += step * share;
        // A hit at 0.04 of a 0.1 step uses up 40 percent of the time, and the next slide gets the
        // other 60.
        timeLeft *= 1 - share;
        if (!obstruction) return;

        const bool lands = !onFoot && ungroundTime <= 0 && glm::dot(velocity, obstruction->groundNormal) < 0;
        if (obstruction->isStable && (onFoot || lands)) {
            // As in ProbeGround, the speed of the fall is not carried into the walk.
            if (lands) wanted = Flat(velocity);
            onFoot = true;
            ground = obstruction->groundNormal;
            support = obstruction->hit.normal;
        } else {
            // Steep surfaces restrict all further slides of this step, while a stable one only
            // replaces the ground to follow.
            blockers.Add(obstruction->hit.normal);
        }
        velocity = slideOn(ground);
        if (controller) controller->OnMovementHit(obstruction->hit);
    }
}

void CharacterMotor::KeepToGround(const CapsuleSweeper& sweeper) {
    // Reaches down 0.43 with a step height of 0.4, so walking down stairs does not become a series
    // of falls. If nothing stable is there the position stays, and the next probe decides whether
    // the character has left the ground.
    const auto ground = sweeper.FindGround(std::max(sweeper.StepHeight(), LeastSnap) + GroundReach);
    if (ground && ground->isStable) position.y -= ground->hit.distance;
}

}  // namespace Engine
