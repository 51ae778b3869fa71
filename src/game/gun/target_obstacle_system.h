// Props that can be shot away.
#pragma once

#include "game/gun/bullet.h"

namespace Game {

/// The entity also needs a BulletHitListenerComp.
struct TargetObstacleComp : IComponent {
    int health = 0;
    ENGINE_FIELDS(TargetObstacleComp, health)
};

struct TargetObstacleSerialized : SerializedComponent<TargetObstacleComp> {};

class TargetObstacleSystem : public SystemBase {
public:
    void Update() {
        Q().Include<OnBulletHitComp>().For<TargetObstacleComp>([](Entity entity, TargetObstacleComp& obstacle) {
            if (const auto* hits = BulletHitTable::Instance().TryGetHits(entity)) obstacle.health -= TotalDamage(*hits);
            if (obstacle.health <= 0) entity.Destroy();
        });
    }
};

}  // namespace Game
