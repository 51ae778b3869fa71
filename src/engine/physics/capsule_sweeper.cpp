/*
 * Answers the motor's questions about its surroundings by testing its capsule against the boxes,
 * and then the shapes, of nearby colliders. ObstaclesWithin gathers the candidates, SweepAll
 * orders those in the way by distance, and Judge decides whether a touch can be stood on, which
 * the controller may overrule. No result is kept between queries: the motor is held by reference,
 * so a sweep starts from the position it has at that moment.
 */
#include "engine/physics/capsule_sweeper.h"

#include "engine/physics/blockers.h"

namespace Engine {
namespace {

constexpr float MaxStepPerRadius = 0.9f;  // the capsule's round foot rides up a step, so it must meet it from above
constexpr float LeastStepNormalY = 0.05f;
constexpr float EdgeProbeOffset = 0.02f;  // metres to either side of an edge
constexpr float EdgeProbeHeight = 0.1f;   // metres above it
constexpr float SameGround = 0.02f;       // metres; hits this close together are stood on at once

}  // namespace

// With a radius of 0.3 and a maxStepHeight of 0.4 this gives 0.27; a negative maxStepHeight counts
// as zero.
float CapsuleSweeper::StepHeight() const {
    return std::clamp(motor.maxStepHeight, 0.0f, motor.radius * MaxStepPerRadius);
}

// With radius 0.5, height 2 and centre offset 1 the axis runs from 0.5 to 1.5 above the position,
// so the foot is level with it. A height below twice the radius leaves a ball.
Capsule CapsuleSweeper::CapsuleAt(Vec3 position, Quat rotation) const {
    const Vec3 up = rotation * Axis::Up;
    const Vec3 center = position + up * motor.centerOffset;
    const Vec3 halfAxis = up * std::max(motor.height / 2 - motor.radius, 0.0f);
    return {center - halfAxis, center + halfAxis, motor.radius};
}

bool CapsuleSweeper::IsOwn(const Collider& collider) const {
    return collider.GetTransform().IsChildOf(motor.GetTransform());
}

// Expects a unit normal. At 50 degrees the limit is about 0.643, and the small allowance keeps a
// slope of just that angle from flickering with rounding.
bool CapsuleSweeper::IsWalkable(Vec3 normal) const {
    return normal.y >= std::cos(motor.maxSlopeAngle * Deg2Rad) - 1e-4f;
}

std::vector<const ColliderIndex::Entry*> CapsuleSweeper::ObstaclesWithin(const Bounds& bounds) const {
    auto found = ColliderIndex::Current().Within(bounds, {motor.collidableLayers});
    std::erase_if(found, [this](const ColliderIndex::Entry* entry) {
        return IsOwn(*entry->collider) || (motor.controller && !motor.controller->CollidesWith(*entry->collider));
    });
    return found;
}

// Unlike the sweeps, this takes the caller's layers, does not ask the controller, and tests the
// capsule without its skin.
std::vector<const ColliderIndex::Entry*> CapsuleSweeper::Overlapping(Vec3 position, Quat rotation,
                                                                     LayerMask layers) const {
    auto found = ColliderIndex::Current().Overlapping(CapsuleAt(position, rotation), {layers});
    std::erase_if(found, [this](const ColliderIndex::Entry* entry) { return IsOwn(*entry->collider); });
    return found;
}

std::vector<CapsuleSweeper::Touch> CapsuleSweeper::SweepAll(Vec3 direction, float distance) const {
    const Capsule capsule = CapsuleAt(motor.position).Inflated(Skin);
    Bounds reach = capsule.GetBounds();
    // The box spans the start and the end of the sweep. The direction must be a unit vector for
    // the distance to be in metres.
    reach.Encapsulate(capsule.Moved(direction * distance).GetBounds());

    std::vector<Touch> touches;
    for (const ColliderIndex::Entry* entry : ObstaclesWithin(reach)) {
        const std::optional<SurfacePoint> at = Engine::Sweep(entry->shape, capsule, direction, distance);
        // What would never get through half the skin is only brushed: a seam, or the wall that it slides along.
        if (!at || !Engine::Sweep(entry->shape, capsule.Inflated(-Skin / 2), direction, Physics::Unlimited)) continue;
        touches.push_back({entry->collider, entry->shape, *at});
    }
    // Touches at the same distance keep the order of ObstaclesWithin, which is by instance id, so
    // a tie is settled the same way each time.
    std::ranges::stable_sort(touches, {}, [](const Touch& touch) { return touch.at.distance; });
    return touches;
}

std::optional<CapsuleSweeper::Obstruction> CapsuleSweeper::Sweep(Vec3 direction, float distance) const {
    const std::vector<Touch> touches = SweepAll(direction, distance);
    if (touches.empty()) return {};
    return Judge(touches.front());
}

std::optional<CapsuleSweeper::Obstruction> CapsuleSweeper::FindGround(float distance) const {
    std::optional<Obstruction> ground;
    for (const Touch& touch : SweepAll(-Axis::Up, distance)) {
        // The limit is measured from the first touch, because every later candidate takes over its
        // distance. After an unstable touch at 0.010 a stable one at 0.025 still counts, but one
        // at 0.035 ends the search.
        if (ground && (ground->isStable || touch.at.distance > ground->hit.distance + SameGround)) break;
        Obstruction candidate = Judge(touch);
        // Keeps the motor from being lowered past the nearer surface when the stable one lies a
        // little deeper.
        if (ground) candidate.hit.distance = ground->hit.distance;
        if (!ground || candidate.isStable) ground = candidate;
    }
    if (ground && !ground->isStable) StandIfWedged(*ground);
    return ground;
}

/// Between steep surfaces it cannot slip any further, and unless it may stand there it could never jump out.
void CapsuleSweeper::StandIfWedged(Obstruction& ground) const {
    // Placed where the fall would end, and grown by 0.03 in all, so that it meets the surfaces on
    // both sides of a gap and not just the first one touched.
    const Capsule capsule = CapsuleAt(motor.position - Axis::Up * ground.hit.distance).Inflated(Skin + SameGround);
    Blockers blockers;
    for (const ColliderIndex::Entry* entry : ObstaclesWithin(capsule.GetBounds())) {
        if (const SurfacePoint at = Nearest(entry->shape, capsule); at.distance <= 0) blockers.Add(at.normal);
    }
    // When the surfaces stop all downward motion, nothing is left of it and this is straight up.
    // Any slip that remains tilts it towards the slip.
    const Vec3 aboveSlip = Normalized(Axis::Up + blockers.Clip(-Axis::Up));
    if (!IsWalkable(aboveSlip) || IsWalkable(ground.hit.normal)) return;  // the controller has refused a walkable one
    ground.isStable = true;
    ground.groundNormal = aboveSlip;
}

std::optional<RaycastHit> CapsuleSweeper::FindOverlap() const {
    const Capsule capsule = CapsuleAt(motor.position).Inflated(Skin);
    std::optional<RaycastHit> deepest;
    // A sweep ignores what stays outside half the skin, so 0.005 may be used up without harm. Only
    // an overlap deeper than 0.0075 is reported, and going that far along the normal restores the
    // full gap.
    float depth = Skin * 0.75f;  // more than a brush can use up
    for (const ColliderIndex::Entry* entry : ObstaclesWithin(capsule.GetBounds())) {
        const SurfacePoint nearest = Nearest(entry->shape, capsule);
        if (-nearest.distance <= depth) continue;
        depth = -nearest.distance;
        deepest = {entry->collider, nearest.point, nearest.normal, depth};
    }
    return deepest;
}

CapsuleSweeper::Obstruction CapsuleSweeper::Judge(const Touch& touch) const {
    const auto& [point, normal, distance] = touch.at;
    Obstruction result{{touch.collider, point, normal, distance}, IsWalkable(normal), normal};

    const Vec3 outward = Normalized(Vec3(normal.x, 0, normal.z));
    if (normal.y > LeastStepNormalY) {
        // Starts 0.02 behind the contact and 0.1 above it, and reaches 0.1 below it. Only the
        // touched shape is tested, so this finds the top that belongs to the edge.
        const Ray ontoTop{point - outward * EdgeProbeOffset + Axis::Up * EdgeProbeHeight, -Axis::Up};
        const std::optional<SurfacePoint> top = Cast(touch.shape, ontoTop, 0, 2 * EdgeProbeHeight);
        // The foot meets an edge with a slanted normal that may be too steep to walk on. The flat
        // top behind it makes it stable only if there is also ground within a step's height in
        // front.
        if (top && IsWalkable(top->normal) && (result.isStable || HasGroundBelowEdge(point, outward))) {
            result.isStable = true;
            result.groundNormal = top->normal;
        }
    }
    if (motor.controller) motor.controller->ProcessHitStability(result.hit, result.isStable);
    return result;
}

/// Tells a step from a ledge.
bool CapsuleSweeper::HasGroundBelowEdge(Vec3 edge, Vec3 outward) const {
    // With a step height of 0.4 the ray starts 0.01 above the edge and ends 0.41 below it.
    const Ray down{edge + outward * EdgeProbeOffset + Axis::Up * Skin, -Axis::Up};
    const float reach = StepHeight() + 2 * Skin;
    // This box has no width, which is enough because the index counts boxes that merely touch.
    const auto below = ObstaclesWithin(Bounds::FromMinMax(down.GetPoint(reach), down.origin));
    return std::ranges::any_of(below, [&](const ColliderIndex::Entry* entry) {
        const std::optional<SurfacePoint> ground = Cast(entry->shape, down, 0, reach);
        return ground && IsWalkable(ground->normal);
    });
}

}  // namespace Engine
