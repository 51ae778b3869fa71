/*
 * Two passes run each frame: the first answers new hits with blood, fresh timers and the flash,
 * and the second counts the timers down for the enemies. Recover does not touch the agent; it sets
 * pausedByHit, which EnemyMovementSystem reads when it steers.
 */
#include "game/enemy/enemy_hit_effect_system.h"

#include "game/enemy/enemy_movement_system.h"
#include "game/gun/bullet.h"
#include "morva/misc/animator_comp.h"

namespace Game {

using Morva::Misc::AnimatorComp;

namespace {

void Recover(EnemyHitEffectComp& effect, EnemyMovementComp& movement, AnimatorComp& animated) {
    effect.pauseMovementTimer.Update(Time::DeltaTime());
    effect.pauseAnimationTimer.Update(Time::DeltaTime());
    bool flashJustEnded = false;
    effect.materialEffectTimer.Update(Time::DeltaTime(), flashJustEnded);
    if (flashJustEnded) effect.ShowFlash(false);

    // Written in every frame, so the pause lifts by itself once the timer is done.
    movement.pausedByHit = !effect.pauseMovementTimer.Done();
    animated.animator->speed = effect.pauseAnimationTimer.Done() ? 1 : 0;
}

}  // namespace

void EnemyHitEffectComp::ShowFlash(bool flash) const {
    for (const HitMaterialEffectEntry& entry : hitMaterialEffects) {
        entry.renderer->SetMaterials(flash ? entry.hitEffectMaterials : entry.originalMaterials);
    }
}

void EnemyHitEffectSystem::Update() {
    Q().Include<OnBulletHitComp>().For<EnemyHitEffectComp>([this](Entity enemy, EnemyHitEffectComp& effect) {
        for (const BulletHit& hit : BulletHitTable::Instance().GetHits(enemy)) {
            Creation::InstantiatePooled(GetWorld(), effect.bloodEffectPrefab, hit.hitPoint,
                                        Engine::LookRotation(hit.hitNormal));
        }
        // A further hit replaces the timers instead of adding to them: hits at 0 and 0.06 s stop
        // the enemy until about 0.16 s.
        effect.pauseMovementTimer = Timer(StopDuration);
        effect.pauseAnimationTimer = Timer(StopDuration);
        effect.materialEffectTimer = Timer(FlashDuration);
        effect.ShowFlash(true);
    });
    Q().For<EnemyHitEffectComp, EnemyMovementComp, AnimatorComp>(Recover);
}

}  // namespace Game
