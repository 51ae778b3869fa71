// Six levels in a row, through touches alone: the menu between them, its coins and its upgrades, and all of it still
// there after the application starts again.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "game/currency/currency_formatter.h"
#include "game/currency/gold_coin_singleton.h"
#include "game/gun/ammo_system.h"
#include "game/gun/gun.h"
#include "game/level/custom_scene_manager.h"
#include "game/level/level_controller.h"
#include "play/observations.h"
#include "play/scripted_player.h"
#include "support/game_app.h"

namespace Testing {
namespace {

using namespace Game;
using GameState = LevelStateSingleton::GameState;

// One more than there are level scenes, so that the run also covers the return to an earlier
// scene.
constexpr int Levels = 6;

std::string GoldShown() { return Find<Engine::Label>("Gold/Amount").Text(); }
// Drops the dots that group the digits, so "1.250" reads as 1250. The gold label must be in the
// scene.
int GoldShownAsNumber() {
    std::string digits = GoldShown();
    std::erase(digits, '.');
    return std::stoi(digits);
}

/// What the rifle in his hands does, as the level sees it.
struct RifleInPlay {
    int damage = 0;
    float shootingInterval = 0;  // seconds
    int magazineCount = 0;
    // Compares the float exactly, which suits a check for any change at all.
    bool operator==(const RifleInPlay&) const = default;
};

// Needs a running level, since the controller is used unchecked. With no matching entity the
// result stays all zeros, and with several the last one visited wins.
RifleInPlay Rifle() {
    RifleInPlay rifle;
    Engine::FindObjectOfType<LevelController>()->GetWorld().Q().For<RifleComp, Ammo::AmmoComp>(
        [&](RifleComp& gun, Ammo::AmmoComp& ammo) {
            rifle = {gun.bulletSettings.damage, gun.shootingTimer.shootingInterval, ammo.magazineCount};
        });
    return rifle;
}

// Each name is also the path of a row in the menu. The order fixes that of UpgradesShown, whose
// results are compared as whole lists.
const std::vector<std::string> UpgradeRows = {"RifleDamage",        "RifleFireRate", "RifleReloadSpeed",
                                              "RifleMagazineCount", "PistolDamage",  "PistolFireRate",
                                              "PistolReloadSpeed"};

std::vector<std::string> UpgradesShown() {
    std::vector<std::string> shown;
    for (const std::string& row : UpgradeRows) shown.push_back(Find<Engine::Label>(row + "/Current").Text());
    return shown;
}

/// From the menu's first frame until his first purchase: the amounts that the gold display showed.
std::vector<int> WatchTheGoldLand(ScriptedPlayer& player) {
    std::vector<int> shown{GoldShownAsNumber()};
    // The player goes on acting while the display is watched. A drop means a purchase and is not
    // recorded: 100, 140, 180, then 80 gives {100, 140, 180}, so last minus first is the 80 that
    // landed. Leaving the menu ends the watch too, and is checked first because the label belongs
    // to the menu.
    player.PlayUntil(
        [&] {
            if (!InScene("MainMenu")) return true;
            const int now = GoldShownAsNumber();
            if (now < shown.back()) return true;
            if (now != shown.back()) shown.push_back(now);
            return false;
        },
        60 * FramesPerSecond);
    return shown;
}

// Each round waits for the level, notes the rifle, plays to the end and then compares the menu's
// gold with what the level earned. The last part boots a second app on the same folder and expects
// the same menu.
TEST(Campaign, WinsLevelsOneToSix) {
    GameApp app;
    ScriptedPlayer player{app};
    player.visitMenuAfterWin = true;
    app.BootScene("Preload");

    std::optional<RifleInPlay> firstRifle;
    bool rifleChanged = false;
    for (int level = 1; level <= Levels; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ASSERT_TRUE(player.PlayUntil([] { return LevelIs(GameState::Game); }, 120 * FramesPerSecond));
        ASSERT_EQ(CustomSceneManager::CurrentLevelNo, level);
        if (level == 6) {
            EXPECT_TRUE(InScene("Level03Scene")) << "after the last scene, play goes on from the third";
        }
        const RifleInPlay rifle = Rifle();
        if (!firstRifle) firstRifle = rifle;
        // Once true it stays true, so one upgrade seen in any later level is enough.
        rifleChanged |= rifle != *firstRifle;

        const double start = Engine::Time::Now();
        const bool ended = player.PlayUntil([] { return !LevelIs(GameState::Game); }, MaxLevelFrames);
        // Health and earned gold are read before the player moves on to the menu, while the
        // level's state is still there.
        const int health = SoldierHealth();
        const int goldEarned = LevelStateSingleton::Instance().goldEarned;
        std::cout << fmt::format("level {}: {:.0f} s, health {} at the end\n", level, Engine::Time::Now() - start,
                                 health);
        ASSERT_TRUE(ended) << "the level got stuck";
        ASSERT_TRUE(LevelIs(GameState::LevelComplete)) << "lost, with " << health << " health";

        ASSERT_TRUE(player.PlayUntil([] { return InScene("MainMenu"); }, 10 * FramesPerSecond));
        const std::vector<int> shown = WatchTheGoldLand(player);
        EXPECT_EQ(shown.back() - shown.front(), goldEarned);
        // More than two amounts means at least one between the first and the last; a single jump
        // would give just two.
        EXPECT_GT(shown.size(), 2) << "the display should count up as the coins land";
    }
    EXPECT_TRUE(rifleChanged) << "the upgrades he bought should show in the rifle";

    // The application starts again on the same data folder.
    ASSERT_TRUE(player.PlayUntil([] { return InScene("MainMenu") && GoldCoinSingleton::Instance().AllAnimated(); },
                                 30 * FramesPerSecond));
    const std::string levelShown = Find<Engine::Label>("PlayButton/LevelNo").Text();
    const int gold = GoldCoinSingleton::Instance().RealValue();
    const std::vector<std::string> upgrades = UpgradesShown();
    EXPECT_EQ(levelShown, "Level 7");
    // The first app has to shut down before the second opens its data folder. The values to
    // compare are already copied out above.
    app.Shutdown();

    GameApp restarted;
    restarted.options.details.dataFolder = app.DataFolder();
    restarted.BootScene("Preload");
    ASSERT_TRUE(restarted.StepUntil([] { return InScene("MainMenu"); }, 20 * FramesPerSecond));
    restarted.Step(2);
    EXPECT_EQ(Find<Engine::Label>("PlayButton/LevelNo").Text(), levelShown);
    // Compared with the real amount, formatted the same way, because the label alone could lag
    // behind it.
    EXPECT_EQ(GoldShown(), Currency::CurrencyFormatter::Format(gold));
    EXPECT_EQ(UpgradesShown(), upgrades);
}

}  // namespace
}  // namespace Testing
