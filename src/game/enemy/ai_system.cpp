/*
 * Advances each enemy's state machine by one frame. Update reads the player's position once, Think
 * queries one kind of enemy and wraps its parts in a Body, and the Step overload for that
 * component does the rest. The melee and range kinds share StepAttacker, whose AttackEvents each
 * Step copies into its component. Walking is left to EnemyMovementComp, into which Chase writes
 * target, speeds and pause; only turning on the spot is done here.
 */
#include "game/enemy/ai_system.h"

#include "engine/base/random.h"
#include "game/enemy/enemy_movement_system.h"
#include "game/level/position_utils.h"
#include "game/names/anim_c.h"
#include "game/player/player_state_singleton.h"
#include "morva/animation/animator_extensions.h"
#include "morva/core/scene_extensions.h"
#include "morva/misc/animator_comp.h"

namespace Game::Enemy {
namespace {

using AnimC::StateHash::Base_Layer_Attack;
using AnimC::StateHash::Base_Layer_Run;
using Morva::Animation::MorCrossFadeOnce;

constexpr float FadeDuration = 0.1f;       // seconds
constexpr float RepeatedSprayFade = 0.1f;  // of the attack's length

/// One enemy in one frame, and the moves that all kinds share.
struct Body {
    Engine::Animator& animator;
    EnemyMovementComp& movement;
    Transform& transform;
    Vec3 playerPos;

    Vec3 ToPlayer() const { return playerPos - transform.Position(); }

    // Distance is measured in space and height is limited besides: with a range of 3, a player 1 m
    // away and 1.5 m up is 1.8 m off, yet out of reach.
    bool InRange(const Chaser& ai) const {
        return glm::length(ToPlayer()) < ai.attackRange && std::abs(ToPlayer().y) < AISystem::AttackHeightDiffMax;
    }

    bool Facing(const Chaser& ai) const { return Engine::Angle(transform.Forward(), ToPlayer()) < ai.attackAngleRange; }

    void TurnToPlayer() const {
        const Vec3 heading = Engine::Normalized(PositionUtils::Flat(ToPlayer()));
        // A player straight above or below leaves no ground direction to turn to.
        if (heading == Vec3(0)) return;
        Morva::Core::MorRotateTowards(transform, Engine::LookRotation(heading),
                                      movement.rotationSpeed * Time::DeltaTime());
    }

    /// At a random point of the cycle, so that a group does not run in step.
    void StartRunning() const { animator.Play(Base_Layer_Run, 0, Engine::Random().Value()); }

