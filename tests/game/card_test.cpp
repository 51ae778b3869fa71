// The cards between waves: what an offer holds, what their texts say, and what a picked card does.
#include "game/card/card.h"

#include <fmt/ranges.h>

#include "engine/ui/label.h"
#include "game/arena.h"
#include "game/gun/bullet.h"
#include "game/level/level_state.h"
#include "game/wave/wave.h"
#include "support/fingers.h"
#include "support/gun_table.h"

namespace Game::Card {
namespace {

using Testing::Find;

// The name serves as file name and title alike, so it must be unique within a deck. A second card
// of the same name would overwrite the first one's file.
struct Card {
    std::string name, group;
    int percentage = 150;  // thousandths
    int count = 1;
    bool discardAfterUse = false;
};

/// Writes a deck of rifle cards; `effect` is the card's effect component.
void WriteDeck(Testing::TestApp& app, const std::vector<Card>& cards,
               std::string_view effect = "FireRateBoostCardSerialized") {
    std::vector<std::string> entries;
    for (const Card& card : cards) {
        app.Write("templates/cards/" + card.name + ".json",
                  fmt::format(R"({{"components": {{
            "GameObjectEntity": {{}},
            "CardSerialized": {{"component": {{"title": "{}", "groupId": "{}"}}}},
            "GunUpgradeCardSerialized": {{"component": {{"gunType": "Rifle"}}}},
            "{}": {{"component": {{"percentageQuantized": {}}}}}}}}})",
                              card.name, card.group, effect, card.percentage));
        entries.push_back(
            fmt::format(R"({{"upgradeEntityPrefab": "templates/cards/{}", "count": {}, "discardAfterUse": {}}})",
                        card.name, card.count, card.discardAfterUse));
    }
    app.Write("settings/deck.json",
              fmt::format(R"({{"type": "DeckScriptable", "cards": [{}]}})", fmt::join(entries, ", ")));
}

/// Waves with nobody in them, but for the last, which keeps the level going.
void BootWaves(Testing::TestApp& app, int waves) {
    Testing::Arena arena;
    // Needs at least one wave. An empty wave is over at once, so the offer after it comes without
    // a fight.
    arena.waves.assign(waves - 1, {Testing::Arena::Group(0)});
    arena.waves.push_back({Testing::Arena::Group(1)});
    arena.Boot(app);
}

bool IsOffered() { return !Testing::Level().GetWorld().Q().Include<CardPopupComp>().IsEmpty(); }
const WaveInfoSingleton& Waves() { return WaveInfoSingleton::Instance(); }

/// The titles of the slots that are shown, in order.
std::vector<std::string> Offer() {
    std::vector<std::string> titles;
    // Skips hidden slots, so the number of titles is the number of cards on show.
    for (const char* slot : {"Card1", "Card2", "Card3"}) {
        if (Find(slot).ActiveInHierarchy()) titles.push_back(Find<Engine::Label>(std::string(slot) + "/Title").Text());
    }
    return titles;
}

TEST(Cards, AnOfferShowsOneCardOfEachGroupAndHidesTheSlotsItCannotFill) {
    const struct {
        std::vector<Card> deck;
        // The first deck holds four cards, counting both copies of "a", but two groups, so two
        // slots are filled. The last has four groups for three slots and fills three.
        size_t shown;
    } cases[] = {{{{"a", "one", 150, 2}, {"b", "one"}, {"c", "two"}}, 2},
                 {{{"a", "one"}}, 1},
                 {{{"a", "one"}, {"b", "two"}, {"c", "three"}, {"d", "three"}, {"e", "one"}}, 3},
                 {{{"a", "one"}, {"b", "two"}, {"c", "three"}, {"d", "four"}}, 3}};
    for (const auto& [deck, shown] : cases) {
        SCOPED_TRACE(fmt::format("{} cards", deck.size()));
        Testing::GameApp app;
        WriteDeck(app, deck);
        BootWaves(app, 2);
        ASSERT_TRUE(app.StepUntil(IsOffered));
        // The popup exists one frame before its slots are read.
        app.Step();
        const std::vector<std::string> titles = Offer();
        EXPECT_EQ(titles.size(), shown);
        std::set<std::string> groups;
        for (const std::string& title : titles) {
            // Titles equal names here, which leads from a shown title back to its card and group.
            // As many groups as titles means that no group was offered twice.
            groups.insert(std::ranges::find(deck, title, &Card::name)->group);
        }
        EXPECT_EQ(groups.size(), titles.size()) << fmt::format("{}", titles);
    }
}

