// Moves the bullets, and records what they hit.
#pragma once

#include "game/gun/bullet.h"

namespace Game {

class BulletSystem : public SystemBase {
public:
    void Update();

private:
    void Fly(Entity bullet, const BulletSettings& settings, Transform& transform);
    std::optional<BulletHit> FindHit(const BulletSettings& settings, const Engine::Ray& flight, float step);

    std::array<Ref<Engine::Collider>, 32> colliders;
    Ref<BulletHitTable> hitTable = BulletHitTable::Instance();
};

}  // namespace Game
