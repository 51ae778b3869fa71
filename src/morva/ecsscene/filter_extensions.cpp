/*
 * Both straight-line searches add TransformComp to the filter and end in the overload with a
 * distance function, which visits the matches and keeps the smallest value.
 */
#include "morva/ecsscene/filter_extensions.h"

namespace Morva::EcsScene::FilterExtensions {

using Ecs::Entity;
using Engine::Vec3;

namespace {

float StraightDistance(Vec3 pos, Entity entity) { return glm::distance(pos, GetTransform(entity).Position()); }

}  // namespace

DistanceSearchResult GetClosestEntity(Ecs::Filter filter, Vec3 pos) {
    return GetClosestEntity(filter.Include<TransformComp>(), pos, StraightDistance);
}

DistanceSearchResult GetFarthestEntity(Ecs::Filter filter, Vec3 pos) {
    // Entities at 3 and 8 score -3 and -8, so the smallest score is the farthest entity; the sign
    // is turned back on return.
    const auto negated = [](Vec3 from, Entity entity) { return -StraightDistance(from, entity); };
    const DistanceSearchResult found = GetClosestEntity(filter.Include<TransformComp>(), pos, negated);
    return {found.entity, -found.distance};
}

DistanceSearchResult GetClosestEntity(Ecs::Filter filter, Vec3 pos, const DistanceFunc& distanceFunc) {
    DistanceSearchResult best;
    filter.For([&](Entity entity) {
        const float distance = distanceFunc(pos, entity);
        // A NaN distance never compares as less, so it cannot win.
        if (distance < best.distance) best = {entity, distance};
    });
    return best;
}

}  // namespace Morva::EcsScene::FilterExtensions
