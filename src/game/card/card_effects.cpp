/*
 * Both halves of each effect work through queries over the world. UpdateDescription writes the
 * text of the cards with the effect, picked or not, while UseCard acts for those that carry a
 * UseCardComp. Gun effects add to totals in GunDataSingleton, whereas health and speed effects
 * change the components they find at that moment. The UseCardComp is left in place here, so the
 * caller has to remove it or the next UseCard applies the card again.
 */
#include "game/card/card_effects.h"

#include <fmt/core.h>

#include "game/card/card.h"
#include "game/character/character_controller_system.h"
#include "game/gun/gun_data_singleton.h"
#include "game/gun/quantized_value.h"
#include "game/player/player.h"

namespace Game::Card {

using Morva::Ecs::World;
using Player::PlayerHealthComp;

namespace {

/// The text has "{}" where the percentage goes.
template <class Effect>
void Describe(World& world, fmt::format_string<std::string> text) {
    // A card needs both components to match; one with a different effect keeps its text.
    world.Q().For<CardComp, Effect>([text](CardComp& card, Effect& effect) {
        card.description = fmt::format(text, QuantizedValue::PercentageString(effect.percentageQuantized));
    });
}

template <class Effect>
void AddGunBonus(World& world, int GunStatBonuses::*bonus) {
    // A picked card without a GunUpgradeCardComp does not match, and so adds nothing.
    world.Q().Include<UseCardComp>().For<Effect, GunUpgradeCardComp>([bonus](Effect& effect, GunUpgradeCardComp& card) {
        // Bonuses add up in thousandths and do not compound: two cards of 100 for the same gun
        // make 200, not 210. The other gun's entry is untouched.
        GunDataSingleton::Instance().gunStatBonusesMap[card.gunType].*bonus += effect.percentageQuantized;
    });
}

/// Calls `apply(target, thousandths)` for each picked card with the effect, and each component of the target's type.
template <class Effect, class Target, class Apply>
void ApplyTo(World& world, Apply apply) {
    // The inner query runs once per picked card, so two picked cards with the same effect change a
    // target twice. If there is no target at that moment, the effect is lost, as nothing is stored
    // for later.
    world.Q().Include<UseCardComp>().For<Effect>([&](Effect& effect) {
        world.Q().For<Target>([&](Target& target) { apply(target, effect.percentageQuantized); });
    });
}

}  // namespace

void DamageBoostCardComp::UpdateDescription(World& world) {
    Describe<DamageBoostCardComp>(world, "Boosts all damage dealt by {}");
}

void DamageBoostCardComp::UseCard(World& world) {
    AddGunBonus<DamageBoostCardComp>(world, &GunStatBonuses::damageBonusPercentageQuantized);
}

void ExtraMagazineCardComp::UpdateDescription(World& world) {
    // Has its own text because the value is a count and no percentage: 1 gives "Grants 1
    // magazine", 2 gives "Grants 2 magazines".
    world.Q().For<CardComp, ExtraMagazineCardComp>([](CardComp& card, ExtraMagazineCardComp& effect) {
        const int count = effect.extraMagazineCount;
        card.description =
            count < 2 ? fmt::format("Grants {} magazine", count) : fmt::format("Grants {} magazines", count);
    });
}

void ExtraMagazineCardComp::UseCard(World& world) {
    world.Q().Include<UseCardComp>().For<ExtraMagazineCardComp>([](ExtraMagazineCardComp& effect) {
        // Adds to one counter without looking at a gun type, so this card works without a
        // GunUpgradeCardComp.
        GunDataSingleton::Instance().newMagazineForRifle += effect.extraMagazineCount;
    });
}

void FastReloadComp::UpdateDescription(World& world) { Describe<FastReloadComp>(world, "Reload {} faster"); }

void FastReloadComp::UseCard(World& world) {
    AddGunBonus<FastReloadComp>(world, &GunStatBonuses::reloadSpeedBonusPercentageQuantized);
}

void FireRateBoostCardComp::UpdateDescription(World& world) {
    Describe<FireRateBoostCardComp>(world, "Boosts fire rate by {}");
}

void FireRateBoostCardComp::UseCard(World& world) {
    AddGunBonus<FireRateBoostCardComp>(world, &GunStatBonuses::fireRateBonusPercentageQuantized);
}

void HealCardComp::UpdateDescription(World& world) {
    Describe<HealCardComp>(world, "Restores {} of your maximum health");
}

void HealCardComp::UseCard(World& world) {
    ApplyTo<HealCardComp, PlayerHealthComp>(world, [](PlayerHealthComp& health, int share) {
        // The share is of the maximum and not of what is missing: 200 thousandths with a maximum
        // of 150 heals by 30, however much was lost.
        health.Heal(Engine::RoundToInt(QuantizedValue::Normalize(share) * static_cast<float>(health.maxHealth)));
    });
}

void HealthBonusCardComp::UpdateDescription(World& world) {
    Describe<HealthBonusCardComp>(world, "Increases your maximum health by {}");
}

void HealthBonusCardComp::UseCard(World& world) {
    ApplyTo<HealthBonusCardComp, PlayerHealthComp>(world, [](PlayerHealthComp& health, int share) {
        // Worked out once, before the maximum changes, and added to both values, so the missing
        // amount stays the same: with a bonus of 20, 60 of 100 becomes 80 of 120.
        const int bonus = QuantizedValue::CalculateBonus(health.maxHealth, share);
        health.maxHealth += bonus;
        health.currentHealth += bonus;
    });
}

void SpeedBoostCardComp::UpdateDescription(World& world) {
    Describe<SpeedBoostCardComp>(world, "Boosts your maximum speed by {}");
}

void SpeedBoostCardComp::UseCard(World& world) {
    ApplyTo<SpeedBoostCardComp, CharacterControllerComp>(world, [](CharacterControllerComp& character, int share) {
        CharacterController& controller = *character.controller;
        // Each limit grows from its present value, so these cards compound, unlike the gun
        // bonuses: at 100 thousandths, 10 becomes 11 and then 12.1. The list holds pointers so
        // that the loop writes to the controller's own fields.
        for (float* limit :
             {&controller.maxAirMoveSpeed, &controller.maxMovementSpeed, &controller.crouchedMaxMovementSpeed}) {
            *limit += *limit * QuantizedValue::Normalize(share);
        }
    });
}

}  // namespace Game::Card
