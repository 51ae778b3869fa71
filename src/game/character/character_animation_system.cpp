/*
 * Copies the state of the player and his controller into the animator: shots and reloads through
 * layer weights and upper-body states, movement through parameters. Within an update shooting
 * comes first, then the start of a reload, then movement. All of it stops once the level is
 * failed.
 */
#include "game/character/character_animation_system.h"

#include "game/character/character_controller_system.h"
#include "game/gun/gun.h"
#include "game/level/level_state.h"
#include "game/names/anim_c.h"
#include "game/player/player_state_singleton.h"

namespace Game {
namespace {

using Engine::Animator;

constexpr float Nudge = 0.001f;  // seconds; just enough for a new state to take hold

void AnimateShooting(Animator& animator, GunType gunType, const PlayerStateSingleton& player) {
    // A pistol plays one clip for each shot. A rifle instead fades nothing in: its shooting layer
    // is switched fully on or off, and the upper-body layer is silenced so that it cannot cover
    // the pose.
    if (gunType == GunType::Pistol) {
        if (player.gunShotThisFrame) PlayOnUpperBody(animator, AnimC::StateHash::UpperbodyMasked_ShootOnce);
    } else if (gunType == GunType::Rifle) {
        animator.SetLayerWeight(AnimC::Layer::UpperbodyMasked, 0);
        animator.SetLayerWeight(AnimC::Layer::AdditiveNoMask, player.playContinuousShootingAnimation ? 1.0f : 0.0f);
    }
}

/// Stretches the clip over the gun's reload time.
void StartReload(Animator& animator, float duration) {
    PlayOnUpperBody(animator, AnimC::StateHash::UpperbodyMasked_Reload);
    // Until the animator has advanced, the layer's current clip may still be the previous one, and
    // its length would give the wrong speed.
    animator.Advance(Nudge);
    const float clipLength = animator.GetCurrentClipLength(AnimC::Layer::UpperbodyMasked);
    // A clip of 3 seconds for a reload of 1.5 gets the speed 2. The lower bound keeps a duration
    // of 0 from dividing by zero.
    animator.SetFloat(AnimC::Float::ReloadSpeedMultiplier, clipLength / std::max(duration, Nudge));
}

void AnimateMovement(Animator& animator, const CharacterControllerComp& character) {
    const CharacterController& controller = *character.controller;
    const Engine::GroundingReport& ground = controller.motor->Grounding();
    // Measures speed along one body axis, laid onto the slope, as a share of the current limit.
    // With the default limits, 5 m/s forward gives 0.5 standing and 1 crouched.
    const auto shareOfTopSpeed = [&](Vec3 axis) {
        const Vec3 alongGround = Engine::Normalized(Engine::ProjectOnPlane(axis, ground.groundNormal));
        const float limit = controller.GroundSpeedLimit();
        return limit > 0 ? glm::dot(alongGround, controller.motor->BaseVelocity()) / limit : 0;
    };
    animator.SetBool(AnimC::Bool::Crouch, controller.isCrouching);
    animator.SetFloat(AnimC::Float::MovementX, shareOfTopSpeed(animator.GetTransform().Right()));
    animator.SetFloat(AnimC::Float::MovementY, shareOfTopSpeed(animator.GetTransform().Forward()));
    if (character.input.jumpDown) animator.SetTrigger(AnimC::Trigger::Jump);
    animator.SetBool(AnimC::Bool::OnAir, !ground.isStableOnGround);
}

}  // namespace

void PlayOnUpperBody(Animator& animator, int state) {
    animator.SetLayerWeight(AnimC::Layer::UpperbodyMasked, 1);
    animator.Play(state, AnimC::Layer::UpperbodyMasked, 0.0f);
}

void CharacterAnimationSystem::Update() {
    // Nothing may disturb the death animation.
    if (LevelStateSingleton::Instance().state == LevelStateSingleton::GameState::LevelFailed) return;

    const PlayerStateSingleton& player = PlayerStateSingleton::Instance();
    Q().For<GunHolderComp, CharacterControllerComp, CharacterAnimatorComp>(
        [&](GunHolderComp& holder, CharacterControllerComp& character, CharacterAnimatorComp& body) {
            // For a rifle, AnimateShooting sets the upper-body layer's weight to 0, which would
            // hide an equip or reload clip still playing there.
            if (!player.playingEquipAnimation && !player.reloading) {
                AnimateShooting(*body.animator, holder.gunEntity.GetComponent<GunComp>().gunType, player);
            }
            // Follows the shooting step so that the reload has the last word on the upper-body
            // layer.
            if (player.reloadStartThisFrame) StartReload(*body.animator, player.reloadDuration);
            AnimateMovement(*body.animator, character);
        });
}

}  // namespace Game
