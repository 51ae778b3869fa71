// The attacks that reach the player in this frame.
#pragma once

#include "game/vocabulary.h"

namespace Game::Enemy {

struct MeleeAttack {
    Vec3 hitPoint;
    Vec3 hitNormal;  // from the player toward the enemy
    int damage = 0;
};

struct ExplosionAttack {
    Vec3 explosionCenter;
    float explosionRadius = 0;
    int damage = 0;
};

struct RangeAttack {
    Vec3 hitPoint;
    Vec3 hitNormal;  // from the enemy toward the player
    int damage = 0;
};

struct EnemyAttacks : Singleton<EnemyAttacks> {
    std::vector<MeleeAttack> meleeAttacks;
    std::vector<ExplosionAttack> explosionAttacks;
    std::vector<RangeAttack> rangeAttacks;
};

}  // namespace Game::Enemy
