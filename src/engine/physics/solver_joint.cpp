/*
 * Turns a Joint into a Bullet constraint, a hinge or a cone-twist, between its own body and a
 * second one. The constructor settles that second body, either a DynamicBody or a private mount at
 * the pose of a kinematic body or of the world, before it builds the constraint. Follow keeps the
 * mount in place before a step, and the destructor takes the constraint out of the world.
 */
#include "engine/physics/solver_joint.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

namespace Engine {
namespace {

constexpr float MinLimit = 3;  // degrees; Bullet takes less for another kind of joint
constexpr float MaxLimit = 179;
/// The share of the way back that a limb beyond its limit goes in a step. An animation may have left it far beyond.
constexpr float LimitRecovery = 0.1f;

float ToLimit(float degrees, float min) { return std::clamp(degrees, min, MaxLimit) * Deg2Rad; }

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& own, btRigidBody& other) {
    const auto* hinge = dynamic_cast<const HingeJoint*>(&joint);
    // Bullet's hinge turns about its frame's Z, and its cone twists about X.
    const Quat toAxis = FromToRotation(hinge ? Axis::Forward : Axis::Right, joint.axis);
    // The two frames share a pivot, but own takes the joint's present rotation and other takes
    // this one. The limits therefore count from the rest pose, even if the joint is made while
    // bent.
    const Quat atRest = (joint.connectedBody ? joint.connectedBody->Rotation() : Quat()) * joint.BindRotation();
    const Vec3 pivot = joint.GetTransform().TransformPoint(joint.anchor);
    const btTransform inOwn =
        own.getWorldTransform().inverse() * ToBullet(pivot, joint.GetTransform().Rotation() * toAxis);
    const btTransform inOther = other.getWorldTransform().inverse() * ToBullet(pivot, atRest * toAxis);

    if (hinge) {
        auto constraint = std::make_unique<btHingeConstraint>(own, other, inOwn, inOther);
        // Either end may be negative, so -200 degrees becomes -179.
        constraint->setLimit(ToLimit(hinge->minAngle, -MaxLimit), ToLimit(hinge->maxAngle, -MaxLimit), /*softness*/ 1,
                             LimitRecovery, /*bounce*/ 0);
        return constraint;
    }
    const auto& cone = dynamic_cast<const SwingTwistJoint&>(joint);
    // The other body goes first here, unlike in the hinge, and its frame must go with it.
    auto constraint = std::make_unique<btConeTwistConstraint>(other, own, inOther, inOwn);
    const float swing = ToLimit(cone.swingLimit, MinLimit);
    constraint->setLimit(swing, swing, ToLimit(cone.twistLimit, MinLimit), /*softness*/ 1, LimitRecovery);
    return constraint;
}

}  // namespace

SolverJoint::SolverJoint(btDiscreteDynamicsWorld& world, Joint& joint, DynamicBody& own, DynamicBody* connected)
    : source(joint), connectedSource(joint.connectedBody), own(own), connected(connected), world(world) {
    own.CalmForJoint();
    if (connected) {
        connected->CalmForJoint();
    } else {
        // Zero mass makes it immovable to the solver. It never enters the world, so only Follow
        // moves it.
        mount = std::make_unique<btRigidBody>(0, nullptr, nullptr);
        mount->setWorldTransform(PoseOfMount());
        own.SetIgnored(connectedSource, true);
    }
    // MakeConstraint reads both world transforms, so the mount must have its pose by now.
    constraint = MakeConstraint(joint, own.Bullet(), connected ? connected->Bullet() : *mount);
    world.addConstraint(constraint.get(), true);
}

SolverJoint::~SolverJoint() {
    world.removeConstraint(constraint.get());
    // A sleeping body would otherwise stay hanging where the joint had held it.
    own.Bullet().activate();
    if (connected) {
        connected->Bullet().activate();
    } else {
        own.SetIgnored(connectedSource, false);
    }
}

btTransform SolverJoint::PoseOfMount() const {
    return connectedSource ? ToBullet(connectedSource->Position(), connectedSource->Rotation())
                           : btTransform::getIdentity();
}

void SolverJoint::Follow() {
    // Waking the body on every step would never let it sleep.
    if (!mount || mount->getWorldTransform() == PoseOfMount()) return;
    mount->setWorldTransform(PoseOfMount());
    own.Bullet().activate();
}

}  // namespace Engine
