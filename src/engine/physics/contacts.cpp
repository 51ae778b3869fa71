/*
 * Passes one contact event to the listeners on one object. The public functions differ in the
 * listener interface and the argument; each hands its three callbacks to a shared template, which
 * walks the components and calls the one for the phase.
 */
#include "engine/physics/contacts.h"

#include "engine/scene/scheduler.h"

namespace Engine {
namespace {

/// `callbacks` are in the order of ContactPhase.
template <class Listener, class Argument>
void Deliver(GameObject& object, ContactPhase phase, const std::array<void (Listener::*)(Argument), 3>& callbacks,
             const std::remove_reference_t<Argument>& argument) {
    // By index, because a listener may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Behaviour* behaviour = object.Components()[i]->AsBehaviour();
        auto* listener = dynamic_cast<Listener*>(behaviour);
        // dynamic_cast turns a null behaviour into a null listener, so the first test keeps the
        // second from reading through null. The state is asked just before the call, so a listener
        // that an earlier one disabled is skipped.
        if (!listener || !behaviour->IsActiveAndEnabled()) continue;
        // Enter, Stay and Exit count as 0, 1 and 2, so the arrays must keep the enum's order.
        const auto callback = callbacks.at(static_cast<size_t>(phase));
        CallGuarded(*behaviour, "contact callback", [&] { (listener->*callback)(argument); });
    }
}

}  // namespace

void DeliverTrigger(GameObject& object, ContactPhase phase, Ref<Collider> other) {
    using L = ITriggerListener;
    Deliver(object, phase, std::array{&L::OnTriggerEnter, &L::OnTriggerStay, &L::OnTriggerExit}, other);
}

void DeliverCollision(GameObject& object, ContactPhase phase, const Collision& collision) {
    using L = ICollisionListener;
    Deliver(object, phase, std::array{&L::OnCollisionEnter, &L::OnCollisionStay, &L::OnCollisionExit}, collision);
}

void DeliverTrigger2D(GameObject& object, ContactPhase phase, Ref<Collider2D> other) {
    using L = ITriggerListener2D;
    Deliver(object, phase, std::array{&L::OnTriggerEnter2D, &L::OnTriggerStay2D, &L::OnTriggerExit2D}, other);
}

void DeliverCollision2D(GameObject& object, ContactPhase phase, const Collision2D& collision) {
    using L = ICollisionListener2D;
    Deliver(object, phase, std::array{&L::OnCollisionEnter2D, &L::OnCollisionStay2D, &L::OnCollisionExit2D}, collision);
}

}  // namespace Engine
