/*
 * Puts two components into one entity and lists copies of it; a second press makes that four,
 * while the earlier copies keep two.
 */
#include "game/debug/serialized_entity_test.h"

#include "game/card/card.h"
#include "game/card/card_effects.h"
#include "morva/tarnwick/attributes.h"

void TestMono::Test() {
    entity.components.emplace_back(Game::Card::CardComp{});
    entity.components.emplace_back(Game::Card::DamageBoostCardComp{});
    entities.push_back(entity);
    entities.push_back(entity);
}

void TestMono::Annotate(Engine::TypeInfo& type) { type.Method("Test").markers.Add(Morva::Tarnwick::ButtonAttribute{}); }
