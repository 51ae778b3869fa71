/*
 * Mirrors the scene's colliders and bodies as Bullet rigid bodies. An Obstacle holds one collider
 * and follows its pose; a DynamicBody gathers the colliders below a Rigidbody into a compound
 * around their centre of mass. Around each world step, Read carries the source's pose, velocity
 * and pushes into Bullet, and Write carries the result back. The pose last written is remembered,
 * so that a move made by other code can be told from the simulation's own.
 */
#include "engine/physics/solver_body.h"

#include "engine/physics/physics_settings.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float Friction = 0.8f;        // that of a pair is the product of the two
constexpr float MaxSpeed = 500;         // metres per second
constexpr float MaxSpin = 10;           // radians per second; an impulse far off a small limb would give hundreds
constexpr float BareBodyRadius = 0.1f;  // metres; gives a body without colliders its inertia
constexpr float SleepSpeed = 0.1f, SleepSpin = 0.3f;
constexpr float JointedSleepSpeed = 1.6f, JointedSleepSpin = 2.5f;
constexpr float JointedInertiaFactor = 4;

/// Up to the rounding of a trip through the hierarchy.
bool SamePose(Vec3 position, Quat rotation, Vec3 otherPosition, Quat otherRotation) {
    // For the turn, the quaternion's vector part is the sine of half the angle, so the limit is 1
    // mm, or about 0.11 degrees, or less of both together. Squaring makes a quaternion and its
    // negative equal.
    constexpr float Tolerance = 1e-3f;
    const Quat turn = Inverse(rotation) * otherRotation;
    return SqrLength(position - otherPosition) + SqrLength(Vec3(turn.x, turn.y, turn.z)) < Tolerance * Tolerance;
}

btVector3 Limited(const btVector3& v, float maxLength) {
    const float length = v.length();
    // A speed that is not finite cannot be scaled back, so it becomes rest. Otherwise the
    // direction is kept: 1000 with a limit of 500 is halved.
    if (!std::isfinite(length)) return {0, 0, 0};
    return length > maxLength ? v * (maxLength / length) : v;
}

void GatherParts(const GameObject& object, const Rigidbody& owner, std::vector<SolverBody::Part>& parts) {
    for (const auto& component : object.Components().subspan(1)) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
        Shape shape = collider->GetShape();
        if (shape.kind == Shape::Kind::None) continue;
        // Part poses are stored relative to the owner, so moving the whole body leaves them
        // unchanged for Matches.
        const Quat toBody = Inverse(glm::normalize(owner.Rotation()));
        shape.position = toBody * (shape.position - owner.Position());
        shape.rotation = toBody * shape.rotation;
        parts.push_back({collider, std::move(shape), object.GetLayer()});
    }
    for (const Transform* child : object.GetTransform().Children()) {
        const Ref<Rigidbody> body = child->GetComponent<Rigidbody>();
        // An enabled body below owns its own colliders; a disabled one is passed through, as in
        // Rigidbody::Carrying.
        if (!body || !body->Enabled()) GatherParts(child->GetGameObject(), owner, parts);
    }
}

/// The centres of the parts, weighted by the volumes of their boxes.
Vec3 CenterOfMass(std::span<const SolverBody::Part> parts) {
    Vec3 moment;
    float volume = 0;
    for (const SolverBody::Part& part : parts) {
        const Bounds bounds = part.shape.GetBounds();
        // This is an eighth of the box's volume, but the factor cancels out. Shares of 1 at x = 0
        // and 3 at x = 4 put the centre at x = 3.
        const float share = bounds.extents.x * bounds.extents.y * bounds.extents.z;
        moment += bounds.center * share;
        volume += share;
    }
    return volume > 0 ? moment / volume : Vec3();
}

}  // namespace

SolverBody::SolverBody(btDiscreteDynamicsWorld& world, std::vector<Part> parts)
    : world(world), parts(std::move(parts)) {
    // `this->` is needed because the parameter of the same name has been moved from.
    for (const Part& part : this->parts) {
        forms.push_back(MakeBulletShape(part.shape));
        reach.bits |= PhysicsSettings::Current().CollidingWith(part.layer).bits;
    }
}

