// Turns the events of the enemies' state machines into attacks on the player.
#pragma once

#include "game/enemy/enemy_attacks.h"

namespace Game::Enemy {

struct EnemyDamageComp : IComponent {
    int damage = 0;  // of one melee strike
    ENGINE_FIELDS(EnemyDamageComp, damage)
};

struct EnemyDamageSerialized : SerializedComponent<EnemyDamageComp> {};

/// Where a strike's effect shows: from the player toward the enemy, and upward.
struct MeleeAttackComp : IComponent {
    float hitPointLocalZ = 0;
    float hitPointLocalY = 0;
    ENGINE_FIELDS(MeleeAttackComp, hitPointLocalZ, hitPointLocalY)
};

struct MeleeAttackSerialized : SerializedComponent<MeleeAttackComp> {};

struct ExplosionAttackComp : IComponent {
    int damage = 0;  // the same anywhere within the radius
    float radius = 0;
    Ref<GameObject> explosionParticle;
    ENGINE_FIELDS(ExplosionAttackComp, damage, radius, explosionParticle)
};

struct ExplosionAttackSerialized : SerializedComponent<ExplosionAttackComp> {};

struct PukeRangeAttackComp : IComponent {
    /// Runs only while it sprays, and keeps its phase from one attack to the next.
    Timer damageInterval;
    int damagePerInterval = 0;
    Ref<GameObject> pukeParticleGameObject;
    ENGINE_FIELDS(PukeRangeAttackComp, damageInterval, damagePerInterval, pukeParticleGameObject)

    /// Start-up hook: installs Reset.
    static void Init();
    /// The spray must stop with the enemy, whose ragdoll may carry it on.
    static void Reset(PukeRangeAttackComp& comp);
};

struct PukeRangeAttackSerialized : SerializedComponent<PukeRangeAttackComp> {};

class AttackSystem : public SystemBase {
public:
    void Update();

private:
    void Strike(Vec3 playerPos) const;
    void Explode(Vec3 playerPos) const;
    void Spray(Vec3 playerPos) const;

    Ref<EnemyAttacks> enemyAttacks = EnemyAttacks::Instance();
};

}  // namespace Game::Enemy
