/*
 * Takes the frame's attacks and then fall damage off the player's health, and afterwards updates
 * the health bar and the hit tint. The player state singleton carries the health and the hit flag
 * from the damage steps to the UI steps. Attacks must come before falls, because TakeAttacks
 * assigns the hit flag while a fall only raises it.
 */
#include "game/player/health_and_damage_system.h"

#include <fmt/core.h>

#include "game/character/character_controller_system.h"
#include "game/enemy/enemy_attacks.h"
#include "game/player/player_state_singleton.h"
#include "morva/core/float_math.h"
#include "morva/tween/easing.h"

namespace Game::Player {
namespace {

namespace FloatMath = Morva::Core::FloatMath;

constexpr Vec3 BlastEffectOffset{0, 2, 0};  // the effect shows on the player, not at the blast
constexpr float BarSharpness = 10;          // per second

void TakeFallDamage(PlayerHealthComp& health, CharacterControllerComp& character) {
    CharacterController& controller = *character.controller;
    const Engine::CharacterMotor& motor = *controller.motor;
    // Keeps the greatest downward speed of the time in the air: vertical velocities of -3, -12 and
    // -9 leave 12.
    if (!motor.Grounding().foundAnyGround) character.fallSpeed = std::max(character.fallSpeed, -motor.Velocity().y);
    // Takes the landing flag and clears it, so one landing is counted once.
    if (!std::exchange(controller.isLanded, false)) return;

    // Reset even after a harmless landing, so that the next fall starts from zero.
    const float fallSpeed = std::exchange(character.fallSpeed, 0);
    if (fallSpeed <= character.minFallDamageSpeed) return;
    const float severity = FloatMath::Normalize(fallSpeed, character.minFallDamageSpeed, character.maxFallDamageSpeed);
    // With limits of 10 and 20 and a fallDamage of 50, a landing at 15 has a severity of 0.5 and
    // costs 25. Faster than 20 still costs 50. The cast drops fractions, so a result below 1 does
    // not count as a hit.
    const int damage = static_cast<int>(character.fallDamage * Engine::Clamp01(severity));
    if (damage <= 0) return;
    health.currentHealth -= damage;
    PlayerStateSingleton::Instance().playerGetHitThisFrame = true;
}

void ShowHealth(HealthBarUIComp& bar) {
    const PlayerStateSingleton& player = PlayerStateSingleton::Instance();
    // The lower bound of 1 avoids a division by zero while no maximum has been published.
    const float share = static_cast<float>(player.currentHealth) / static_cast<float>(std::max(player.maxHealth, 1));
    const float step = FloatMath::LerpT(Time::DeltaTime(), BarSharpness);
    // The bar slides towards the share over several frames, while the text shows the new number at
    // once.
    bar.slider->SetNormalizedValue(Engine::Lerp(bar.slider->NormalizedValue(), share, step));
    bar.healthText->SetText(fmt::format("{}/{}", player.currentHealth, player.maxHealth));
}

void FadeTint(PlayerHitEffectUIComp& effect) {
    Timer& fade = effect.fadeOutDuration;
    if (PlayerStateSingleton::Instance().playerGetHitThisFrame) fade.Restart();
    fade.Update(Time::DeltaTime());
    effect.tint->GetGameObject().SetActive(!fade.Done());
    // Falls from maxAlpha to zero as the timer runs, and a new hit starts it again.
    effect.tint->color.a = effect.maxAlpha * (1 - Morva::Tween::Easing::SmoothStart2(fade.NormalizedTime()));
}

}  // namespace

void HealthAndDamageSystem::Update() {
    PlayerStateSingleton::Instance().playerGetHitThisFrame = false;
    Q().For<PlayerHealthComp, TransformComp>(
        [this](PlayerHealthComp& health, TransformComp& placed) { TakeAttacks(health, placed.transform->Position()); });
    Q().For<PlayerHealthComp, CharacterControllerComp>(TakeFallDamage);
    Q().For<HealthBarUIComp>(ShowHealth);
    Q().For<PlayerHitEffectUIComp>(FadeTint);
}

void HealthAndDamageSystem::TakeAttacks(PlayerHealthComp& health, Vec3 position) const {
    int sum = 0;
    const auto take = [&](int damage, Vec3 point, Quat rotation) {
        sum += damage;
        Creation::InstantiatePooled(GetWorld(), health.hitEffectPrefab, point, rotation);
    };
    const auto& attacks = Enemy::EnemyAttacks::Instance();
    for (const auto& strike : attacks.meleeAttacks)
        take(strike.damage, strike.hitPoint, Engine::LookRotation(strike.hitNormal));
    for (const auto& blast : attacks.explosionAttacks) take(blast.damage, position + BlastEffectOffset, {});
    for (const auto& spray : attacks.rangeAttacks)
        take(spray.damage, spray.hitPoint, Engine::LookRotation(spray.hitNormal));

    // Attacks of one frame are summed first: 20 and 25 against a health of 30 leave 0, not -15.
    health.currentHealth = std::max(0, health.currentHealth - sum);
    PlayerStateSingleton& player = PlayerStateSingleton::Instance();
    player.playerGetHitThisFrame = sum > 0;
    player.currentHealth = health.currentHealth;
    player.maxHealth = health.maxHealth;
}

}  // namespace Game::Player