    /// True when it starts an attack.
    bool Chase(const Chaser& ai, bool cooledDown) const {
        MorCrossFadeOnce(animator, Base_Layer_Run, FadeDuration);
        movement.speed = ai.movementSpeed;
        movement.rotationSpeed = ai.rotationSpeed;
        movement.targetPos = playerPos;
        movement.stoppingDistance = ai.attackRange;
        movement.pausedByAI = InRange(ai);
        // In reach but still cooling down, the enemy stands paused and is not turned here.
        if (!movement.pausedByAI || !cooledDown) return false;

        // Facing is judged before the turn, so an enemy that has to turn attacks in a later frame
        // at the earliest.
        const bool attacks = Facing(ai);
        if (attacks) {
            MorCrossFadeOnce(animator, Base_Layer_Attack, FadeDuration);
        } else {
            TurnToPlayer();
        }
        return attacks;
    }
};

/// What happened in one frame of an attack.
struct AttackEvents {
    bool reachedPoint = false;
    bool pastPoint = false;
    bool reachedEnd = false;
    bool repeats = false;
};

void RestartTimers(Attacker& ai) {
    ai.startToAttackPointTimer.Restart();
    ai.attackPointToAnimationEndTimer.Restart();
    ai.attackCooldownTimer.Restart();
}

template <class AI>
AttackEvents StepAttacker(const Body& body, AI& ai) {
    using State = decltype(ai.state);
    AttackEvents events;
    if (ai.state == State::None) {
        ai.state = State::Chase;
        body.StartRunning();
    } else if (ai.state == State::Chase) {
        // The cooldown advances as the argument is evaluated, so it also runs down while the
        // player is out of reach.
        if (!body.Chase(ai, ai.attackCooldownTimer.Update(Time::DeltaTime()))) return events;
        ai.state = State::Attack;
        RestartTimers(ai);
    } else {
        if (!ai.disableRotateToTargetDuringAttack) body.TurnToPlayer();
        // The second timer runs only once the first is done. With 0.4 s and 0.6 s, pastPoint turns
        // true at 0.4 s and stays so until the attack ends, while reachedPoint marks the one frame
        // of the change.
        events.pastPoint = ai.startToAttackPointTimer.Update(Time::DeltaTime(), events.reachedPoint);
        if (!events.pastPoint || !ai.attackPointToAnimationEndTimer.Update(Time::DeltaTime(), events.reachedEnd))
            return events;

        // A repeat stays in the Attack state and keeps the enemy paused, so the caller must start
        // the animation again.
        events.repeats = body.InRange(ai) && body.Facing(ai);
        if (events.repeats) {
            RestartTimers(ai);
        } else {
            ai.state = State::Chase;
            body.movement.pausedByAI = false;
        }
    }
    return events;
}

void Step(const Body& body, MeleeAIComp& ai) {
    const AttackEvents events = StepAttacker(body, ai);
    // Assigned every frame, so the false of the next frame clears the event.
    ai.onAttackPointEvent = events.reachedPoint;
    if (events.repeats) body.animator.Play(Base_Layer_Attack, 0, 0.0f);
}

void Step(const Body& body, RangeEnemyAIComp& ai) {
    const AttackEvents events = StepAttacker(body, ai);
    ai.onAttackStartEvent = events.reachedPoint;
    ai.duringAttackEvent = events.pastPoint;
    ai.onAttackEndEvent = events.reachedEnd;
    if (!events.repeats) return;
    // Parts of 0.4 s and 0.6 s make a length of 1 s and a fade of 0.1 s.
    const float length = ai.startToAttackPointTimer.Duration() + ai.attackPointToAnimationEndTimer.Duration();
    body.animator.CrossFadeInFixedTime(Base_Layer_Attack, length * RepeatedSprayFade, 0);
}

void Step(const Body& body, ExplosiveEnemyAIComp& ai) {
    if (ai.state == ExplosiveEnemyAIState::None) {
        ai.state = ExplosiveEnemyAIState::Chase;
        body.StartRunning();
    } else if (ai.state == ExplosiveEnemyAIState::Chase) {
        // There is no cooldown and no way back: once it starts to explode, the player's retreat
        // does not stop it, and the pause set by Chase remains.
        if (body.Chase(ai, true)) ai.state = ExplosiveEnemyAIState::Explode;
    } else if (ai.explosionAnimationStartToExplosionPointTimer.Update(Time::DeltaTime())) {
        ai.explodeEvent = true;
    }
}

}  // namespace

template <class AI>
void AISystem::Think(Vec3 playerPos) const {
    using Morva::Misc::AnimatorComp;
    Q().For<AnimatorComp, AI, EnemyMovementComp, TransformComp>(
        [playerPos](AnimatorComp& animated, AI& ai, EnemyMovementComp& movement, TransformComp& placed) {
            Step(Body{*animated.animator, movement, *placed.transform, playerPos}, ai);
        });
}

void AISystem::Update() {
    const Vec3 playerPos = PlayerStateSingleton::Instance().playerPos;
    Think<MeleeAIComp>(playerPos);
    Think<ExplosiveEnemyAIComp>(playerPos);
    Think<RangeEnemyAIComp>(playerPos);
}

}  // namespace Game::Enemy
