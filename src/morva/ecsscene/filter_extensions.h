// Finds a filter's nearest or farthest entity.
#pragma once

#include "morva/ecs/filter.h"
#include "morva/ecsscene/game_object_entity.h"

namespace Morva::EcsScene {

/// With no entity: Entity::Null, and the largest float (its negative for the farthest).
struct DistanceSearchResult {
    Ecs::Entity entity = Ecs::Entity::Null;
    float distance = std::numeric_limits<float>::max();
};

/// Of equal distances, the first one visited wins.
namespace FilterExtensions {

using DistanceFunc = std::function<float(Engine::Vec3 pos, Ecs::Entity e1)>;

DistanceSearchResult GetClosestEntity(Ecs::Filter filter, Engine::Vec3 pos);
DistanceSearchResult GetFarthestEntity(Ecs::Filter filter, Engine::Vec3 pos);
DistanceSearchResult GetClosestEntity(Ecs::Filter filter, Engine::Vec3 pos, const DistanceFunc& distanceFunc);

}  // namespace FilterExtensions
}  // namespace Morva::EcsScene
