// The physics module's state, and its step.
#pragma once

#include <memory>

#include "engine/base/service.h"
#include "engine/reflect/type_info.h"

namespace Engine {

class Rigidbody;

class PhysicsWorld : public Service<PhysicsWorld> {
public:
    /// Reads content/settings/physics.json.
    PhysicsWorld();
    ~PhysicsWorld();

    /// Moves the dynamic bodies by one fixed step, then delivers the contact callbacks.
    void Step();

    /// For Rigidbody: whether it is enabled and dynamic.
    void SetSimulated(Rigidbody& body, bool simulated);

private:
    struct State;
    std::unique_ptr<State> state;
};

TypeList PhysicsTypes();

}  // namespace Engine
