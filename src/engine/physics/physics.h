// Casts and overlaps. They see every collider where it is at the moment of the call.
#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;  // empty for no hit
    Vec3 point;              // on the collider
    Vec3 normal;
    float distance = 0;  // that the ray, or the sphere's centre, has travelled
};

/// Whether a query finds triggers. The global answer is in content/settings/physics.json.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct RaycastCommand {
    Vec3 origin;
    Vec3 direction;
    float maxDistance = std::numeric_limits<float>::infinity();
    LayerMask layers = LayerMask::All();
    QueryTriggers triggers = QueryTriggers::UseGlobal;
};

/// Seen from outside, its corners run clockwise: cross(b - a, c - a) points outward.
struct Triangle {
    Vec3 a, b, c;
};

}  // namespace Engine

/// For the main thread. A position, direction or radius that is not finite throws. A direction may have any length, and
/// a zero one hits nothing. A cast ignores the colliders that it starts inside.
namespace Engine::Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = LayerMask::All(),
                                  QueryTriggers triggers = QueryTriggers::UseGlobal);

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Unlimited,
                                     LayerMask layers = LayerMask::All(),
                                     QueryTriggers triggers = QueryTriggers::UseGlobal);

/// Fills `found` in the colliders' creation order, as far as it has room, and returns how many it wrote.
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers = LayerMask::All(),
                  QueryTriggers triggers = QueryTriggers::UseGlobal);

/// Casts on the worker threads and waits for them. `hits` gets the nearest hit of each command, or an empty one.
void RaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> hits);

/// The surfaces, in world space, of the enabled colliders that are no triggers and have no rigid body.
std::vector<Triangle> StaticTriangles(LayerMask layers);

Vec3 Gravity();
/// From the collision matrix, which governs bodies and triggers, but no query.
bool LayersCollide(int first, int second);

}  // namespace Engine::Physics
