// A joint as a constraint in Bullet's world.
#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/solver_body.h"

namespace Engine {

/// Must go before either of its bodies does.
class SolverJoint {
public:
    /// Without `connected`, it hangs from the joint's kinematic body, or from the world.
    SolverJoint(btDiscreteDynamicsWorld& world, Joint& source, DynamicBody& own, DynamicBody* connected);
    ~SolverJoint();

    /// Before a step: moves the end that is not simulated.
    void Follow();

    const Ref<Joint> source;
    const Ref<Rigidbody> connectedSource;
    DynamicBody& own;
    DynamicBody* const connected;

private:
    btTransform PoseOfMount() const;

    btDiscreteDynamicsWorld& world;
    std::unique_ptr<btRigidBody> mount;
    std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace Engine
