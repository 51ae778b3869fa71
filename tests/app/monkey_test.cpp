// Random fingers, keys, clicks, resizes and losses of focus, through the menu, the levels and their popups.
#include <random>

#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "game/level/custom_scene_manager.h"
#include "support/fingers.h"
#include "support/game_app.h"

namespace Cordon {
namespace {

using namespace Engine;

/// Frames of 1/60 s; the long form sets this to 216000, an hour of game time.
constexpr const char* FramesVariable = "CORDON_MONKEY_FRAMES";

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
        else if (roll < 243)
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

    /// As the console's scene tab does; a player would need far longer to get there.
    void ChangeScene() {
        const int level = Pick(0, 6);
        level == 0 ? Game::CustomSceneManager::LoadMainMenu() : Game::CustomSceneManager::LoadLevel(level);
    }

    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    Testing::TestApp& app;
    std::mt19937 random{5};
    std::array<bool, 4> fingersDown{};
};

TEST(Monkey, RandomInputThroughEveryScreenLogsNoException) {
    Testing::GameApp app;
    app.BootScene("Preload");
    const char* frames = std::getenv(FramesVariable);
    Monkey monkey(app);
    std::set<std::string> visited;
    for (int frame = 0; frame < (frames ? std::atoi(frames) : 6000); ++frame) {
        monkey.Act();
        visited.insert(SceneManager::GetActiveScene().GetName());
    }
    EXPECT_GE(visited.size(), 3u);
    // The test app fails the test for any error or exception left in the log.
}

}  // namespace
}  // namespace Cordon
