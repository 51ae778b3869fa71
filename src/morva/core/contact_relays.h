// Components that pass one of the engine's contact callbacks on to listeners. An object has at most one of each kind.
#pragma once

#include "engine/base/event.h"
#include "engine/physics/contacts.h"

namespace Morva::Core {

// Holds the event and keeps duplicates off the object; each derived struct overrides one callback
// of Listener and hands its Argument to the event. Argument has to match what that callback
// receives: a collider reference for triggers, the collision for collisions.
template <class Listener, class Argument>
class ContactRelay : public Engine::Behaviour, public Listener {
public:
    Engine::Event<Argument> listener;

    void Awake() override {
        // Type descriptors are compared by address, so the exact kind counts and not the shared
        // base: an enter relay and an exit relay can sit on one object. A relay that is already
        // being destroyed is left out, so its replacement can be added before it is gone.
        const auto sameKind = [this](const auto& other) {
            return &other->GetType() == &GetType() && !other->IsBeingDestroyed();
        };
        // The count takes in this component itself, so 1 is the normal case and 2 means that
        // another relay of the kind was there first.
        if (std::ranges::count_if(GetGameObject().Components(), sameKind) < 2) return;
        // Has to come before the throw, which ends the method. The newcomer goes, and the earlier
        // relay stays with its listeners.
        Engine::Destroy(*this);
        throw std::logic_error("The object has a " + std::string(GetType().name) + " already");
    }
};

using TriggerRelay = ContactRelay<Engine::ITriggerListener, Engine::Ref<Engine::Collider>>;
using CollisionRelay = ContactRelay<Engine::ICollisionListener, const Engine::Collision&>;
using TriggerRelay2D = ContactRelay<Engine::ITriggerListener2D, Engine::Ref<Engine::Collider2D>>;
using CollisionRelay2D = ContactRelay<Engine::ICollisionListener2D, const Engine::Collision2D&>;

// A struct of its own for each callback gives each a type of its own, which the check in Awake
// relies on.
struct TriggerEnterMono : TriggerRelay {
    void OnTriggerEnter(Engine::Ref<Engine::Collider> other) override { listener(other); }
};

struct TriggerStayMono : TriggerRelay {
    void OnTriggerStay(Engine::Ref<Engine::Collider> other) override { listener(other); }
};

struct TriggerExitMono : TriggerRelay {
    void OnTriggerExit(Engine::Ref<Engine::Collider> other) override { listener(other); }
};

// Passes on the whole collision by const reference, where the trigger relays pass only the other
// collider.
struct CollisionEnter : CollisionRelay {
    void OnCollisionEnter(const Engine::Collision& collision) override { listener(collision); }
};

struct CollisionStay : CollisionRelay {
    void OnCollisionStay(const Engine::Collision& collision) override { listener(collision); }
};

struct CollisionExit : CollisionRelay {
    void OnCollisionExit(const Engine::Collision& collision) override { listener(collision); }
};

// Built on the 2D listener interface, so it counts as another kind than TriggerEnterMono.
struct TriggerEnterMono2D : TriggerRelay2D {
    void OnTriggerEnter2D(Engine::Ref<Engine::Collider2D> other) override { listener(other); }
};

struct TriggerStayMono2D : TriggerRelay2D {
    void OnTriggerStay2D(Engine::Ref<Engine::Collider2D> other) override { listener(other); }
};

struct TriggerExitMono2D : TriggerRelay2D {
    void OnTriggerExit2D(Engine::Ref<Engine::Collider2D> other) override { listener(other); }
};

struct CollisionEnter2D : CollisionRelay2D {
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override { listener(collision); }
};

struct CollisionStay2D : CollisionRelay2D {
    void OnCollisionStay2D(const Engine::Collision2D& collision) override { listener(collision); }
};

struct CollisionExit2D : CollisionRelay2D {
    void OnCollisionExit2D(const Engine::Collision2D& collision) override { listener(collision); }
};

}  // namespace Morva::Core
