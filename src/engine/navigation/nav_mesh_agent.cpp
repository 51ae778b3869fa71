/*
 * Moves an agent over the mesh in steps around the crowd: Prepare places it and states its wish as
 * a CrowdMember, Advance turns the crowd's advice into a move along the route, and WriteTransform
 * shows the result. Advance uses the route, so it may follow only a Prepare that returned a
 * member. The feet hold the position in between, and lastWritten tells whether something else has
 * moved the transform since.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/base/log.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/route.h"
#include "engine/physics/require.h"

namespace Engine {
namespace {

constexpr float MaxSnapDistance = 8;   // metres from the mesh at which an agent is still put on it
constexpr float RestingShare = 0.85f;  // of the stopping distance
constexpr float ArrivalSlack = 0.03f;  // metres
constexpr float BrakingShare = 0.8f;   // of the acceleration; the rest corrects
constexpr float LinkReach = 2.25f;     // radii, so that a queue at a ledge keeps moving
constexpr float SeparationRate = 12;   // of an overlap, a second
constexpr float MaxSeparation = 0.3f;  // of an overlap, a frame; more overshoots in a packed crowd
constexpr float MaxPushSpeed = 3;      // metres a second
constexpr float LeastMove = 0.0002f;   // metres
constexpr float LeastTurningSpeed = 0.4f;
constexpr float StepSpeed = 3;  // metres a second at which the feet follow a step, beyond what a slope needs

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

template <class Vector>
Vector Limited(Vector v, float maxLength) {
    // A zero vector is never longer than the limit, so there is no division by zero.
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

WalkableMesh* Mesh() { return NavigationWorld::Current().Mesh(); }

}  // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() { NavigationWorld::Current().agents.push_back(this); }

void NavMeshAgent::OnDisable() {
    std::erase(NavigationWorld::Current().agents, this);
    LeaveMesh();
    destination.reset();
}

void NavMeshAgent::SetDestination(Vec3 point) {
    Require(IsFinite(point), "An agent's destination must be finite");
    destination = point;
}

// Moves the transform even when the mesh is too far away; the agent then has no route and the
// result is false.
bool NavMeshAgent::Warp(Vec3 point) {
    Require(IsFinite(point), "An agent's position must be finite");
    const bool placed = PlaceNear(point);
    GetTransform().SetPosition(placed ? feet : point);
    lastWritten = GetTransform().Position();
    if (!IsActiveAndEnabled()) LeaveMesh();  // only enabled agents hear that the mesh is gone
    return placed;
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!link) return;
    Vec3 landing = GetTransform().Position();
    // Traces from the drop's end towards where the agent is now, so that it lands on ground
    // reachable from that end and not beyond an edge.
    if (const auto end = Mesh()->Locate(link->endPos, areaMask)) {
        landing = Mesh()->Trace(*end, landing, areaMask).end.position;
    }
    // This also clears the link, by way of LeaveMesh.
    Warp(landing);
}

void NavMeshAgent::LeaveMesh() {
    route.reset();
    link.reset();
    velocity = {};
}

bool NavMeshAgent::PlaceNear(Vec3 point) {
    // Comes first, so that after a failure no old route, link or velocity is left.
    LeaveMesh();
    const auto place = Mesh() ? Mesh()->Locate(point, areaMask) : std::nullopt;
    if (!place || glm::distance(place->position, point) > MaxSnapDistance) return false;
    route = std::make_unique<Route>(*Mesh(), *place, NavigationWorld::Current().routesMade++);
    feet = Mesh()->OnFloor(place->position);
    return true;
}

bool NavMeshAgent::HasSoundSettings() const {
    return std::ranges::all_of(std::array{speed, angularSpeed, acceleration, stoppingDistance, radius},
                               [](float value) { return std::isfinite(value) && value >= 0; });
}

void NavMeshAgent::WarnOnce(const char* problem) {
    // Both problems share the flag, so the first one reported silences the other.
    if (!std::exchange(warned, true)) Log::Warning("The agent \"{}\" {}", GetName(), problem);
}

// Returns nothing when the agent takes no part in the crowd this frame: it is misconfigured, off
// the mesh or on a link.
std::optional<CrowdMember> NavMeshAgent::Prepare(float deltaTime) {
    if (!HasSoundSettings()) {
        WarnOnce("has a setting that is negative or not finite");
        return std::nullopt;
    }
    if (link) {
        if (autoTraverseOffMeshLink && !isStopped) GlideAlongLink(deltaTime);
        return std::nullopt;
    }
    const Vec3 position = GetTransform().Position();
    // An exact comparison suffices, as lastWritten was read back from the transform. Any outside
    // move makes a new route from the new place and resets the velocity.
    if ((!route || position != lastWritten) && !PlaceNear(position)) {
        WarnOnce("is not on the navigation mesh");
        return std::nullopt;
    }

    CrowdMember member{.position = Flat(feet),
                       .height = feet.y,
                       .radius = radius,
                       .velocity = velocity,
                       .wish = {},
                       .stoppingDistance = stoppingDistance};
    if (destination && !isStopped) ChooseWish(member, deltaTime);
    // ChooseWish may just have begun a link.
    return link ? std::nullopt : std::optional(member);
}

void NavMeshAgent::ChooseWish(CrowdMember& member, float deltaTime) {
    const Route::Ahead ahead = route->HeadFor(*destination, areaMask);
    const Vec2 toCorner = Flat(ahead.corner - feet);
    const float braking = BrakingShare * acceleration;
    const float toStop = ahead.remaining - stoppingDistance;
    // True once the distance needed to brake from full speed is reached: at speed 3.5 and braking
    // 6.4 that is about 0.96 metres before the stopping distance.
    const bool arriving = toStop <= ArrivalSlack || 2 * braking * toStop < speed * speed;
    const float toGo = ahead.remaining - (arriving ? RestingDistance() : 0);
    // The wish stays zero, by which the crowd knows an agent that stands.
    if (toGo <= ArrivalSlack) return;

    if (ahead.drop && glm::length(toCorner) <= LinkReach * radius + speed * deltaTime + ArrivalSlack) {
        link = ahead.drop;
        return;
    }
    member.remaining = ahead.remaining;
    // The least of full speed, the speed from which it can still brake in time, and the speed that
    // arrives in this very frame. With 0.2 metres to go and braking 6.4, the second is 1.6.
    member.wish = Normalized(toCorner) * std::min({speed, std::sqrt(2 * braking * toGo), toGo / deltaTime});
}

/// From the end of the route.
float NavMeshAgent::RestingDistance() const {
    const MeshPoint end = route->End();
    const float shortfall = glm::distance(Mesh()->OnFloor(end.position), *destination);
    // The stopping distance counts from the destination, which may lie beyond the route's end.
    // With a stopping distance of 2 and a shortfall of 0.5, the agent rests 1.2 metres before the
    // end.
    const float resting = RestingShare * stoppingDistance - shortfall;
    return resting <= 0 || Mesh()->IsOnBorder(end, areaMask) ? 0 : resting;
}

void NavMeshAgent::GlideAlongLink(float deltaTime) {
    const Vec3 position = GetTransform().Position();
    const Vec3 toEnd = link->endPos - position;
    GetTransform().SetPosition(position + Limited(toEnd, speed * deltaTime));
    // toEnd is from before the move, so this holds exactly when the step above reached the end.
    if (glm::length(toEnd) <= speed * deltaTime) CompleteOffMeshLink();
}

void NavMeshAgent::Advance(const CrowdAdvice& advice, float deltaTime) {
    // Stopping takes effect at once, whereas other changes of velocity are limited by the
    // acceleration.
    velocity = isStopped ? Vec2() : velocity + Limited(advice.velocity - velocity, acceleration * deltaTime);
    // At 60 frames a second a fifth of the overlap is undone in a frame; at 30 the cap makes it
    // 0.3 instead of 0.4. The push stays out of the velocity, so it neither builds up nor turns
    // the agent.
    const Vec2 push = advice.overlap * std::min(SeparationRate * deltaTime, MaxSeparation);
    const Vec2 move = velocity * deltaTime + Limited(push, MaxPushSpeed * deltaTime);
    if (glm::length(move) >= LeastMove) route->Move(move, areaMask);

    const Vec3 floor = Mesh()->OnFloor(route->Here().position);
    // The height may change by as much as the agent moved plus a little, so slopes up to 45
    // degrees are followed exactly and a step is smoothed over several frames.
    feet = {floor.x, MoveTowards(feet.y, floor.y, glm::length(move) + StepSpeed * deltaTime), floor.z};
}

void NavMeshAgent::WriteTransform(float deltaTime) {
    Transform& transform = GetTransform();
    if (feet != transform.Position()) transform.SetPosition(feet);
    // Half the speed serves slow agents, which might never reach the fixed threshold: at speed 0.6
    // turning begins above 0.3.
    if (glm::length(velocity) > std::min(LeastTurningSpeed, speed / 2)) {
        const Quat facing = LookRotation(Velocity());
        const float angle = Angle(transform.Rotation(), facing);
        // The share of the turn that fits in this frame: 2 out of an angle of 10 is 0.2. An angle
        // of zero would divide by zero.
        if (angle > 0) transform.SetRotation(Slerp(transform.Rotation(), facing, angularSpeed * deltaTime / angle));
    }
    lastWritten = transform.Position();
}

}  // namespace Engine
