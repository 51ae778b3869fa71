// The seven effects. Each describes the cards that have it, and applies those of them that were picked.
#pragma once

#include "game/vocabulary.h"

namespace Game::Card {

// Gives the percentage effects a field of the same name, which the shared templates in the source
// file read whatever the effect's type.
struct PercentageEffect {
    // 150 stands for 15 percent.
    int percentageQuantized = 0;  // thousandths
    ENGINE_FIELDS(PercentageEffect, percentageQuantized)
};

/// This, the reload and the fire-rate effect need a GunUpgradeCardComp beside them.
struct DamageBoostCardComp : IComponent, PercentageEffect {
    // Static, as one call covers the cards of this effect in the whole world. Run it again after
    // changing a percentage or adding cards, or their text stays as it was.
    static void UpdateDescription(Morva::Ecs::World& world);
    static void UseCard(Morva::Ecs::World& world);
};

struct DamageBoostCardSerialized : SerializedComponent<DamageBoostCardComp> {};

/// For the rifle.
struct ExtraMagazineCardComp : IComponent {
    // Whole magazines and not thousandths, hence no PercentageEffect.
    int extraMagazineCount = 0;
    ENGINE_FIELDS(ExtraMagazineCardComp, extraMagazineCount)

    static void UpdateDescription(Morva::Ecs::World& world);
    static void UseCard(Morva::Ecs::World& world);
};

struct ExtraMagazineCardSerialized : SerializedComponent<ExtraMagazineCardComp> {};

struct FastReloadComp : IComponent, PercentageEffect {
    static void UpdateDescription(Morva::Ecs::World& world);
    // Raises the reload bonus of the gun type named on the card.
    static void UseCard(Morva::Ecs::World& world);
};

struct FastReloadSerialized : SerializedComponent<FastReloadComp> {};

struct FireRateBoostCardComp : IComponent, PercentageEffect {
    static void UpdateDescription(Morva::Ecs::World& world);
    static void UseCard(Morva::Ecs::World& world);
};

struct FireRateBoostCardSerialized : SerializedComponent<FireRateBoostCardComp> {};

struct HealCardComp : IComponent, PercentageEffect {
    static void UpdateDescription(Morva::Ecs::World& world);
    // Acts once on current health and leaves the maximum alone.
    static void UseCard(Morva::Ecs::World& world);
};

struct HealCardSerialized : SerializedComponent<HealCardComp> {};

struct HealthBonusCardComp : IComponent, PercentageEffect {
    static void UpdateDescription(Morva::Ecs::World& world);
    // Raises current health by the same amount as the maximum.
    static void UseCard(Morva::Ecs::World& world);
};

struct HealthBonusCardSerialized : SerializedComponent<HealthBonusCardComp> {};

struct SpeedBoostCardComp : IComponent, PercentageEffect {
    static void UpdateDescription(Morva::Ecs::World& world);
    // Raises the air, ground and crouched speed limits by the same share.
    static void UseCard(Morva::Ecs::World& world);
};

struct SpeedBoostCardSerialized : SerializedComponent<SpeedBoostCardComp> {};

}  // namespace Game::Card
