/*
 * Steps the rigid bodies through Bullet and reports their collisions to a ContactTracker. Each
 * step first brings the solver in line with the scene: bodies, then the joints that point to them,
 * then obstacles, the solid colliders on layers the bodies can touch that belong to none of them.
 * After that it reads the bodies, simulates, writes the transforms back and reports. The maps are
 * keyed by instance id, and whatever no longer matches its source is removed and built anew.
 */
#include "engine/physics/dynamics.h"

#include "engine/base/log.h"
#include "engine/physics/collider_index.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float WorldExtent = 2000;  // metres; beyond it collisions still work, but slowly
constexpr int MaxObjects = 16000;
constexpr int SolverIterations = 12;

int DepthOf(const Transform& transform) { return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0; }

Collider& ColliderAt(const SolverBody& body, int childIndex) {
    // An index outside the parts is brought to the nearest one, so -1 means the first. The body
    // must have at least one part.
    return *body.Parts()[std::clamp(childIndex, 0, static_cast<int>(body.Parts().size()) - 1)].collider;
}

}  // namespace

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0) return false;
    const SolverBody& a = SolverBody::Of(*static_cast<const btCollisionObject*>(first->m_clientObject));
    const SolverBody& b = SolverBody::Of(*static_cast<const btCollisionObject*>(second->m_clientObject));
    // Neither of the two can be pushed, so there is nothing to solve between them.
    if (a.Bullet().isStaticOrKinematicObject() && b.Bullet().isStaticOrKinematicObject()) return false;
    return !a.Ignores(b) && !b.Ignores(a);
}

Dynamics::Dynamics()
    : broadphase(ToBullet(Vec3(-WorldExtent)), ToBullet(Vec3(WorldExtent)), MaxObjects + 1, nullptr, true) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    // Bullet then refreshes the boxes of active objects only; whatever moves a sleeping one must
    // see to its box itself.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = SolverIterations;
}

void Dynamics::Step(const Sources& sources, ContactTracker& contacts) {
    // Counted even in a step without bodies, so that UpdateObstacles can tell that it was not run
    // in the step before.
    ++stepCount;
    UpdateBodies(sources);
    if (bodies.empty()) return;
    UpdateJoints();
    UpdateObstacles();
    for (auto& [id, body] : bodies) body.Read();
    // With 0 substeps Bullet takes a single step of exactly this length and keeps no leftover
    // time.
    world.stepSimulation(Clock::FixedStep, 0);
    WriteTransforms();
    ReportCollisions(contacts);
}

void Dynamics::UpdateBodies(const Sources& sources) {
    // Collected first, because RemoveBody erases from the map that the loop walks.
    std::vector<int> gone;
    for (const auto& [id, body] : bodies) {
        const auto source = sources.find(id);
        if (source == sources.end() || IsCollapsed(source->second->GetTransform().LossyScale())) gone.push_back(id);
    }
    for (const int id : gone) RemoveBody(id);

    for (const auto& [id, source] : sources) {
        if (IsCollapsed(source->GetTransform().LossyScale())) continue;
        std::vector<SolverBody::Part> parts = DynamicBody::PartsOf(*source);
        if (const DynamicBody* body = Find(source)) {
            // A body with changed parts is rebuilt. Its joints go with it, and UpdateJoints makes
            // them again in the same step.
            if (body->Matches(parts)) continue;
            RemoveBody(id);
        }
        // A source that finds no room is still missing from `bodies`, so the next step tries it
        // again.
        if (HasRoom()) bodies.try_emplace(id, world, *source, std::move(parts));
    }
}

void Dynamics::RemoveBody(int id) {
    const DynamicBody* body = &bodies.at(id);
    std::erase_if(joints,
                  [body](const auto& entry) { return &entry.second.own == body || entry.second.connected == body; });
    // What lay on it must fall.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& touch = *dispatcher.getManifoldByIndexInternal(i);
        // A sleeping body would not notice that its support is gone.
        if (touch.getBody0() == &body->Bullet()) touch.getBody1()->activate();
        if (touch.getBody1() == &body->Bullet()) touch.getBody0()->activate();
    }
    // Last, because the joints and the touches above still refer to the body.
    bodies.erase(id);
}

// Null for an empty reference and for a body that is not simulated. The pointer holds until
// RemoveBody.
DynamicBody* Dynamics::Find(const Ref<Rigidbody>& source) {
    const auto found = source ? bodies.find(source->GetInstanceId()) : bodies.end();
    return found == bodies.end() ? nullptr : &found->second;
}