void SolverBody::Enter(btCollisionShape& shape, float mass, const btTransform& pose) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
    info.m_startWorldTransform = pose;
    info.m_friction = Friction;
    body = std::make_unique<btRigidBody>(info);
    // Set before the world takes the body, since adding it creates its broadphase proxy and can
    // already run the overlap filter.
    body->setUserPointer(this);
    uint32_t layers = 0;
    for (const Part& part : parts) layers |= 1u << part.layer;
    world.addRigidBody(body.get(), static_cast<int>(layers), static_cast<int>(reach.bits));
}

// A release must follow an ignore of the same body. The list may hold a body twice, and a release
// removes one entry, so two ignores need two releases.
void SolverBody::SetIgnored(const Ref<Rigidbody>& kinematic, bool ignore) {
    if (ignore) {
        ignored.push_back(kinematic);
    } else {
        ignored.erase(std::ranges::find(ignored, kinematic));
    }
    // Recreates the proxy, so that pairs which already overlap are filtered again under the new
    // list.
    world.refreshBroadphaseProxy(body.get());
}

bool SolverBody::Ignores(const SolverBody& other) const {
    if (ignored.empty() || other.parts.empty() || !other.parts[0].collider) return false;
    // The carrier is looked up through the collider at each call, so the answer follows changes in
    // the hierarchy.
    const Ref<Rigidbody> carrier = other.parts[0].collider->AttachedRigidbody();
    return carrier && std::ranges::find(ignored, carrier) != ignored.end();
}

Obstacle::Obstacle(btDiscreteDynamicsWorld& world, Collider& collider, const Shape& shape)
    : SolverBody(world, {{collider, shape, collider.GetGameObject().GetLayer()}}) {
    Enter(*forms[0], 0, ToBullet(shape.position, shape.rotation));
}

// The pose is left out, because Follow can change it in place.
bool Obstacle::Matches(const Collider& collider, const Shape& shape) const {
    return parts[0].layer == collider.GetGameObject().GetLayer() && SameForm(parts[0].shape, shape);
}

void Obstacle::Follow(const Shape& shape, bool jump) {
    Shape& placed = parts[0].shape;
    const bool moved = placed.position != shape.position || placed.rotation != shape.rotation;
    // An obstacle that has just stopped is still kinematic, and must pass through once more to
    // become static and lose its velocity. After that, an unmoved one returns here.
    if (!moved && !body->isKinematicObject()) return;

    // Bullet derives the velocity of an active kinematic object from its last pose, and wakes what touches it.
    const bool pushes = moved && !jump;
    body->setCollisionFlags(pushes ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    body->forceActivationState(pushes ? ACTIVE_TAG : ISLAND_SLEEPING);
    // The old pose has to be saved before the new one is set, because Bullet takes the velocity
    // from the difference between the two.
    body->setInterpolationWorldTransform(body->getWorldTransform());
    body->setWorldTransform(ToBullet(shape.position, shape.rotation));
    body->setLinearVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
    world.updateSingleAabb(body.get());
    // Needs the old pose in `placed`, so it comes before the assignments below.
    velocityBeforeStep = pushes ? (shape.position - placed.position) / Clock::FixedStep : Vec3();
    placed.position = shape.position;
    placed.rotation = shape.rotation;
}

std::vector<SolverBody::Part> DynamicBody::PartsOf(const Rigidbody& source) {
    std::vector<Part> parts;
    GatherParts(source.GetGameObject(), source, parts);
    return parts;
}

DynamicBody::DynamicBody(btDiscreteDynamicsWorld& world, Rigidbody& source, std::vector<Part> ownParts)
    : SolverBody(world, std::move(ownParts)),
      source(source),
      mass(source.mass),
      centerOfMass(CenterOfMass(parts)),
      writtenPosition(source.Position()),
      writtenRotation(source.Rotation()) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const Shape& shape = parts[i].shape;
        // Bullet takes a body's origin as its centre of mass, so the children are shifted to put
        // that centre at zero.
        compound.addChildShape(ToBullet(shape.position - centerOfMass, shape.rotation), forms[i].get());
    }
    if (parts.empty()) {
        forms.push_back(MakeBulletShape({.kind = Shape::Kind::Sphere, .radius = BareBodyRadius}));
        compound.addChildShape(btTransform::getIdentity(), forms[0].get());
    }
    Enter(compound, mass, PoseOfSource());
    // Enter built the body with zero inertia, which Bullet treats as unable to turn. The real
    // inertia is set here, and its world-space form refreshed from it.
    compound.calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
    body->setSleepingThresholds(SleepSpeed, SleepSpin);
}

