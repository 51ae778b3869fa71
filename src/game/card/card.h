// A card, which is an entity with a text and one effect, and the popup that offers some.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/gun/gun.h"

namespace Game::Card {

enum class CardType { None = -1, DamageBoost, ExtraMagazine, FastReload, FireRateBoost, Heal, HealthBonus, SpeedBoost };

struct CardComp : IComponent {
    std::string title;
    std::string description;  // written by its effect when the level starts
    Ref<Engine::Sprite> icon;
    /// An offer has at most one card of a group.
    std::string groupId;
    ENGINE_FIELDS(CardComp, title, description, icon, groupId)
};

struct CardSerialized : SerializedComponent<CardComp> {};

/// The gun that the card's effect is for.
struct GunUpgradeCardComp : IComponent {
    GunType gunType = GunType::Rifle;
    ENGINE_FIELDS(GunUpgradeCardComp, gunType)
};

struct GunUpgradeCardSerialized : SerializedComponent<GunUpgradeCardComp> {};

/// On the picked card, until its effect is applied.
struct UseCardComp : IComponent {};
/// On a card that will not be offered again.
struct DiscardedCardComp : IComponent {};

/// One slot of the popup. Its entity is a button too.
struct CardUIComp : IComponent {
    Ref<Engine::Label> titleText;
    Ref<Engine::Label> descriptionText;
    Ref<Engine::Image> icon;
    Entity cardEntity;
    Ref<GameObject> pistolUpgradeOverlay;
    Ref<GameObject> rifleUpgradeOverlay;
    ENGINE_FIELDS(CardUIComp, titleText, descriptionText, icon, pistolUpgradeOverlay, rifleUpgradeOverlay)
};

struct CardUISerialized : SerializedComponent<CardUIComp> {};

struct CardPopupComp : IComponent {
    std::vector<Ref<Morva::EcsScene::GameObjectEntity>> cardUIEntities;
    ENGINE_FIELDS(CardPopupComp, cardUIEntities)
};

struct CardPopupSerialized : SerializedComponent<CardPopupComp> {};

}  // namespace Game::Card
