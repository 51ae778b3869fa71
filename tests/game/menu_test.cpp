// The main menu, played by touch: gold that flies in, upgrades and the play button.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/currency/currency_components.h"
#include "game/currency/gold_coin_singleton.h"
#include "game/data/player_data.h"
#include "game/level/custom_scene_manager.h"
#include "morva/monoflow/system_manager_mono.h"
#include "support/fingers.h"
#include "support/game_app.h"

namespace {

using namespace Game;
using Testing::Find;

std::string TextOf(const std::string& path) { return Find<Engine::Label>(path).Text(); }
// An object also counts as hidden when only a parent of it is switched off.
bool IsShown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
GoldCoinSingleton& Gold() { return GoldCoinSingleton::Instance(); }
// The index counts from 0, the value a gun has before any purchase.
int RifleDamageLevel() { return GunData::Get().GetUpgradeLevelIdx(GunId::KrissVectorRifle, GunUpgradeType::Damage); }

// The world is looked up on every call, so the filter belongs to the scene that is loaded now,
// even after a reload.
Morva::Ecs::Filter Entities() { return Engine::FindObjectOfType<Morva::MonoFlow::SystemManagerMono>()->GetWorld().Q(); }

// Gives one entry for each coin still in flight. The order is whatever the query yields, so
// compare it without regard to order.
std::vector<int> CoinValues() {
    std::vector<int> values;
    Entities().For<Currency::CurrencyMovementComp>(
        [&](Currency::CurrencyMovementComp& coin) { values.push_back(coin.value); });
    return values;
}

class Menu : public testing::Test {
protected:
    // A price belongs to the value at the same index and is paid to reach it: damage goes from 10
    // to 15 for 100 and from 15 to 22 for 2500. The first price is never asked. The file must be
    // written before the scene boots.
    Menu() {
        // Short ladders of the test's own, so that balancing the game does not touch it.
        app.Write("resources/GlobalSettings/GunSettings.json", R"({"type": "GunSettings", "gunTable": {
            "keys": ["KrissVectorRifle", "Glock17Pistol"],
            "values": [
              {"id": "KrissVectorRifle", "name": "Long gun", "gunPrefab": "templates/guns/rifle",
               "damageValueValueUpgrades": {"values": [10, 15, 22], "prices": [0, 100, 2500]},
               "fireRateValueValueUpgrades": {"values": [400, 450], "prices": [0, 10]},
               "reloadDurationValueValueUpgrades": {"values": [2, 1.5], "prices": [0, 20]},
               "magazineCountValueValueUpgrades": {"values": [4, 5], "prices": [0, 30]}},
              {"id": "Glock17Pistol", "name": "Short gun", "gunPrefab": "templates/guns/pistol",
               "damageValueValueUpgrades": {"values": [8, 9], "prices": [0, 40]},
               "fireRateValueValueUpgrades": {"values": [200, 250], "prices": [0, 50]},
               "reloadDurationValueValueUpgrades": {"values": [1, 0.75], "prices": [0, 60]}}]}})");
        Open();
    }

    // Also used to start again after a shutdown. The extra frame lets the rows and the gold
    // display fill in.
    void Open() {
        app.BootScene("MainMenu");
        app.Step();
    }

    /// A row shows a purchase from the next frame on.
    void Buy(const std::string& row) {
        finger.Tap(row + "/UpgradeButton");
        app.Step();
    }

    // Returns false if coins are still in flight when StepUntil gives up, so callers assert on it.
    // The step after the landing lets labels and rows catch up with the new gold.
    bool LetCoinsLand() {
        const bool landed = app.StepUntil([] { return Gold().AllAnimated(); });
        app.Step();
        return landed;
    }

    Testing::GameApp app;
    // Built from `app`, so it has to be declared after it.
    Testing::Finger finger{app};
};

