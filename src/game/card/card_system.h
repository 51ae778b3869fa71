// Offers cards after each wave but the last, and applies the one that is picked.
#pragma once

#include <unordered_set>

#include "game/card/card.h"
#include "morva/core/routine.h"

namespace Game::Card {

class CardSystem : public SystemBase {
public:
    /// Makes an entity of each copy in the deck.
    void Awake();
    /// Also while the level is paused, as the popup makes it.
    void Update();

    void UpdateCardDescriptions();
    /// Applies the cards that have a UseCardComp, and takes that away.
    void UseCards();

private:
    static constexpr size_t MaxOffer = 3;
    static constexpr int IgnoredDraws = 100;
    static constexpr float PickDuration = 0.25f;  // seconds
    static constexpr float PickedScale = 1.1f;

    void Offer();
    std::vector<Entity> Draw() const;
    void TakeClick(Entity popup, const CardPopupComp& slotObjects);
    Engine::Sequence CloseCardPopupRoutine(Entity popup, std::vector<Entity> slots, size_t selectedCardIdx);

    std::vector<Entity> cards;
    std::unordered_set<Entity> discardAfterUseTable;
    Morva::Core::Routine closeCardPopupRoutine;
};

}  // namespace Game::Card
