// Random fingers, keys, clicks, resizes, losses of focus and scene changes, through the menu, the levels and their
// popups, and the memory that the scenes leave behind.
#include <optional>
#include <random>

#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "game/level/custom_scene_manager.h"
#include "support/fingers.h"
#include "support/game_app.h"
#include "support/resident_memory.h"

namespace Cordon {
namespace {

using namespace Engine;

/// Frames of 1/60 s; the long form sets this to 216000, an hour of game time.
constexpr const char* FramesVariable = "CORDON_MONKEY_FRAMES";
/// The menu and the five level scenes.
constexpr int RoundOfScenes = 6;

class Monkey {
public:
    explicit Monkey(Testing::TestApp& app) : app(app) {}

    void Act() {
        const int roll = Pick(0, 999);
        if (roll < 120)
            MoveAFinger();
        else if (roll < 160)
            PressAButton();
        else if (roll < 220)
            Type();
        else if (roll < 235)
            Click();
        else if (roll < 238)
            Resize();
        else if (roll < 241)
            LoseFocusForAWhile();
        else if (roll < 247)
            ChangeScene();
        app.Step();
    }

private:
    Vec2 AnyPoint() {
        const Vec2i size = Display::Current().Size();
        return {float(Pick(0, size.x - 1)), float(Pick(0, size.y - 1))};
    }

    void MoveAFinger() {
        const int id = Pick(0, 3);
        auto& down = fingersDown[id];
        InputQueue& input = InputQueue::Current();
        if (!down)
            input.TouchDown(id, AnyPoint());
        else if (Pick(0, 3) == 0)
            input.TouchUp(id, AnyPoint());
        else
            input.TouchMove(id, AnyPoint());
        down = !down || Pick(0, 3) != 0;
    }

    /// Whatever button shows, pressed by a finger of its own, so that popups open and close.
    void PressAButton() {
        std::vector<Button*> shown;
        for (Button* button : FindObjectsOfType<Button>())
            if (button->GetGameObject().ActiveInHierarchy()) shown.push_back(button);
        if (shown.empty()) return;
        Testing::Finger(app, 9).Tap(shown[Pick(0, int(shown.size()) - 1)]->GetGameObject());
    }

    void Type() {
        static const KeyCode keys[] = {KeyCode::W,     KeyCode::A,       KeyCode::S,         KeyCode::D,
                                       KeyCode::Space, KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::Escape,
                                       KeyCode::C,     KeyCode::F,       KeyCode::Return,    KeyCode::Tab};
        const KeyCode key = keys[Pick(0, std::size(keys) - 1)];
        Pick(0, 1) ? InputQueue::Current().KeyDown(key) : InputQueue::Current().KeyUp(key);
        if (Pick(0, 9) == 0) InputQueue::Current().Text("é1 ");
    }

    void Click() {
        InputQueue& input = InputQueue::Current();
        input.MouseMove(AnyPoint());
        Pick(0, 1) ? input.MouseDown(Pick(0, 2)) : input.MouseUp(Pick(0, 2));
    }

    void Resize() {
        static const Vec2i sizes[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {720, 1280}, {64, 64}};
        Display::Current().Resize(sizes[Pick(0, std::size(sizes) - 1)]);
    }

    void LoseFocusForAWhile() {
        app.App().SetFocus(false);
        app.Step(Pick(1, 30));
        app.App().SetFocus(true);
        fingersDown.fill(false);
    }

    /// As the console's scene tab does; a player would need far longer to get there. The first changes visit the menu
    /// and every level scene in turn, so that memory counts from a round that has loaded all they hold.
    void ChangeScene() {
        const int level = changes < RoundOfScenes ? changes : Pick(0, 6);
        ++changes;
        level == 0 ? Game::CustomSceneManager::LoadMainMenu() : Game::CustomSceneManager::LoadLevel(level);
    }

    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    Testing::TestApp& app;
    std::mt19937 random{5};
    std::array<bool, 4> fingersDown{};
    int changes = 0;
};

TEST(Monkey, RandomInputThroughEveryScreenLogsNoExceptionAndLeavesMemoryFlat) {
    Testing::GameApp app;
    app.BootScene("Preload");
    const char* frames = std::getenv(FramesVariable);
    Monkey monkey(app);
    std::set<std::string> visited;
    std::string scene = SceneManager::GetActiveScene().GetName();
    // Measured on arrival in the menu, which holds least: from the first arrival after a round of every scene, when
    // all that stays for the run has been loaded, to the last.
    std::optional<double> memoryInMenu;
    double lastMemoryInMenu = 0;
    int changes = 0, changesMeasured = 0;
    for (int frame = 0; frame < (frames ? std::atoi(frames) : 6000); ++frame) {
        monkey.Act();
        if (SceneManager::GetActiveScene().GetName() == scene) continue;
        scene = SceneManager::GetActiveScene().GetName();
        visited.insert(scene);
        if (memoryInMenu) ++changes;
        if (visited.size() < RoundOfScenes || scene != "MainMenu") continue;
        // The test's own copy of the log would grow with every touch: only its problems are kept, to fail the test.
        const std::vector<std::string> problems = app.log.Problems();
        ASSERT_THAT(problems, testing::IsEmpty()) << "frame " << frame;
        app.log.Clear();
        lastMemoryInMenu = Testing::ResidentMemory();
        if (!memoryInMenu) memoryInMenu = lastMemoryInMenu;
        changesMeasured = changes;
    }
    ASSERT_EQ(visited.size(), RoundOfScenes);
    EXPECT_GE(changesMeasured, 10);
    if (Testing::MemoryIsMeasured) {
        // Random input opens some screens for the first time after the first round, and the allocator keeps what
        // they freed: some 2 MiB in a short run. Models read again at every load left 0.7 MiB for each change.
        EXPECT_LT(lastMemoryInMenu, memoryInMenu.value_or(0) + 4)
            << "MiB after " << changesMeasured << " scene changes, from " << memoryInMenu.value_or(0);
    }
    // The test app fails the test for any error or exception left in the log.
}

}  // namespace
}  // namespace Cordon
