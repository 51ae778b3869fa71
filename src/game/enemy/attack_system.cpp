/*
 * Turns the events in the enemies' AI components into entries in the shared EnemyAttacks lists.
 * Update empties all three lists and then lets Strike, Explode and Spray refill them, each testing
 * the player's distance in its own way. The lists therefore hold one frame's attacks, and must be
 * read before the next Update.
 */
#include "game/enemy/attack_system.h"

#include "game/enemy/enemy_ai.h"
#include "game/level/position_utils.h"
#include "game/player/player_state_singleton.h"

namespace Game::Enemy {

using PositionUtils::Flat;

void PukeRangeAttackComp::Init() { Morva::Ecs::ComponentPool<PukeRangeAttackComp>::Reset = Reset; }

void PukeRangeAttackComp::Reset(PukeRangeAttackComp& comp) {
    if (comp.pukeParticleGameObject) comp.pukeParticleGameObject->SetActive(false);
}

void AttackSystem::Update() {
    enemyAttacks->explosionAttacks.clear();
    enemyAttacks->meleeAttacks.clear();
    enemyAttacks->rangeAttacks.clear();

    const Vec3 playerPos = PlayerStateSingleton::Instance().playerPos;
    Strike(playerPos);
    Explode(playerPos);
    Spray(playerPos);
}

void AttackSystem::Strike(Vec3 playerPos) const {
    Q().For<MeleeAIComp, MeleeAttackComp, EnemyDamageComp, TransformComp>(
        [&](MeleeAIComp& ai, MeleeAttackComp& attack, EnemyDamageComp& strength, TransformComp& placed) {
            if (!ai.onAttackPointEvent) return;
            // Reach is tested again when the blow lands, on the ground only, because the player
            // may have moved since the attack began.
            const Vec3 toEnemy = Flat(placed.transform->Position() - playerPos);
            if (glm::length(toEnemy) > ai.attackRangeSecondCheck) return;
            const Vec3 normal = Engine::Normalized(toEnemy);
            // With offsets of 0.3 and 1.2, the effect shows 0.3 m from the player toward the enemy
            // and 1.2 m up.
            const Vec3 point = playerPos + normal * attack.hitPointLocalZ + Axis::Up * attack.hitPointLocalY;
            enemyAttacks->meleeAttacks.push_back({point, normal, strength.damage});
        });
}

void AttackSystem::Explode(Vec3 playerPos) const {
    Q().For<ExplosiveEnemyAIComp, ExplosionAttackComp, TransformComp>(
        [&](Entity enemy, ExplosiveEnemyAIComp& ai, ExplosionAttackComp& attack, TransformComp& placed) {
            // The state machine does not clear explodeEvent; destroying the enemy below is what
            // limits it to one blast.
            if (!ai.explodeEvent) return;
            const Vec3 center = placed.transform->Position();
            // The particle appears whether or not the player is within the radius.
            Creation::Instantiate(GetWorld(), attack.explosionParticle, center, placed.transform->Rotation());
            if (glm::distance(center, playerPos) < attack.radius) {
                enemyAttacks->explosionAttacks.push_back({center, attack.radius, attack.damage});
            }
            // This does not count as a kill.
            enemy.Destroy();
        });
}

void AttackSystem::Spray(Vec3 playerPos) const {
    Q().For<RangeEnemyAIComp, PukeRangeAttackComp, TransformComp>([&](RangeEnemyAIComp& ai, PukeRangeAttackComp& attack,
                                                                      TransformComp& placed) {
        if (ai.onAttackStartEvent) attack.pukeParticleGameObject->SetActive(true);
        // Comes after the start, so a frame long enough to hold both events leaves the spray off.
        if (ai.onAttackEndEvent) attack.pukeParticleGameObject->SetActive(false);
        if (!ai.duringAttackEvent || !attack.damageInterval.UpdateLooped(Time::DeltaTime())) return;
        const Vec3 toPlayer = playerPos - placed.transform->Position();
        // Tested after the timer, so an interval that ends with the player out of range is spent
        // without damage.
        if (glm::length(toPlayer) > ai.attackRange) return;
        // This direction runs from enemy to player, opposite to the normal of a melee strike.
        enemyAttacks->rangeAttacks.push_back({playerPos, Engine::Normalized(Flat(toPlayer)), attack.damagePerInterval});
    });
}

}  // namespace Game::Enemy
