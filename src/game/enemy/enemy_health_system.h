// Takes this frame's hits off the enemies' health, and turns the dead into ragdolls that sink away.
#pragma once

#include "game/enemy/ragdoll_mono.h"
#include "game/gun/bullet.h"

namespace Game {

/// Remains lie for a delay, then sink one metre and are destroyed.
struct MoveIntoGroundAndDestroyComp : IComponent {
    std::vector<Ref<Engine::Rigidbody>> bodies;
    Timer delayTimer;
    Timer movementTimer;
};

class EnemyHealthAndDamageSystem : public SystemBase {
public:
    void Update();

private:
    static constexpr float DeathImpulse = 5;  // newton seconds, on each body
    static constexpr float SinkDelay = 2;     // seconds
    static constexpr float SinkDuration = 3;

    void Kill(Entity enemy, const BulletHit& lastHit) const;
    void Sever(const Enemy::RagdollMono& ragdoll, const Enemy::RagdollRemovablePart& part, const BulletHit& hit) const;
    void LeaveToSink(GameObject& remains, std::vector<Ref<Engine::Rigidbody>> bodies) const;
};

}  // namespace Game
