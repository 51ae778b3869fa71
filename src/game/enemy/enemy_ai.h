// The state machines of the three kinds of enemy. Their events last one frame, in which the AttackSystem reads them.
#pragma once

#include "game/vocabulary.h"

namespace Game::Enemy {

struct Chaser {
    float movementSpeed = 0;     // metres a second
    float rotationSpeed = 0;     // degrees a second
    float attackRange = 0;       // it stops there, too
    float attackAngleRange = 0;  // degrees from its forward axis within which it starts an attack
    ENGINE_FIELDS(Chaser, movementSpeed, rotationSpeed, attackRange, attackAngleRange)
};

/// An attack has two parts: up to its point, and from there to the end of its animation.
struct Attacker : Chaser {
    bool disableRotateToTargetDuringAttack = false;
    Timer startToAttackPointTimer;
    Timer attackPointToAnimationEndTimer;
    /// Runs only while it chases, so an attack that is repeated at once has no cooldown.
    Timer attackCooldownTimer;
    ENGINE_DERIVED_FIELDS(Attacker, Chaser, disableRotateToTargetDuringAttack, startToAttackPointTimer,
                          attackPointToAnimationEndTimer, attackCooldownTimer)
};

enum class MeleeEnemyAIState { None = 0, Chase = 1, Attack = 2 };

struct MeleeAIComp : IComponent, Attacker {
    float attackRangeSecondCheck = 0;  // the ground distance within which a strike lands
    MeleeEnemyAIState state = MeleeEnemyAIState::None;
    bool onAttackPointEvent = false;
    ENGINE_DERIVED_FIELDS(MeleeAIComp, Attacker, attackRangeSecondCheck)
};

struct MeleeAISerialized : SerializedComponent<MeleeAIComp> {};

enum class RangeEnemyAIState { None = 0, Chase = 1, Attack = 2 };

/// Sprays during the second part of its attack.
struct RangeEnemyAIComp : IComponent, Attacker {
    RangeEnemyAIState state = RangeEnemyAIState::None;
    bool onAttackStartEvent = false;
    bool onAttackEndEvent = false;
    bool duringAttackEvent = false;
};

struct RangeEnemyAISerialized : SerializedComponent<RangeEnemyAIComp> {};

enum class ExplosiveEnemyAIState { None = 0, Chase = 1, Explode = 2 };
ENGINE_ENUM(ExplosiveEnemyAIState, None, Chase, Explode)

struct ExplosiveEnemyAIComp : IComponent, Chaser {
    ExplosiveEnemyAIState state = ExplosiveEnemyAIState::None;
    Timer explosionAnimationStartToExplosionPointTimer;
    bool explodeEvent = false;
    ENGINE_DERIVED_FIELDS(ExplosiveEnemyAIComp, Chaser, state, explosionAnimationStartToExplosionPointTimer)
};

struct ExplosiveEnemyAISerialized : SerializedComponent<ExplosiveEnemyAIComp> {};

}  // namespace Game::Enemy
