/*
 * Runs the cycle of offering and applying cards. Awake turns the deck into entities, and Update
 * opens a popup once a wave is completed and looks for a click in it. A click marks the card and
 * starts a routine that animates the slots, lets the next wave begin, destroys the popup and
 * applies the card. The popup's existence and then moveToNextWave keep Update from making a second
 * offer for the same wave.
 */
#include "game/card/card_system.h"

#include <set>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/card/card_effects.h"
#include "game/level/level_state.h"
#include "game/level/pause_system.h"
#include "game/wave/wave.h"
#include "morva/tween/tween_system.h"
#include "morva/ui/buttons.h"

namespace Game::Card {

using Morva::EcsScene::MorToEntityArray;
using Morva::UI::ClickedComp;

namespace {

// Calls the effects one after another in the order of the list. An effect missing from Effects
// below would be neither described nor applied.
template <class... Effect>
struct EffectList {
    static void UpdateDescriptions(Morva::Ecs::World& world) { (Effect::UpdateDescription(world), ...); }
    static void UseCards(Morva::Ecs::World& world) { (Effect::UseCard(world), ...); }
};

using Effects = EffectList<DamageBoostCardComp, ExtraMagazineCardComp, FastReloadComp, FireRateBoostCardComp,
                           HealCardComp, HealthBonusCardComp, SpeedBoostCardComp>;

// Returns a reference into the card's component, which Draw relies on when it keeps views of the
// text.
const std::string& GroupOf(Entity card) { return card.GetComponent<CardComp>().groupId; }

void Show(Entity card, CardUIComp& slot) {
    const CardComp& face = card.GetComponent<CardComp>();
    // None, for a card without a gun, switches both overlays off.
    const GunType gun =
        card.HasComponent<GunUpgradeCardComp>() ? card.GetComponent<GunUpgradeCardComp>().gunType : GunType::None;
    slot.cardEntity = card;
    slot.titleText->SetText(face.title);
    slot.descriptionText->SetText(face.description);
    slot.icon->sprite = face.icon;
    slot.pistolUpgradeOverlay->SetActive(gun == GunType::Pistol);
    slot.rifleUpgradeOverlay->SetActive(gun == GunType::Rifle);
}

}  // namespace

void CardSystem::Awake() {
    for (const CardEntry& entry : PrefabReferences::Instance().deck->cards) {
        for (int copy = 0; copy < entry.count; ++copy) {
            // Copies are separate entities, so a count of 3 gives three chances in a draw, and
            // each copy is discarded by itself.
            cards.push_back(Creation::Instantiate(GetWorld(), entry.upgradeEntityPrefab));
            if (entry.discardAfterUse) discardAfterUseTable.insert(cards.back());
        }
    }
    // Comes after the loop, since it describes just the cards that exist by then.
    UpdateCardDescriptions();
}

void CardSystem::UpdateCardDescriptions() { Effects::UpdateDescriptions(GetWorld()); }

void CardSystem::UseCards() {
    Effects::UseCards(GetWorld());
    // Waits until the effects have run, as they find the picked cards by this component.
    Q().Include<UseCardComp>().RemoveComponentAll<UseCardComp>();
}

void CardSystem::Update() {
    const WaveInfoSingleton& waves = WaveInfoSingleton::Instance();
    const bool betweenWaves =
        waves.currentWaveIsCompleted && !waves.moveToNextWave && waves.currentWave != waves.numberOfWaves;
    // A player who fell with the wave's last enemy gets the end popup, and no cards on top of it.
    const bool playing = LevelStateSingleton::Instance().state == LevelStateSingleton::GameState::Game;
    if (betweenWaves && playing && Q().Include<CardPopupComp>().IsEmpty()) Offer();

    Q().For<CardPopupComp>([this](Entity popup, CardPopupComp& slotObjects) { TakeClick(popup, slotObjects); });
    // Kept outside the query above, because the routine's last step destroys the popup that the
    // query goes through.
    closeCardPopupRoutine.Update();
}

void CardSystem::Offer() {
    // Cards marked at the previous offer leave the list only now. Their entities stay, as the
    // popup and the effect still needed them after the marking.
    std::erase_if(cards, [](Entity card) { return card.HasComponent<DiscardedCardComp>(); });
    if (cards.empty()) {
        // With no popup there will be no click to release the next wave, so it is released here.
        WaveInfoSingleton::Instance().moveToNextWave = true;
        return;
    }

    const Entity popup = Creation::Instantiate(GetWorld(), PrefabReferences::Instance().upgradePopup);
    const std::vector<Entity> slots = MorToEntityArray(popup.GetComponent<CardPopupComp>().cardUIEntities);
    const std::vector<Entity> offer = Draw();
    for (size_t k = 0; k < slots.size(); ++k) {
        // Happens when fewer groups are left than there are slots: with two cards on offer, the
        // third slot is hidden.
        if (k >= offer.size()) {
            Morva::EcsScene::GetGameObject(slots[k]).SetActive(false);
            continue;
        }
        if (discardAfterUseTable.contains(offer[k])) offer[k].AddComponent<DiscardedCardComp>();
        Show(offer[k], slots[k].GetComponent<CardUIComp>());
    }
}

/// Each copy is equally likely, so a card's count is its weight.
std::vector<Entity> CardSystem::Draw() const {
    // Needs at least one card, which Offer has checked.
    const auto drawOne = [this] { return cards[Engine::Random().Range(0, static_cast<int>(cards.size()))]; };
    // The results are dropped; this just moves the random generator on.
    for (int draw = 0; draw < IgnoredDraws; ++draw) drawOne();

    std::set<std::string_view> groupsLeft;
    for (const Entity card : cards) groupsLeft.insert(GroupOf(card));
    std::vector<Entity> offer;
    while (offer.size() < MaxOffer && !groupsLeft.empty()) {
        // A card whose group is already taken is drawn again. The loop ends because each group
        // left has a card in the list. With three copies in group A and one in B, A comes first in
        // three of four offers, and the offer then stops at two cards.
        const Entity card = drawOne();
        if (groupsLeft.erase(GroupOf(card)) > 0) offer.push_back(card);
    }
    return offer;
}

void CardSystem::TakeClick(Entity popup, const CardPopupComp& slotObjects) {
    const std::vector<Entity> slots = MorToEntityArray(slotObjects.cardUIEntities);
    // If two slots were clicked in the same frame, the first in the list counts.
    const auto clicked = std::ranges::find_if(slots, [](Entity slot) { return slot.HasComponent<ClickedComp>(); });
    if (clicked == slots.end()) return;

    // Stripping the unpicked slots as well keeps a further click from starting a second routine
    // while the popup closes.
    for (const Entity slot : slots) {
        slot.RemoveComponent<ClickedComp>();
        slot.RemoveComponent<Morva::UI::ButtonComp>();
    }
    const Entity card = clicked->GetComponent<CardUIComp>().cardEntity;
    card.AddComponent<UseCardComp>();
    Engine::Log::Info("Using card: {}", card.GetComponent<CardComp>().title);
    // Passes an index because the iterator points into the local vector, which is gone when the
    // routine resumes. The routine takes its own copy of the slots for the same reason.
    closeCardPopupRoutine = Morva::Core::Routine(CloseCardPopupRoutine(popup, slots, clicked - slots.begin()));
}

Engine::Sequence CardSystem::CloseCardPopupRoutine(Entity popup, std::vector<Entity> slots, size_t selectedCardIdx) {
    for (size_t k = 0; k < slots.size(); ++k) {
        slots[k].AddComponent<ExecuteInPauseComp>();
        Morva::Tween::TweenRunner& tween = Morva::Tween::EntityTweenExtensions::Tween(slots[k], false);
        // The picked slot jumps to 1.1 times its size and eases back to 1, while the others shrink
        // to 0.
        if (k == selectedCardIdx) tween.SetScaleRelative(Vec3(PickedScale));
        tween.ScaleToRelative(PickDuration, Vec3(k == selectedCardIdx ? 1 : 0), Morva::Tween::Easing::SmoothStart2);
    }
    // As long as the tweens take, so the popup is not destroyed halfway through them.
    Engine::Sequence wait = Morva::Core::Routine::WaitSeconds(PickDuration);
    co_yield std::move(wait);

    // Set in the same step that destroys the popup, so the next Update does not find both gone and
    // offer again.
    WaveInfoSingleton::Instance().moveToNextWave = true;
    popup.Destroy();
    UseCards();
}

}  // namespace Game::Card
