// The console's tabs that the game gives it.
#include "devtools/console_app.h"
#include "game/data/player_data.h"
#include "game/gun/ammo_system.h"
#include "game/level/custom_scene_manager.h"
#include "game/level/level_controller.h"

namespace Game {
namespace {

using Testing::ConsoleApp;

// Booting with a level's scene gives the Cheat tab a world to act on, so the first half checks the
// effect of the button, and the second half boots without a scene name and checks that the button
// is gone.
TEST(CheatTab, SpendsAllAmmunitionOfTheLevelAndOffersNothingElsewhere) {
    ConsoleApp app;
    app.RememberLoggedIn(true);
    app.BootConsole("Level01Scene");
    app.Press("Cheat");
    app.Press("Spend All Ammo");
    // Counts the visited guns, because a query that matches nothing would run none of the
    // expectations inside the lambda and still pass.
    int guns = 0;
    Engine::FindObjectOfType<LevelController>()->GetWorld().Q().For<Ammo::AmmoComp>([&](Ammo::AmmoComp& ammo) {
        EXPECT_EQ(std::pair(ammo.bulletLeftCount, ammo.magazineLeftCount), std::pair(0, 0));
        ++guns;
    });
    EXPECT_GT(guns, 0);

    app.BootConsole();
    app.Press("Cheat");
    EXPECT_FALSE(app.Shows("Spend All Ammo")) << "the test scene's name lacks \"Scene\"";
}

TEST(SceneTab, ChoosingALevelUnlocksItBeforeItLoads) {
    ConsoleApp app;
    app.RememberLoggedIn(true);
    app.BootConsole("Level01Scene");
    app.Press("Scenes");
    app.Press("Level 3 Level03Scene");
    // Read straight after the press, with no frame stepped in between: the unlock and the level
    // number have to be in place before the new scene becomes active.
    EXPECT_EQ(PlayerData::Get().lastUnlockedLevel, 3);
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo, 3);
    ASSERT_TRUE(app.StepUntil([] { return Engine::SceneManager::GetActiveScene().GetName() == "Level03Scene"; }));
    EXPECT_EQ(app.log.Count("Level Started: Level No: 3, Scene: Level03Scene"), 1);
    // The load must not register the tab a second time.
    EXPECT_EQ(std::ranges::count(ConsoleApp::Console().TabNames(), "Scenes"), 1);
}

}  // namespace
}  // namespace Game
