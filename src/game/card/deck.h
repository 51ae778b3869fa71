// The cards that a level can offer.
#pragma once

#include "game/vocabulary.h"
#include "morva/sheetsettings/sheet_scriptable.h"

namespace Game::Card {

struct CardEntry {
    Ref<GameObject> upgradeEntityPrefab;
    int count = 0;
    /// Each copy is offered only once, picked or not.
    bool discardAfterUse = false;
    ENGINE_FIELDS(CardEntry, upgradeEntityPrefab, count, discardAfterUse)
};

struct DeckScriptable : Morva::SheetSettings::SheetScriptable {
    std::vector<CardEntry> cards;
    ENGINE_DERIVED_FIELDS(DeckScriptable, SheetBacked, cards)
};

struct CardSettingsSheetScriptable : Morva::SheetSettings::SheetScriptable {};

}  // namespace Game::Card
