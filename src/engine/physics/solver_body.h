// What Bullet's world holds: the dynamic bodies, and stand-ins for the colliders that they can hit.
#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/bullet_bridge.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"

namespace Engine {

/// Is in the world for as long as it lives. It holds only Refs, so its components may go at any time.
class SolverBody {
public:
    struct Part {
        Ref<Collider> collider;
        Shape shape;  // in the space of the body's object, without its scale
        int layer = 0;
    };

    SolverBody(const SolverBody&) = delete;
    SolverBody& operator=(const SolverBody&) = delete;

    static const SolverBody& Of(const btCollisionObject& object) {
        return *static_cast<const SolverBody*>(object.getUserPointer());
    }

    btRigidBody& Bullet() const { return *body; }
    std::span<const Part> Parts() const { return parts; }
    /// The layers that it collides with.
    LayerMask Reach() const { return reach; }
    Vec3 VelocityBeforeStep() const { return velocityBeforeStep; }

    /// For a joint to a kinematic body, whose colliders Bullet knows only as separate obstacles.
    void SetIgnored(const Ref<Rigidbody>& kinematic, bool ignore);
    bool Ignores(const SolverBody& other) const;

protected:
    SolverBody(btDiscreteDynamicsWorld& world, std::vector<Part> parts);
    ~SolverBody() { world.removeRigidBody(body.get()); }

    void Enter(btCollisionShape& shape, float mass, const btTransform& pose);

    btDiscreteDynamicsWorld& world;
    std::vector<Part> parts;
    std::vector<std::unique_ptr<btConvexShape>> forms;  // one for each part
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> body;
    LayerMask reach;
    Vec3 velocityBeforeStep;
    std::vector<Ref<Rigidbody>> ignored;
};

/// A static collider, or one of a kinematic body.
class Obstacle : public SolverBody {
public:
    Obstacle(btDiscreteDynamicsWorld& world, Collider& collider, const Shape& shape);

    bool Matches(const Collider& collider, const Shape& shape) const;
    /// A move pushes what it meets; a jump does not.
    void Follow(const Shape& shape, bool jump);

    int64_t lastNeeded = 0;  // the number of a step
};

class DynamicBody : public SolverBody {
public:
    /// The solid colliders that belong to the body now.
    static std::vector<Part> PartsOf(const Rigidbody& source);

    DynamicBody(btDiscreteDynamicsWorld& world, Rigidbody& source, std::vector<Part> parts);

    Rigidbody& Source() const { return *source; }
    bool Matches(const std::vector<Part>& currentParts) const;
    /// Makes it slower to turn and quicker to sleep, without which a ragdoll twitches for ever.
    void CalmForJoint();

    /// Before a step: takes over what code has done to the component and its transform.
    void Read();
    /// After a step, and after the bodies above it.
    void Write();

private:
    btTransform PoseOfSource() const;
    bool SourceHasMoved() const;
    void ApplyPushes();

    Ref<Rigidbody> source;
    float mass;
    Vec3 centerOfMass;
    btVector3 inertia;
    Vec3 writtenPosition;
    Quat writtenRotation;
};

}  // namespace Engine
