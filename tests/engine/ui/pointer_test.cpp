/*
 * Drives buttons, sliders and scrolling lists with simulated fingers and mouse events, and checks
 * which object reacts and in which frame. The fixture boots a scene and hooks the buttons below
 * its canvas, so that a click appends the button's name to a shared list. Heard hands over that
 * list and empties it, so a check sees what happened since the one before. Tests that boot through
 * the app directly skip the hooks and ask the EventSystem or the component itself.
 */
#include "engine/input/input_queue.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{640, 360};

// The order is a template argument because UpdateOrder is a static constant of the type, so two
// orders need two types. onUpdate has to be set before the first frame, as calling an empty
// std::function throws.
template <int Order>
struct Probe : Behaviour {
    static constexpr int UpdateOrder = Order;
    void Update() override { onUpdate(); }
    std::function<void()> onUpdate;
};

class Pointers : public testing::Test {
protected:
    void Boot(const std::string& scene) {
        app.Boot(scene);
        // Buttons created after this loop are not hooked and their clicks go unrecorded.
        for (Button* button : Find("Canvas").GetComponentsInChildren<Button>()) {
            button->onClick.Add([this, button] { heard.push_back(button->GetName()); });
        }
    }

    // A has no image of its own, so a press on its child's image must find its way up to the
    // button. The last object covers the whole canvas in front of both buttons, and clicks get
    // through only because its image and label are not raycast targets by default.
    void BootButtons() {
        Boot(SceneOf(R"({"name": "A", "components": {"RectTransform": {}, "Button": {}}, "children": [
                            {"components": {"RectTransform": {}, "Image": {"raycastTarget": true}}}]},
                        {"name": "B", "components": {"RectTransform": {"anchor": "left"}, "Button": {}}},
                        {"components": {"RectTransform": {"anchor": "stretch"}, "Image": {}, "Label": {}}})"));
    }

    /// Ten rows of 100 with gaps of 10, in a window from y 210 to 510.
    ScrollRect& BootList() {
        std::string rows;
        for (int row = 0; row < 10; ++row) {
            rows += fmt::format(R"({}{{"name": "Row{}", "components": {{"RectTransform": {{}}, "Button": {{}}}}}})",
                                row > 0 ? "," : "", row);
        }
        Boot(SceneOf(
            R"({"name": "List", "components": {"RectTransform": {"sizeDelta": 300}, "ScrollRect": {"content": "#Rows"}},
            "children": [{"name": "Rows", "components": {"RectTransform": {"anchor": "stretchTop"},
                          "VerticalLayoutGroup": {"spacing": 10}}, "children": [)" +
            rows + "]}]}"));
        return Find<ScrollRect>("List");
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Declared before the app and so destroyed after it, as the buttons' callbacks append to this
    // list.
    std::vector<std::string> heard;
    TestApp app;
    Finger finger{app};
};

TEST_F(Pointers, ClickOnlyWhatIsPressedAndReleasedWhileEnabled) {
    BootButtons();
    finger.Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("A"));

    // From here to the end of the test nothing may click: a release over another button, a
    // cancelled touch, a disabled button, and a button destroyed while it is held.
    finger.Press(Middle);
    EXPECT_TRUE(Find<Button>("A").IsPressed());
    finger.DragTo(ScreenCentre(Find("B")));
    finger.Release();

    finger.Press(Middle);
    InputQueue::Current().TouchCancel(0);
    app.Step(2);
    EXPECT_FALSE(Find<Button>("A").IsPressed());

    Find<Button>("B").SetEnabled(false);
    finger.Tap("B");
    finger.Press(Middle);
    Destroy(Find("A"));
    app.Step();
    finger.Release();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Pointers, AreFollowedEachForItself) {
    BootButtons();
    Finger other(app, 7);
    finger.Press(Middle);
    // A whole tap passes while the first finger is still down, hence B is heard before A.
    other.Tap("B");
    finger.Release();
    EXPECT_THAT(Heard(), ElementsAre("B", "A"));
}

TEST_F(Pointers, AreKnownToBeOverUiBeforeTheirEventsArriveAtOrderZero) {
    BootButtons();
    // The later probe is added first, so the order heard comes from UpdateOrder and not from the
    // order of adding.
    Find("A").AddComponent<Probe<0>>().onUpdate = [&] { heard.emplace_back("ordinary"); };
    Find("A").AddComponent<Probe<-999>>().onUpdate = [&] {
        heard.emplace_back(EventSystem::IsPointerOverUI(0) ? "over" : "clear");
    };
    finger.Tap("A");
    // The tap takes two frames, press and release. In the second the pointer still counts as over
    // the UI, and the click arrives between the two probes.
    EXPECT_THAT(Heard(), ElementsAre("over", "ordinary", "over", "A", "ordinary"));
    finger.Press({900, 600});
    EXPECT_THAT(Heard(), ElementsAre("clear", "ordinary"));
}

TEST_F(Pointers, AMouseClickWithinOneFrameLandsInTheNextWhereItWasMade) {
    BootButtons();
    InputQueue& input = InputQueue::Current();
    input.MouseMove(Middle);
    input.MouseDown();
    input.MouseUp();
    // The mouse has left for the corner before the frame begins. The press and the release must
    // still count at the place where they were made.
    input.MouseMove({});
    app.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // The first frame takes the press alone. The release waits for the second, so that no click is
    // lost when both fall between two frames.
    EXPECT_THAT(Heard(), IsEmpty());
    app.Step();
    EXPECT_THAT(Heard(), ElementsAre("A"));
}

TEST_F(Pointers, ComeFromTheInputModuleAlone) {
    struct Scripted : InputModule {
        // Pointer 3 is down in the middle of B during frame 1 and up in any other, which makes one
        // click on B.
        std::vector<PointerSample> Sample() override { return {{3, {50, 360}, Time::FrameCount() == 1}}; }
    };
    BootButtons();
    EventSystem::SetInputModule(std::make_unique<Scripted>());
    finger.Tap("A");
    app.Step(2);
    // Null brings back the default module, so the second tap on A is heard while the first, made
    // under the scripted module, was not.
    EventSystem::SetInputModule(nullptr);
    finger.Tap("A");
    EXPECT_THAT(Heard(), ElementsAre("B", "A"));
}

// Sorting layer counts before sorting order, and order before the place in the scene, where the
// later canvas wins. Each step then takes the current winner out in a different way: raycaster
// off, group not blocking, scale zero.
TEST_F(Pointers, HitTheTopmostCanvasThatListens) {
    const auto canvas = [](std::string_view name, std::string_view keys) {
        return CanvasOf(
            fmt::format(
                R"({{"name": "{}", "components": {{"RectTransform": {{}}, "Button": {{}}, "CanvasGroup": {{}}}}}})",
                name),
            keys);
    };
    // Written before the boot, so that the layer "Top" is known when the canvases load.
    app.Write("settings/sorting_layers.json", R"(["Default", "Top"])");
    app.Boot("[" + canvas("Layer", R"({"sortingLayer": "Top"})") + "," + canvas("Order", R"({"sortingOrder": 5})") +
             "," + canvas("Early", "{}") + "," + canvas("Late", "{}") + "]");
    const auto hit = [] { return EventSystem::Raycast(Middle)->GetName(); };
    EXPECT_EQ(hit(), "Layer");
    Find("Layer").GetComponentInParent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(hit(), "Order");
    Find<CanvasGroup>("Order").blocksRaycasts = false;
    EXPECT_EQ(hit(), "Late");
    Find("Late").GetTransform().SetLocalScale({});
    EXPECT_EQ(hit(), "Early");
}

TEST_F(Pointers, MoveOnlyASliderThatIsInteractable) {
    app.Boot(SceneOf(R"({"name": "Bar", "components": {"RectTransform": {}, "Slider": {}}})"));
    Slider& slider = Find<Slider>("Bar");
    // Without interactable set, the slider does not catch rays at all.
    EXPECT_FALSE(EventSystem::Raycast(Middle));
    slider.interactable = true;
    finger.Press({615, 360});
    // The bar runs from x 590 to 690, so the value is (615 - 590) / 100 = 0.25.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    finger.DragTo({900, 100});
    // The drag goes on outside the bar, and its value stops at the end.
    EXPECT_EQ(slider.NormalizedValue(), 1);
}

TEST_F(Pointers, FlingAListWithoutClickingItsRows) {
    ScrollRect& list = BootList();
    // Row4's centre is on the screen, at y 20, but below the window's lower edge at 210, where
    // rows cannot be hit.
    EXPECT_FALSE(EventSystem::Raycast(ScreenCentre(Find("Row4"))));
    finger.Press(Middle);
    finger.DragTo(Middle + Vec2(30, 120), 6);
    // Read by name through the type's reflected fields, so renaming the field breaks this line at
    // run time and not at compile time.
    EXPECT_TRUE(*static_cast<bool*>(list.GetType().FindField("m_Dragging")->address(RecordOf(list))));
    // The rows rise by the 120 of the drag, from 410 to 530. The sideways 30 is ignored.
    EXPECT_THAT(ScreenEdges("Row0"), ElementsAre(590, 530, 690, 630));
    finger.Release();
    app.Step(10);
    // After the release the row coasts on from 530.
    EXPECT_GT(ScreenEdges("Row0")[1], 600);
    EXPECT_THAT(Heard(), IsEmpty());

    list.velocity = {0, 5000};
    app.Step(120);
    // Position 1 is the top of the list and 0 the bottom, where the fling stops.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-4f);
    finger.Tap("Row9");
    EXPECT_THAT(Heard(), ElementsAre("Row9"));
}

TEST_F(Pointers, PullAListPastItsEndAndItSpringsBack) {
    ScrollRect& list = BootList();
    finger.Press(Middle);
    finger.DragTo(Middle - Vec2(0, 100), 4);
    // Past the end the list gives way more slowly than the finger: a pull of 100 moves Row0's top
    // by 35, from 510 to 475.
    EXPECT_EQ(ScreenEdges("Row0")[3], 475);
    finger.Release();
    app.Step(90);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(Pointers, AListKeepsItsRowsInPlaceWhenCodeRecyclesOne) {
    ScrollRect& list = BootList();
    list.SetVerticalNormalizedPosition(0.2f);
    const std::array<int, 4> before = ScreenEdges("Row7");
    Instantiate(Find("Row9"), *list.content);
    Destroy(Find("Row0"));
    // Losing Row0 lifts the other rows by 110, its height and one gap. Scrolling back by 110 of
    // the 790 cancels that, and the copy at the end keeps the content's height, and so the 790,
    // unchanged.
    list.SetVerticalNormalizedPosition(list.VerticalNormalizedPosition() + 110.0f / 790);
    app.Step();
    EXPECT_EQ(ScreenEdges("Row7"), before);
}

}  // namespace
}  // namespace Engine
