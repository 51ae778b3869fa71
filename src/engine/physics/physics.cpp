/*
 * Answers ray, sphere and overlap queries by checking the arguments, building a filter from layers
 * and trigger choice, and handing the shape to the current ColliderIndex. A ray is a sphere cast
 * of radius 0, so single casts share one path. A batch has two phases: the calling thread checks
 * the commands and syncs the index, then jobs cast through CastSynced.
 */
#include "engine/physics/physics.h"

#include "engine/base/jobs.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/require.h"

namespace Engine::Physics {
namespace {

constexpr size_t RaysPerJob = 128;

ColliderIndex::Filter FilterFor(LayerMask layers, QueryTriggers triggers) {
    return {layers, triggers == QueryTriggers::UseGlobal ? PhysicsSettings::Current().queriesHitTriggers
                                                         : triggers == QueryTriggers::Collide};
}

void RequireSphere(Vec3 center, float radius) {
    Require(IsFinite(center), "The position of a physics query must be finite");
    Require(std::isfinite(radius) && radius >= 0, "The radius of a physics query must be finite, and not negative");
}

void RequireCast(const RaycastCommand& command, float radius) {
    RequireSphere(command.origin, radius);
    // Infinity passes as a distance, since it is the default; NaN does not, because no less-than
    // or greater-than test against it would hold.
    Require(IsFinite(command.direction) && !std::isnan(command.maxDistance),
            "The direction of a cast must be finite, and its distance a number");
}

// For the jobs of a batch. The index must have been synced for the command's layers, which
// RaycastBatch does once for the whole batch.
std::optional<RaycastHit> CastSynced(const RaycastCommand& command, float radius) {
    const Ray ray{command.origin, Normalized(command.direction)};
    if (ray.direction == Vec3()) return {};
    return ColliderIndex::Current().CastSynced(ray, radius, command.maxDistance,
                                               FilterFor(command.layers, command.triggers));
}

std::optional<RaycastHit> Cast(const RaycastCommand& command, float radius) {
    const Ray ray{command.origin, Normalized(command.direction)};
    if (ray.direction == Vec3()) return {};
    return ColliderIndex::Current().Cast(ray, radius, command.maxDistance, FilterFor(command.layers, command.triggers));
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, QueryTriggers triggers) {
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                     QueryTriggers triggers) {
    const RaycastCommand command{ray.origin, ray.direction, maxDistance, layers, triggers};
    RequireCast(command, radius);
    return Cast(command, radius);
}

int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask layers, QueryTriggers triggers) {
    RequireSphere(center, radius);
    const auto overlaps =
        ColliderIndex::Current().Overlapping(Capsule::Sphere(center, radius), FilterFor(layers, triggers));
    return CopyColliders(overlaps, found);
}

void RaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> hits) {
    Require(hits.size() >= commands.size(), "A batch of ray casts needs room for one hit for each command");
    LayerMask layers;
    // Each command is checked before the first cast, so a bad one throws while `hits` is still
    // untouched. Commands on layers 1 and 4 lead to one Sync for both.
    for (const RaycastCommand& command : commands) {
        RequireCast(command, 0);
        layers.bits |= command.layers.bits;
    }
    ColliderIndex::Current().Sync(layers);
    ParallelFor(commands.size(), RaysPerJob, [&](size_t begin, size_t end) {
        // Each slot is written by one job, so `hits` needs no lock. A miss overwrites its slot
        // with an empty hit; slots past the last command keep their contents.
        for (size_t i = begin; i < end; ++i) hits[i] = CastSynced(commands[i], 0).value_or(RaycastHit());
    });
}

Vec3 Gravity() { return PhysicsSettings::Current().gravity; }

bool LayersCollide(int first, int second) { return PhysicsSettings::Current().CollidingWith(first).Contains(second); }

}  // namespace Engine::Physics
