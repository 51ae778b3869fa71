// Scene changes by level number, behind the loading screen.
#include "engine/ui/slider.h"
#include "game/level/custom_scene_manager.h"
#include "game/level/scene_loader_mono.h"
#include "support/game_app.h"

namespace Game {
namespace {

using Engine::FindObject;
using Engine::SceneManager;

TEST(SceneLoading, TheBarStartsAtAQuarterNeverFallsAndFillsOverHalfASecondOfTheNewScene) {
    Testing::GameApp app;
    app.Boot();
    // The number is refused before the loader object is created, as the next check shows.
    EXPECT_THROW(CustomSceneManager::LoadLevel(0), std::out_of_range);
    EXPECT_FALSE(FindObject("SceneLoader")) << "nothing is loaded for a level that has no scene";

    CustomSceneManager::LoadLevel(2);
    std::vector<float> bar;
    int framesInTheScene = 0;
    app.Step();
    // The screen is looked up again on each pass, so the loop ends in the frame in which it is
    // gone.
    while (const Engine::Ref<Engine::GameObject> screen = FindObject("LoadingUI(Clone)")) {
        bar.push_back(screen->GetComponent<LoadingUIMono>()->slider->NormalizedValue());
        if (SceneManager::GetActiveScene().GetName() == "Level02Scene") {
            ++framesInTheScene;
        } else {
            // Until the new scene is active the bar may fill to 0.45 at most; the rest belongs to
            // the frames after that.
            EXPECT_LE(bar.back(), 0.45f) << "before the scene is in";
        }
        // Stops the test if the loading screen never goes away.
        ASSERT_LT(bar.size(), 600u);
        app.Step();
    }
    ASSERT_FALSE(bar.empty());
    EXPECT_FLOAT_EQ(bar.front(), 0.25f);
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_FLOAT_EQ(bar.back(), 1);
    // Half a second is 30 frames at 60 a second; one more reports the full bar, and one either way
    // is tolerated.
    EXPECT_NEAR(framesInTheScene, 31, 1) << "half a second, and the frame that reports it";
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo, 2);

    CustomSceneManager::ReloadScene();
    app.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Level02Scene");
    EXPECT_FALSE(FindObject("SceneLoader")) << "a restart needs no loading screen";
    EXPECT_EQ(CustomSceneManager::CurrentLevelNo, 2);
}

}  // namespace
}  // namespace Game
