/*
 * Drives the immediate-mode GUI through a booted app, with touches, mouse and keys put into the
 * device queue. A Host component runs the test's draw function in each GUI pass, and the tests
 * find the controls that it drew by their text. GUI units are two pixels wide and count from the
 * top, while pointer positions and the rectangles looked up are in pixels from the bottom.
 */
#include "engine/gui/gui.h"

#include "engine/gui/gui_system.h"
#include "engine/scene/content.h"
#include "engine/ui/event_system.h"
#include "support/test_app.h"

using namespace Engine;

namespace {

struct Host : Behaviour {
    std::function<void()> draw;

    void OnGUI() override {
        const Gui::Scale scale(2);
        const Gui::Area area({0, 0, 200, 300});
        draw();
    }
};

class ImmediateGui : public testing::Test {
protected:
    // The one step at the end draws a first pass, so that RectOf finds controls right after this.
    // The function is kept and runs again in later steps, so what it captures by reference must
    // outlive them.
    void Show(std::function<void()> draw) {
        app.options.size = {800, 600};
        app.Boot();
        GameObject::Create("Host").AddComponent<Host>().draw = std::move(draw);
        app.Step();
    }

    // The first control with this text wins. An unknown text gives an empty rectangle and no
    // failure.
    static Rect RectOf(std::string_view text) {
        const auto& controls = GuiSystem::Current().Controls();
        const auto found = std::ranges::find(controls, text, &GuiSystem::Control::text);
        return found == controls.end() ? Rect{} : found->rect;
    }

    static InputQueue& Devices() { return InputQueue::Current(); }

    // The ten moves come in separate frames, so the GUI sees a drag and not a jump. The step
    // before the release lets it see the last move, and the two after it let the click take
    // effect.
    void Swipe(Vec2 from, Vec2 to) {
        Devices().TouchDown(3, from);
        for (int i = 1; i <= 10; ++i) {
            app.Step();
            Devices().TouchMove(3, Lerp(from, to, i / 10.0f));
        }
        app.Step();
        Devices().TouchUp(3, to);
        app.Step(2);
    }

    void Tap(Vec2 point) { Swipe(point, point); }

    Testing::TestApp app;
};

TEST_F(ImmediateGui, ButtonsClickByFingerAndMouseAndOnlyVisibleOnesCoverTheGame) {
    int hidden = 0, shown = 0;
    Show([&] {
        hidden += Gui::InvisibleButton({50, 50});
        shown += Gui::Button("Go");
    });
    // In GUI units the corner is (95 / 2, (600 - 505) / 2) = (47.5, 47.5), just inside the 50 by
    // 50 button. Ten pixels further right is 52.5, just outside.
    const Vec2 corner(95, 505), go = RectOf("Go").Center();
    Tap(corner);
    Tap(corner + Vec2(10, 0));
    // A click needs both press and release on the button, so neither leaving it nor arriving on it
    // counts.
    Swipe(go, {700, 100});
    Swipe({700, 100}, go);
    EXPECT_EQ(std::pair(hidden, shown), std::pair(1, 0));

    Devices().MouseMove(corner);
    app.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Devices().MouseMove(go);
    Devices().MouseDown();
    Devices().MouseUp();
    app.Step(3);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    Devices().SetBlocked(true);
    Tap(go);
    EXPECT_EQ(shown, 2) << "a replay does not lock the console";
}

TEST_F(ImmediateGui, DraggingScrollsAndClicksNothing) {
    Vec2 outer, inner;
    std::vector<int> clicks;
    Show([&] {
        Gui::Space(100);
        const Gui::ScrollView view(outer);
        const Gui::ScrollView nested(inner, {800, 600});
        for (int i = 0; i < 20; ++i) {
            if (Gui::Button(std::to_string(i))) clicks.push_back(i);
        }
    });
    const Vec2 from = RectOf("4").Center();
    Swipe(from, from + Vec2(0, 200));
    // 200 pixels are 100 units. The tolerance leaves room for one of the ten moves, 10 units each,
    // to be spent on recognising the drag.
    EXPECT_NEAR(outer.y, 100, 11);
    Tap({100, 500});  // above the view, where the first buttons have gone
    EXPECT_THAT(clicks, testing::IsEmpty());

    Devices().MouseMove(from);
    Devices().MouseWheel({0, -100});
    app.Step(2);
    EXPECT_NEAR(RectOf("19").y, 4, 1) << "it stops at the end";
    Tap(RectOf("19").Center());
    EXPECT_THAT(clicks, testing::ElementsAre(19));
}

TEST_F(ImmediateGui, SelectionAndTypingSetTheChangedFlag) {
    const std::string texts[] = {"a", "b", "c"};
    int selected = 0, changes = 0;
    std::string password;
    Show([&] {
        selected = Gui::SelectionGrid(selected, texts, 2);
        Gui::PasswordField(password);
        changes += Gui::Changed();
    });
    EXPECT_EQ(RectOf("c").x, RectOf("a").x);
    // The second tap selects what is selected already, so it must not count as a change.
    Tap(RectOf("c").Center());
    Tap(RectOf("c").Center());
    EXPECT_EQ(std::pair(selected, changes), std::pair(2, 1));

    Devices().Text("säß");
    app.Step();
    Devices().KeyDown(KeyCode::Backspace);
    app.Step(2);
    // Backspace removes the whole last character, though it takes two bytes in UTF-8. The field
    // then shows two masks and the caret.
    EXPECT_EQ(password, "sä");
    EXPECT_GT(RectOf("**|").width, 0);
    EXPECT_EQ(changes, 3);
}

TEST_F(ImmediateGui, LongLabelsWrapAndAFailedPassLeavesNoScopeOpen) {
    const std::string path(120, 'x');
    Show([&] {
        Gui::Label("short");
        Gui::Label(path);
        const Gui::Row row;
        throw std::runtime_error("broken tab");
    });
    app.Step();
    EXPECT_GT(RectOf(path).height, 3 * RectOf("short").height);
    // One pass fails in Show and one in the step above. The scopes that were open at the throw
    // must be closed again, or the label below would not be refused.
    EXPECT_EQ(app.log.Count("broken tab"), 2);
    app.log.Clear();
    EXPECT_THROW(Gui::Label("outside"), std::logic_error);
}

TEST_F(ImmediateGui, IsDrawnIntoScreenshots) {
    app.Write("sprites/flag.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="4" fill="#ff0000"/></svg>)");
    std::string mark = "▼";
    Show([&] {
        Gui::Label(mark);
        Gui::Image({100, 100, 20, 20}, *Content::Load<Sprite>("sprites/flag"));
    });
    const Picture unfolded = app.App().TakeScreenshot();
    // At scale 2 the image covers the pixels from 360 to 400 in height. The flag fills only its
    // upper half, so 390 is red and 370 shows the background.
    EXPECT_EQ(unfolded.At({220, 390}), Colors::Red);
    EXPECT_EQ(unfolded.At({220, 370}), Colors::Black);
    mark = "▶";
    app.Step();
    // Equal pictures would mean that both marks were drawn as the same replacement glyph.
    EXPECT_FALSE(app.App().TakeScreenshot() == unfolded) << "both marks are in the font";
}

}  // namespace