TEST_F(Menu, CoinsSplitTheAmountAndTheLastCarriesTheRest) {
    // A fixed limit of five coins makes the shares below easy to work out, whatever the scene
    // itself sets.
    Entities().For<Currency::CurrencyParticleSpawnerComp>(
        [](Currency::CurrencyParticleSpawnerComp& spawner) { spawner.maxParticleNumber = 5; });
    const struct {
        int amount;
        std::vector<int> coins;
    } cases[] = {{7, {1, 1, 1, 1, 3}}, {500, {100, 100, 100, 100, 100}}, {2, {1, 1}}, {0, {}}};
    // Each coin carries amount / 5, rounded down, and the last one adds the remainder: 7 gives
    // four coins of 1 and one of 3. An amount below five gets one coin per piece of gold, so 2
    // gives two coins and 0 gives none.
    for (const auto& [amount, coins] : cases) {
        Gold().Increase(amount, true);
        app.Step();
        EXPECT_THAT(CoinValues(), testing::UnorderedElementsAreArray(coins)) << amount;
        // All coins must be down before the next case, or they would be counted among its coins.
        ASSERT_TRUE(LetCoinsLand());
    }
    // The cases add up in one purse: 7 + 500 + 2 + 0.
    EXPECT_EQ(TextOf("Gold/Amount"), "509");
}

TEST_F(Menu, CoinsFlyToTheDisplayAndCountInAsTheyLand) {
    // The first sum arrives at once and the second by coin, so the display has to stay at 50 while
    // the 1200 is in the air.
    Gold().Increase(50, false);
    Gold().Increase(1200, true);
    app.Step();
    EXPECT_EQ(TextOf("Gold/Amount"), "50");

    // The Ref tests false once the coin is destroyed. The loop below relies on that to keep the
    // last place where the coin was seen.
    const Engine::Ref<Engine::GameObject> coin = Find("Coins/coin(Clone)");
    Engine::Vec2 lastSeenAt = Testing::ScreenCentre(*coin);
    EXPECT_LT(glm::distance(lastSeenAt, Testing::ScreenCentre(Find("Coins"))), 50);
    std::set<std::string> amountsShown;
    // The condition runs once per frame and doubles as the recorder of the coin's position and the
    // amounts shown. A dot separates the thousands.
    ASSERT_TRUE(app.StepUntil([&] {
        if (coin) lastSeenAt = Testing::ScreenCentre(*coin);
        amountsShown.insert(TextOf("Gold/Amount"));
        return TextOf("Gold/Amount") == "1.250";
    }));
    EXPECT_LT(glm::distance(lastSeenAt, Testing::ScreenCentre(Find("Gold/Coin"))), 1);
    // At least four different texts, so there were at least two steps between 50 and 1.250 and the
    // amount did not jump there in one go.
    EXPECT_GT(amountsShown.size(), 3);
    EXPECT_TRUE(Find("Coins").GetTransform().Children().empty());
}

TEST_F(Menu, GoldInFlightCannotBeSpent) {
    Gold().Increase(50, false);
    Gold().Increase(250, true);
    // The purse holds 300 in all, but only 50 has landed and the upgrade costs 100. After landing
    // the same purchase works and leaves 200.
    Buy("RifleDamage");
    EXPECT_TRUE(IsShown("RifleDamage/TooDear"));
    EXPECT_EQ(RifleDamageLevel(), 0);

    ASSERT_TRUE(LetCoinsLand());
    EXPECT_FALSE(IsShown("RifleDamage/TooDear"));
    Buy("RifleDamage");
    EXPECT_EQ(RifleDamageLevel(), 1);
    EXPECT_EQ(TextOf("Gold/Amount"), "200");
}

TEST_F(Menu, GoldThatWasInFlightWhenTheMenuWasLeftHasArrivedByTheNextVisit) {
    Gold().Increase(700, true);
    // Few enough frames that the coins are still on their way when the scene is reloaded.
    app.Step(5);
    CustomSceneManager::ReloadScene();
    app.Step(2);
    EXPECT_EQ(TextOf("Gold/Amount"), "700");
    EXPECT_THAT(CoinValues(), testing::IsEmpty());
}

