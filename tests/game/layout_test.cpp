// Every screen of the game, at every shape of display that it must fit.
#include <gmock/gmock.h>

#include "engine/input/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/level/level_controller.h"
#include "game/level/level_end_detection_system.h"
#include "game/wave/wave.h"
#include "support/fingers.h"
#include "support/game_app.h"

namespace {

using namespace Engine;
using Testing::Find;
using Testing::GameApp;

// The list is walked in this order within one running scene, so a layout must also recover from
// the shape before it, the last time from landscape to portrait.
constexpr Vec2i Displays[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {720, 1280}};
// Nothing is measured until these frames have passed, so a popup that is still coming in is not
// judged halfway.
constexpr int SettleFrames = 120;
constexpr Vec2 ConsoleCorner{50, 50};  // pixels from the top left

// One row is one test. `open` is a plain function pointer, so its lambdas cannot capture and get
// the app as an argument instead. The names are passed to Find, and a path such as "Panel/Title"
// picks one of several objects with the same name.
struct GameScreen {
    const char* name;
    const char* scene;
    void (*open)(GameApp&);
    /// All that can be touched: a popup hides the buttons behind it.
    std::vector<std::string> buttons;
    /// What else must be in view, and clear of the buttons.
    std::vector<std::string> displays;
    // If set, a touch that misses the buttons must land on "Dim"; if not, it must land on nothing.
    bool swallowsTouches = false;
};

// GoogleTest finds this by its argument's type and builds the test's name from it, so a screen's
// name must be unique and hold no spaces.
void PrintTo(const GameScreen& screen, std::ostream* out) { *out << screen.name; }

Game::LevelEndDetectionSystem& LevelEnd() {
    return FindObjectOfType<Game::LevelController>()->Get<Game::LevelEndDetectionSystem>();
}

// The lambdas that set a flag open nothing by themselves: the popup comes in the frames stepped
// afterwards.
const GameScreen Screens[] = {
    {"Level",
     "Level01Scene",
     [](GameApp&) {},
     {"SettingsButton", "JumpButton", "CrouchButton", "WeaponButton"},
     {"PlayerHealth", "WaveInfo", "KillCount", "Ammunition", "AimCursor", "LeftArrow", "RightArrow", "Joystick/Ring"}},
    {"Settings",
     "Level01Scene",
     [](GameApp& app) { Testing::Finger(app).Tap("SettingsButton"); },
     {"SoundSwitch", "VibrationSwitch", "CloseButton"},
     {"Panel/Title"},
     true},
    {"Cards",
     "Level01Scene",
     [](GameApp&) { Game::WaveInfoSingleton::Instance().currentWaveIsCompleted = true; },
     {"Card1", "Card2", "Card3"},
     {"Panel/Banner"},
     true},
    {"Win",
     "Level01Scene",
     [](GameApp&) { LevelEnd().triggerLevelComplete = true; },
     {"MenuButton", "ContinueButton"},
     {"Panel/Emblem", "Panel/Title", "Panel/Kills", "Panel/Rate", "Panel/Gold"},
     true},
    {"Loss",
     "Level01Scene",
     [](GameApp&) { LevelEnd().triggerLevelFail = true; },
     {"MenuButton", "RestartButton"},
     {"Panel/Emblem", "Panel/Title", "Panel/Kills", "Panel/Rate", "Panel/Gold"},
     true},
    {"Menu",
     "MainMenu",
     [](GameApp&) {},
     {"RifleDamage/UpgradeButton", "RifleFireRate/UpgradeButton", "RifleReloadSpeed/UpgradeButton",
      "RifleMagazineCount/UpgradeButton", "PistolDamage/UpgradeButton", "PistolFireRate/UpgradeButton",
      "PistolReloadSpeed/UpgradeButton", "PlayButton"},
     {"Logo", "Gold", "Rifle/Header", "Pistol/Header"}},
};

/// In pixels, whichever way the object is turned.
Rect AreaOf(const GameObject& object) {
    // Corners 0 and 2 lie opposite each other, so they span the area after any quarter turn,
    // though their order may be swapped. Corners (300, 80) and (200, 40) give x 200, y 40, width
    // 100 and height 40.
    const std::array<Vec3, 4> corners = RectTransformOf(object).GetWorldCorners();
    const Vec2 min = glm::min(corners[0], corners[2]);
    const Vec2 size = glm::abs(corners[2] - corners[0]);
    return {min.x, min.y, size.x, size.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparison is strict, so neighbours may share an edge: if one ends at x = 50 and the
    // other starts there, 50 < 50 is false.
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

void ExpectInViewAndApart(const GameScreen& screen, Vec2 display) {
    // Here y grows upwards, so a corner measured from the top starts at display.y - 50, which is
    // 670 on a display 720 high.
    std::vector<std::pair<std::string, Rect>> taken{
        {"the console's corner", {0, display.y - ConsoleCorner.y, ConsoleCorner.x, ConsoleCorner.y}}};
    for (const auto* names : {&screen.buttons, &screen.displays}) {
        for (const std::string& name : *names) {
            const Rect area = AreaOf(Find(name));
            const Rect whole{0, 0, display.x, display.y};
            EXPECT_TRUE(whole.Contains(area.Min()) && whole.Contains(area.Max())) << name << " leaves the screen";
            // Each area is compared with those taken before it and joins them afterwards. Every
            // pair is thus checked once, and nothing is compared with itself.
            for (const auto& [other, otherArea] : taken)
                EXPECT_FALSE(Overlap(area, otherArea)) << name << " on " << other;
            taken.emplace_back(name, area);
        }
    }
}

void ExpectEasyToTouch(const GameScreen& screen, Vec2 display) {
    for (const std::string& name : screen.buttons) {
        const GameObject& button = Find(name);
        const Rect area = AreaOf(button);
        // The shorter side of a button needs a twelfth of the display's shorter side: 60 pixels at
        // 1280x720 and 90 at 2340x1080.
        EXPECT_GE(std::min(area.width, area.height), std::min(display.x, display.y) / 12) << name;
        // Addresses are compared, so a child of the button that catches the touch in its place
        // fails as well.
        EXPECT_EQ(EventSystem::Raycast(area.Center()).Get(), &button) << name;
    }
}

/// Anything else that caught a touch in a level would be a spot where the player can neither walk nor look.
void ExpectOnlyButtonsAndPopupsToCatchTouches(const GameScreen& screen, Vec2 display) {
    // The grid starts half a step in from the edge. At 1280x720 it has 32 columns and 18 rows, 576
    // touches in all.
    constexpr float Spacing = 40;
    for (float y = Spacing / 2; y < display.y; y += Spacing) {
        for (float x = Spacing / 2; x < display.x; x += Spacing) {
            const Ref<GameObject> hit = EventSystem::Raycast({x, y});
            const auto isHit = [&](const std::string& name) { return hit.Get() == &Find(name); };
            if (hit && std::ranges::any_of(screen.buttons, isHit)) continue;
            // ASSERT leaves this function at the first bad spot, so a stray panel is reported once
            // per display and not for every point it covers.
            ASSERT_EQ(hit ? hit->GetName() : "nothing", screen.swallowsTouches ? "Dim" : "nothing") << x << ", " << y;
        }
    }
}

class Layout : public testing::TestWithParam<GameScreen> {};

TEST_P(Layout, FitsEveryDisplayAsItIsResized) {
    const GameScreen& screen = GetParam();
    GameApp app;
    app.BootScene(screen.scene);
    app.Step();
    screen.open(app);
    app.Step(SettleFrames);

    for (const Vec2i& display : Displays) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Display::Current().Resize(display);
        // The new size needs a frame to reach the rectangles that are measured next.
        app.Step();
        ExpectInViewAndApart(screen, display);
        ExpectEasyToTouch(screen, display);
        ExpectOnlyButtonsAndPopupsToCatchTouches(screen, display);
        // Comparing the bare pointers would compare addresses, hence the string_view.
        if (std::string_view(screen.name) == "Level") {
            EXPECT_LT(glm::distance(Testing::ScreenCentre(Find("AimCursor")), Vec2(display) / 2.0f), 0.01f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, testing::ValuesIn(Screens), testing::PrintToStringParamName());

}  // namespace