TEST(Cards, WithNoCardLeftTheNextWaveBeginsWithoutAnOffer) {
    Testing::GameApp app;
    // The only card is discarded once used, so picking it empties the deck.
    WriteDeck(app, {{"once", "one", 150, 1, true}});
    BootWaves(app, 3);
    ASSERT_TRUE(app.StepUntil(IsOffered));
    app.Step();
    EXPECT_THAT(Offer(), testing::ElementsAre("once"));
    Testing::Finger(app).Tap("Card1");
    ASSERT_TRUE(app.StepUntil([] { return Waves().currentWave == 2; }));

    // The second wave is over as soon as it begins: nothing is left to offer.
    ASSERT_TRUE(app.StepUntil([] { return Waves().currentWave == 3; }, 300));
    EXPECT_FALSE(IsOffered());
    app.Step();
    // The game must not be left paused for an offer that never came.
    EXPECT_FALSE(LevelStateSingleton::Instance().paused);
}

TEST(Cards, PercentagesAreShownInWholeHundredthsRoundedDown) {
    // Thousandths are turned into hundredths by dropping the last digit, so 9 gives 0. The cases
    // 290 and 570 catch a detour through floating point, where 0.29 * 100 and 0.57 * 100 come out
    // just under 29 and 57 and would be cut to 28 and 56.
    const struct {
        int thousandths;
        std::string text;
    } cases[] = {{290, "Boosts fire rate by 29%"},
                 {570, "Boosts fire rate by 57%"},
                 {150, "Boosts fire rate by 15%"},
                 {9, "Boosts fire rate by 0%"},
                 {2000, "Boosts fire rate by 200%"}};
    std::vector<Card> deck;
    // The expected text is used as the card's title, so each card carries its own answer and the
    // check below only compares two of its fields.
    for (const auto& [thousandths, text] : cases) deck.push_back({text, std::to_string(thousandths), thousandths});
    Testing::GameApp app;
    WriteDeck(app, deck);
    BootWaves(app, 1);
    app.Step();
    size_t described = 0;
    Testing::Level().GetWorld().Q().For<CardComp>([&](CardComp& card) {
        EXPECT_EQ(card.description, card.title);
        ++described;
    });
    // Without this count the test would pass if no card had been created at all.
    EXPECT_EQ(described, std::size(cases));
}

TEST(Cards, ThePickedDamageCardAddsItsShareToEveryShot) {
    Testing::GameApp app;
    // A rifle of 100 damage a shot, and so a 29 % card adds exactly 29.
    Testing::WriteSteadyGuns(app, {.damage = 100, .fireRate = 600, .magazines = 9}, {.damage = 10, .fireRate = 200});
    WriteDeck(app, {{"damage", "one", 290}}, "DamageBoostCardSerialized");
    // The first wave brings the offer, the second an enemy to shoot at.
    BootWaves(app, 2);
    ASSERT_TRUE(app.StepUntil(IsOffered));
    app.Step();
    Testing::Finger(app).Tap("Card1");

    std::set<int> damages;
    // Collects the damage of the bullets now in flight and tells whether any has been seen so far.
    // The loop further down calls it just for the collecting.
    const auto shot = [&] {
        Testing::Level().GetWorld().Q().For<BulletComp>(
            [&](BulletComp& bullet) { damages.insert(bullet.settings.damage); });
        return !damages.empty();
    };
    ASSERT_TRUE(app.StepUntil(shot, 1200)) << "the rifle never fired";
    // And the share is of the gun's damage, shot after shot.
    for (int frame = 0; frame < 60; ++frame) {
        app.Step();
        shot();
    }
    // One value in the whole set: 100 + 100 * 290 / 1000 = 129. If the share were added again to a
    // damage already raised, values such as 166 would turn up beside it.
    EXPECT_THAT(damages, testing::ElementsAre(129));
}

}  // namespace
}  // namespace Game::Card
