// What a behaviour implements to hear of triggers and collisions.
//
// The calls come after each physics step, to the enabled behaviours on the objects of both colliders and of their
// bodies. When a collider is disabled or destroyed, the other side hears an exit; the reference may test false by then.
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

struct Collision {
    Ref<Collider> collider;  // the other one
    Vec3 point;              // on exit, the last one
    Vec3 normal;             // away from the other collider
    Vec3 relativeVelocity;   // of the other collider, before the step
};

/// One of the two must be carried by a rigid body or a character motor.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    /// In every later step.
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// One of the two must be a dynamic body.
class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    /// In every later step.
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ICollisionListener() = default;
};

/// Nothing is simulated in 2D: the 2D callbacks come only from the functions at the end of this file.
class Collider2D : public Component {};

struct Collision2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    Vec2 relativeVelocity;
};

class ITriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Ref<Collider2D> /*other*/) {}
    virtual void OnTriggerStay2D(Ref<Collider2D> /*other*/) {}
    virtual void OnTriggerExit2D(Ref<Collider2D> /*other*/) {}

protected:
    ~ITriggerListener2D() = default;
};

class ICollisionListener2D {
public:
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

protected:
    ~ICollisionListener2D() = default;
};

enum class ContactPhase { Enter, Stay, Exit };

/// Calls the listeners on one object. An exception is logged, and the others are still called.
void DeliverTrigger(GameObject& object, ContactPhase phase, Ref<Collider> other);
void DeliverCollision(GameObject& object, ContactPhase phase, const Collision& collision);
void DeliverTrigger2D(GameObject& object, ContactPhase phase, Ref<Collider2D> other);
void DeliverCollision2D(GameObject& object, ContactPhase phase, const Collision2D& collision);

}  // namespace Engine
