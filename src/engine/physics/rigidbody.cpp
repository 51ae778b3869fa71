/*
 * Keeps the state that a body shares with the simulation: its velocity, its spin and a queue of
 * pushes. Forces of each mode are turned into impulses as they arrive and wait in the queue until
 * DynamicBody takes them at the next step. Enabling, disabling and switching to kinematic tell
 * PhysicsWorld whether to simulate the body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/require.h"
#include "engine/scene/time.h"

namespace Engine {

Rigidbody* Rigidbody::Carrying(const GameObject* object) {
    for (; object; object = object->GetParent()) {
        Rigidbody* body = object->GetComponent<Rigidbody>().Get();
        if (body && body->Enabled()) return body;
    }
    return nullptr;
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the current value again must not stop a moving body, so it returns before anything
    // is reset.
    if (std::exchange(isKinematic, kinematic) == kinematic) return;
    velocity = spin = {};
    sleeping = false;
    pushes.clear();
    if (IsActiveAndEnabled()) PhysicsWorld::Current().SetSimulated(*this, !kinematic);
}

void Rigidbody::SetMass(float newMass) {
    // isnormal also refuses denormal masses, whose inverse could overflow.
    Require(std::isnormal(newMass) && newMass > 0, "A body's mass must be finite and above zero");
    mass = newMass;
}

void Rigidbody::SetVelocity(Vec3 newVelocity) {
    Require(IsFinite(newVelocity), "A body's velocity must be finite");
    if (!isKinematic) velocity = newVelocity;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) { AddPush(force, {}, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
    AddPush(force, worldPosition, mode);
}

void Rigidbody::AddPush(Vec3 force, const std::optional<Vec3>& position, ForceMode mode) {
    // Both conversions apply to an acceleration: 10 on a mass of 2 becomes 20 times FixedStep
    // newton seconds. An Impulse passes unchanged.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= Clock::FixedStep;
    if (mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration) force *= mass;
    // Checked after the scaling, so a product that overflows throws as well, and before the
    // kinematic test, so a bad force throws for any body.
    Require(IsFinite(force) && IsFinite(position.value_or(Vec3())), "A force and its position must be finite");
    if (!isKinematic && IsActiveAndEnabled()) pushes.push_back({force, position});
}

void Rigidbody::OnEnable() {
    if (!isKinematic) PhysicsWorld::Current().SetSimulated(*this, true);
}

void Rigidbody::OnDisable() {
    pushes.clear();
    PhysicsWorld::Current().SetSimulated(*this, false);
}

}  // namespace Engine
