// The simulation of the dynamic bodies.
#pragma once

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/solver_joint.h"

namespace Engine {

/// Each step begins by making Bullet's world agree with the scene, so that nothing needs to tell it of a change. It
/// holds the dynamic bodies, their joints, and the colliders of the layers that they collide with; nothing else.
class Dynamics {
public:
    using Sources = std::map<int, Rigidbody*>;  // by instance id, as are the other maps

    Dynamics();

    void Step(const Sources& sources, ContactTracker& contacts);

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    void UpdateBodies(const Sources& sources);
    void RemoveBody(int id);
    void UpdateJoints();
    bool Holds(const Joint& joint);
    DynamicBody* Find(const Ref<Rigidbody>& source);
    void UpdateObstacles();
    bool HasRoom();
    void WriteTransforms();
    void ReportCollisions(ContactTracker& contacts);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter pairFilter;
    // Bullet's tree broadphase balances itself by comparing addresses, so two runs would differ.
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::map<int, Obstacle> obstacles;
    std::map<int, DynamicBody> bodies;
    std::map<int, SolverJoint> joints;
    int64_t stepCount = 0;
    bool reportedFull = false;
};

}  // namespace Engine