bool Dynamics::Holds(const Joint& joint) {
    const Ref<Rigidbody>& other = joint.connectedBody;
    if (!joint.IsActiveAndEnabled()) return false;
    if (!other) return other == Ref<Rigidbody>();  // tied to the world, unless its body was destroyed
    if (&other->GetGameObject() == &joint.GetGameObject()) return false;
    // A kinematic partner only has to be active; any other must already be among the simulated
    // bodies, which is why UpdateBodies comes first.
    return other->IsKinematic() ? other->IsActiveAndEnabled() : Find(other) != nullptr;
}

void Dynamics::UpdateJoints() {
    std::erase_if(joints, [this](const auto& entry) {
        const SolverJoint& joint = entry.second;
        // The second comparison also catches a partner that was stored as null and has since got a
        // simulated body.
        return !joint.source || !Holds(*joint.source) || joint.source->connectedBody != joint.connectedSource ||
               Find(joint.connectedSource) != joint.connected;
    });
    std::vector<Joint*> found;
    for (auto& [id, body] : bodies) {
        found.clear();
        body.Source().GetGameObject().GetComponents(found);
        for (Joint* joint : found) {
            if (joints.contains(joint->GetInstanceId()) || !Holds(*joint)) continue;
            joints.try_emplace(joint->GetInstanceId(), world, *joint, body, Find(joint->connectedBody));
        }
    }
    for (auto& [id, joint] : joints) joint.Follow();
}

void Dynamics::UpdateObstacles() {
    LayerMask needed;
    std::vector<int> simulated;
    for (const auto& [id, body] : bodies) {
        needed.bits |= body.Reach().bits;
        for (const SolverBody::Part& part : body.Parts()) simulated.push_back(part.collider->GetInstanceId());
    }
    // For the binary search below, which keeps a body's own colliders from becoming obstacles to
    // it.
    std::ranges::sort(simulated);

    size_t removed = 0;
    for (const ColliderIndex::Entry* entry : ColliderIndex::Current().Solids(needed)) {
        const int id = entry->collider->GetInstanceId();
        if (std::ranges::binary_search(simulated, id)) continue;
        auto found = obstacles.find(id);
        if (found == obstacles.end() || !found->second.Matches(*entry->collider, entry->shape)) {
            // erase returns 0 for a new obstacle and 1 for one that no longer matches, so only
            // real removals are counted.
            removed += obstacles.erase(id);
            if (!HasRoom()) continue;
            found = obstacles.try_emplace(id, world, *entry->collider, entry->shape).first;
        }
        Obstacle& obstacle = found->second;
        // True when the step before did not need the obstacle. If step 7 was the last to need it,
        // step 8 compares 7 with 7 and gives false; step 10, after two steps without bodies,
        // compares 7 with 9 and gives true.
        obstacle.Follow(entry->shape, std::exchange(obstacle.lastNeeded, stepCount) != stepCount - 1);
    }
    // The loop stamped those still needed with this step's count, so any other count marks a
    // leftover.
    removed += std::erase_if(obstacles, [this](const auto& entry) { return entry.second.lastNeeded != stepCount; });
    if (removed == 0) return;
    // Bodies may have been asleep on what was removed. Which ones is not looked up, so all are
    // woken.
    for (auto& [id, body] : bodies) body.Bullet().activate();
}

bool Dynamics::HasRoom() {
    if (world.getNumCollisionObjects() < MaxObjects) return true;
    // The exchange sets the flag while reading it, so repeated refusals log one error.
    if (!std::exchange(reportedFull, true)) Log::Error("The simulation is full: it holds {} objects", MaxObjects);
    return false;
}

void Dynamics::WriteTransforms() {
    std::vector<std::pair<int, DynamicBody*>> byDepth;
    for (auto& [id, body] : bodies) byDepth.emplace_back(DepthOf(body.Source().GetTransform()), &body);
    // Parents are written before their children; the other way round, a parent's move would carry
    // along a child that was already in place. Equal depths keep the order of `bodies`.
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, DynamicBody*>::first);
    for (const auto& [depth, body] : byDepth) body->Write();
}

void Dynamics::ReportCollisions(ContactTracker& contacts) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& touch = *dispatcher.getManifoldByIndexInternal(i);
        const SolverBody& first = SolverBody::Of(*touch.getBody0());
        const SolverBody& second = SolverBody::Of(*touch.getBody1());
        for (int j = 0; j < touch.getNumContacts(); ++j) {
            const btManifoldPoint& point = touch.getContactPoint(j);
            // Told from the first body's side. Bullet's normal on B points from the second to the
            // first, away from the other collider as Collision wants it. The velocity is the
            // other's minus its own: 1 against 3 gives -2.
            contacts.AddCollision(
                ColliderAt(first, point.m_index0),
                {ColliderAt(second, point.m_index1), FromBullet(point.getPositionWorldOnB()),
                 FromBullet(point.m_normalWorldOnB), second.VelocityBeforeStep() - first.VelocityBeforeStep()});
        }
    }
}

}  // namespace Engine