// The parts must agree in order as well as in content, so reordering colliders counts as a change.
// Poses are compared with a tolerance, since they are computed anew from world space.
bool DynamicBody::Matches(const std::vector<Part>& currentParts) const {
    return mass == source->mass && std::ranges::equal(parts, currentParts, [](const Part& a, const Part& b) {
               return a.collider == b.collider && a.layer == b.layer && SameForm(a.shape, b.shape) &&
                      SamePose(a.shape.position, a.shape.rotation, b.shape.position, b.shape.rotation);
           });
}

void DynamicBody::CalmForJoint() {
    // Scales the stored inertia rather than the body's current one, so a second joint leaves the
    // factor at 4 instead of making it 16.
    body->setMassProps(mass, inertia * JointedInertiaFactor);
    body->updateInertiaTensor();
    body->setSleepingThresholds(JointedSleepSpeed, JointedSleepSpin);
}

btTransform DynamicBody::PoseOfSource() const {
    // With the centre at (0, 1, 0) and a source at (5, 0, 0) turned 90 degrees about Z, the Bullet
    // body sits at (4, 0, 0). Write reverses this.
    return ToBullet(source->Position() + source->Rotation() * centerOfMass, source->Rotation());
}

bool DynamicBody::SourceHasMoved() const {
    return !SamePose(writtenPosition, writtenRotation, source->Position(), source->Rotation());
}

void DynamicBody::Read() {
    const btVector3 gravity = ToBullet(source->useGravity ? PhysicsSettings::Current().gravity : Vec3());
    const bool moved = SourceHasMoved();
    if (moved) body->setCenterOfMassTransform(PoseOfSource());
    // Wakes the body just when something differs from what Bullet holds; waking it at each step
    // would keep it from falling asleep.
    if (moved || !source->pushes.empty() || source->velocity != FromBullet(body->getLinearVelocity()) ||
        FromBullet(gravity) != FromBullet(body->getGravity())) {
        body->activate();
    }
    body->setGravity(gravity);
    body->setDamping(source->drag, source->angularDrag);
    body->setLinearVelocity(ToBullet(source->velocity));
    body->setAngularVelocity(ToBullet(source->spin));
    ApplyPushes();
    // Taken after the pushes and the speed limits, so it is the velocity with which the body
    // enters the step.
    velocityBeforeStep = FromBullet(body->getLinearVelocity());
}

void DynamicBody::ApplyPushes() {
    const Vec3 center = FromBullet(body->getCenterOfMassPosition());
    // The exchange empties the queue, so a push acts in one step alone. Without a position the
    // offset is zero, and the push adds no spin.
    for (const Rigidbody::Push& push : std::exchange(source->pushes, {})) {
        body->applyImpulse(ToBullet(push.impulse), ToBullet(push.position.value_or(center) - center));
    }
    body->setLinearVelocity(Limited(body->getLinearVelocity(), MaxSpeed));
    body->setAngularVelocity(Limited(body->getAngularVelocity(), MaxSpin));
}

void DynamicBody::Write() {
    source->velocity = FromBullet(body->getLinearVelocity());
    source->spin = FromBullet(body->getAngularVelocity());
    const bool wasSleeping = std::exchange(source->sleeping, !body->isActive());
    // The step in which a body falls asleep still writes its final pose; later ones leave the
    // transform alone until something moves it.
    if (wasSleeping && source->sleeping && !SourceHasMoved()) return;

    const Quat rotation = FromBullet(body->getOrientation());
    const Vec3 position = FromBullet(body->getCenterOfMassPosition()) - rotation * centerOfMass;
    if (IsFinite(position) && IsFinite(rotation)) {
        source->GetTransform().SetPositionAndRotation(position, rotation);
    } else {
        // The solver has failed. Stop where it was last seen.
        source->velocity = source->spin = {};
        // The transform was not overwritten, so it still holds the last finite pose. The zeroed
        // velocities reach Bullet at the next Read.
        body->setCenterOfMassTransform(PoseOfSource());
    }
    // Read back from the transform rather than copied from `position`, so that rounding in the
    // hierarchy is not taken for a move.
    writtenPosition = source->Position();
    writtenRotation = source->Rotation();
}

}  // namespace Engine
