/*
 * Gathers the pairs that touch in one step into `current`, then compares them with `previous`,
 * those of the step before, to choose between enter, stay and exit. Collisions are handed in by
 * the caller, while trigger overlaps are searched for in the collider index; both must be in
 * before Deliver, which ends the step. A contact is stored from one side only and turned round
 * when the other side is told.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"

namespace Engine {
namespace {

/// The body or motor that carries the collider; none for a static one.
const Component* CarrierOf(const Collider& collider) {
    if (const Rigidbody* body = collider.AttachedRigidbody()) return body;
    return collider.GetGameObject().GetComponentInParent<CharacterMotor>().Get();
}

void Tell(const Collider* collider, const Collision& collision, bool isTrigger, ContactPhase phase) {
    if (!collider) return;
    const auto deliver = [&](GameObject& object) {
        isTrigger ? DeliverTrigger(object, phase, collision.collider) : DeliverCollision(object, phase, collision);
    };
    GameObject& object = collider->GetGameObject();
    deliver(object);
    const Component* carrier = CarrierOf(*collider);
    // The carrier's object hears it too, but not a second time when the collider sits on that same
    // object.
    if (carrier && &carrier->GetGameObject() != &object) deliver(carrier->GetGameObject());
}

}  // namespace

void ContactTracker::AddCollision(Collider& collider, const Collision& collision) { Add(collider, collision, false); }

void ContactTracker::Add(Collider& collider, const Collision& collision, bool isTrigger) {
    const int id = collider.GetInstanceId(), otherId = collision.collider->GetInstanceId();
    // With the smaller id first, a pair found from either side, 7 with 3 or 3 with 7, has the one
    // key {3, 7}, and try_emplace drops the second find.
    current.try_emplace({std::min(id, otherId), std::max(id, otherId), isTrigger}, Contact{collider, collision});
}

void ContactTracker::FindTriggerOverlaps() {
    ColliderIndex& index = ColliderIndex::Current();
    for (const auto& [id, trigger] : index.Triggers()) {
        const Shape shape = trigger->GetShape();
        if (shape.kind == Shape::Kind::None) continue;
        const Component* carrier = CarrierOf(*trigger);
        const LayerMask layers = PhysicsSettings::Current().CollidingWith(trigger->GetGameObject().GetLayer());
        // Within compares boxes only, so Overlap settles it on the shapes. The filter lets
        // triggers in, so two triggers can meet.
        for (const ColliderIndex::Entry* other : index.Within(shape.GetBounds(), {layers, true})) {
            // One carrier for both also means that both are static.
            if (CarrierOf(*other->collider) == carrier || !Overlap(shape, other->shape)) continue;
            Add(*trigger, {.collider = other->collider}, true);
        }
    }
}

void ContactTracker::Deliver() {
    // Exits go out first, with the contact of the step before.
    for (const auto& [key, contact] : previous) {
        if (!current.contains(key)) TellBothSides(key, contact, ContactPhase::Exit);
    }
    for (const auto& [key, contact] : current) {
        TellBothSides(key, contact, previous.contains(key) ? ContactPhase::Stay : ContactPhase::Enter);
    }
    previous = std::exchange(current, {});
}

void ContactTracker::TellBothSides(const Key& key, const Contact& contact, ContactPhase phase) {
    const Collision& heard = contact.collision;
    Tell(contact.collider.Get(), heard, key.isTrigger, phase);
    // The normal and the velocity are relative, so the other side gets them negated: (0, 1, 0)
    // becomes (0, -1, 0).
    Tell(heard.collider.Get(), {contact.collider, heard.point, -heard.normal, -heard.relativeVelocity}, key.isTrigger,
         phase);
}

}  // namespace Engine
