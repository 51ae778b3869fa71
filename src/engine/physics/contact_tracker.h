// Turns the pairs that touch in each step into enter, stay and exit callbacks.
#pragma once

#include <map>

#include "engine/physics/contacts.h"

namespace Engine {

class ContactTracker {
public:
    /// `collision` is what `collider` hears. Of several for one pair, the first counts.
    void AddCollision(Collider& collider, const Collision& collision);
    void FindTriggerOverlaps();
    /// Ends the step.
    void Deliver();

private:
    struct Key {
        int olderId, newerId;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): the check misreads it
    };

    struct Contact {
        Ref<Collider> collider;
        Collision collision;
    };

    void Add(Collider& collider, const Collision& collision, bool isTrigger);
    static void TellBothSides(const Key& key, const Contact& contact, ContactPhase phase);

    std::map<Key, Contact> previous, current;
};

}  // namespace Engine
