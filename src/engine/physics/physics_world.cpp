/*
 * Owns the physics services and the set of simulated bodies, which Rigidbody keeps up to date
 * through SetSimulated as it is enabled, disabled or switched. A step moves the bodies first, so
 * that trigger overlaps are found at their new places, and delivers the callbacks last.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/character_motor.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

struct PhysicsWorld::State {
    PhysicsSettings settings;
    ColliderIndex colliders;
    ContactTracker contacts;
    std::map<int, Rigidbody*> dynamicBodies;
    std::unique_ptr<Dynamics> dynamics;  // made for the first dynamic body
};

PhysicsWorld::PhysicsWorld() : state(std::make_unique<State>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetSimulated(Rigidbody& body, bool simulated) {
    if (simulated) {
        state->dynamicBodies[body.GetInstanceId()] = &body;
    } else {
        // Erasing an id that is absent does nothing, so a kinematic body may be disabled too.
        state->dynamicBodies.erase(body.GetInstanceId());
    }
}

void PhysicsWorld::Step() {
    if (!state->dynamics && !state->dynamicBodies.empty()) state->dynamics = std::make_unique<Dynamics>();
    // Once made, the simulation is stepped even with no bodies left, so that it can drop those
    // that have gone.
    if (state->dynamics) state->dynamics->Step(state->dynamicBodies, state->contacts);
    state->contacts.FindTriggerOverlaps();
    state->contacts.Deliver();
}

TypeList PhysicsTypes() {
    return Types<BoxCollider, SphereCollider, CapsuleCollider, ConvexMeshCollider, Rigidbody, SwingTwistJoint,
                 HingeJoint, CharacterMotor>();
}

}  // namespace Engine