TEST_F(Menu, EachRowShowsAndSellsItsOwnLadder) {
    EXPECT_EQ(TextOf("Rifle/GunName"), "Long gun");
    EXPECT_EQ(TextOf("Pistol/GunName"), "Short gun");
    const struct {
        std::string row, title, current, next;
        int price;
    } rows[] = {{"RifleDamage", "Damage", "10", "15", 100},
                {"RifleFireRate", "Fire Rate", "400", "450", 10},
                {"RifleReloadSpeed", "Reload Speed", "2", "1.5", 20},
                {"RifleMagazineCount", "Magazine", "4", "5", 30},
                {"PistolDamage", "Damage", "8", "9", 40},
                {"PistolFireRate", "Fire Rate", "200", "250", 50},
                {"PistolReloadSpeed", "Reload Speed", "1", "0.75", 60}};
    for (const auto& [row, title, current, next, price] : rows) {
        SCOPED_TRACE(row);
        EXPECT_EQ(TextOf(row + "/Title"), title);
        EXPECT_EQ(TextOf(row + "/Current"), current);
        EXPECT_EQ(TextOf(row + "/Next"), next);
        // Both price labels are filled whichever of the two is shown, so both can be read before
        // there is any gold.
        EXPECT_EQ(TextOf(row + "/Affordable/Price"), std::to_string(price));
        EXPECT_EQ(TextOf(row + "/TooDear/Price"), std::to_string(price));

        // The row gets exactly its price. If it asked for more it would not sell, and if it took
        // less, gold would be left over.
        Gold().Increase(price, false);
        Buy(row);
        EXPECT_EQ(TextOf(row + "/Current"), next);
        EXPECT_EQ(Gold().RealValue(), 0);
    }
}

TEST_F(Menu, APurchaseIsSavedAtOnceAndCheeredByItsGunsHeader) {
    Gold().Increase(130, false);
    Buy("RifleDamage");
    EXPECT_TRUE(Find<Engine::Animator>("Rifle/Header").GetCurrentStateInfo(0).IsName("GunUpgrade"));
    EXPECT_FALSE(Find<Engine::Animator>("Pistol/Header").GetCurrentStateInfo(0).IsName("GunUpgrade"));

    // Quitting saves too. With the file as the purchase left it, only the purchase's own save can show below.
    const Testing::TempFolder kept;
    // The copy must be made before the shutdown, which writes to the original folder. The second
    // run then starts from the copy and finds 130 - 100 = 30 gold.
    std::filesystem::copy(app.DataFolder(), kept.Path(), std::filesystem::copy_options::recursive);
    app.Shutdown();
    app.options.details.dataFolder = kept.Path();
    Open();
    EXPECT_EQ(TextOf("Gold/Amount"), "30");
    EXPECT_EQ(TextOf("RifleDamage/Current"), "15");
    EXPECT_EQ(TextOf("RifleDamage/TooDear/Price"), "2500");
    // `kept` is destroyed at the end of this body, before the fixture's app. Shutting down here
    // ends the app's use of the folder while it still exists.
    app.Shutdown();
}

TEST_F(Menu, NothingIsSoldAtTheTopOfALadder) {
    Gold().Increase(9000, false);
    Buy("RifleDamage");
    // One purchase leads to index 1 of 2, so there is still a step left to sell.
    EXPECT_FALSE(IsShown("RifleDamage/AtTop"));
    Buy("RifleDamage");
    // The third tap must change nothing: 9000 - 100 - 2500 leaves 6400, and the level stays at 2.
    Buy("RifleDamage");
    EXPECT_EQ(RifleDamageLevel(), 2);
    EXPECT_EQ(TextOf("Gold/Amount"), "6.400");
    EXPECT_EQ(TextOf("RifleDamage/Current"), "22");
    EXPECT_EQ(TextOf("RifleDamage/Next"), "");
    EXPECT_TRUE(IsShown("RifleDamage/AtTop"));
    EXPECT_FALSE(IsShown("RifleDamage/Arrow"));
}

TEST_F(Menu, PlayLoadsTheLastUnlockedLevelBehindAScreenThatSwallowsTouches) {
    PlayerData::Get().lastUnlockedLevel = 3;
    app.Step();
    EXPECT_EQ(TextOf("PlayButton/LevelNo"), "Level 3");

    finger.Tap("PlayButton");
    ASSERT_TRUE(app.StepUntil([] { return Engine::SceneManager::GetActiveScene().GetName() == "Level03Scene"; }));
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo, 3);
    // The level is already active here, but the loading screen still lies over it and must catch a
    // touch aimed at the button. Sixty frames later the same spot reaches the button.
    const Engine::Vec2 settingsButton = Testing::ScreenCentre(Find("SettingsButton"));
    EXPECT_EQ(Engine::EventSystem::Raycast(settingsButton)->GetName(), "LoadingUI(Clone)");
    app.Step(60);
    EXPECT_EQ(Engine::EventSystem::Raycast(settingsButton)->GetName(), "SettingsButton");
}

}  // namespace
