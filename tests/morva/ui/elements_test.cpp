/*
 * Drives the UI components with a simulated finger on a canvas and checks the entities and objects
 * after whole frames. A tap on a button becomes a click component on the entities that listen,
 * which toggles and selection groups turn into states, and the looks follow those. Bars, lists,
 * paged views and curved moves are set up directly and then stepped. In the scene texts a name
 * after the hash sign refers to another object, and the sign alone to the object itself.
 */
#include "morva/ui/elements.h"

#include "morva/ui/bar.h"
#include "morva/ui/button_mono.h"
#include "morva/ui/buttons.h"
#include "morva/ui/canvas_mono.h"
#include "morva/ui/curved_movement.h"
#include "morva/ui/infinite_scroll_view.h"
#include "morva/ui/paged_scroll_view.h"
#include "morva/ui/ui_fixture.h"
#include "morva/ui/ui_math.h"
#include "morva/ui/ui_state.h"

namespace Morva::UI {
namespace {

using Engine::Vec2;
using Testing::EntityOf;
using Testing::Find;
using Elements = UiFixture;

/// One digit for each named element.
std::string States(std::string_view names) {
    std::string states;
    // A view of length 1 over the loop variable serves as the element's name, so names must be
    // single letters.
    for (const char name : names) states += std::to_string(EntityOf({&name, 1}).GetComponent<UIStateComp>().state);
    return states;
}

TEST_F(Elements, AClickReachesItsLivingReceiversForOneFrame) {
    BootCanvas(R"({"template": "button", "name": "A", "components": {"ButtonMono": {"buttons": ["#"]},
        "ButtonSerialized": {"additionalEventReceivers": ["#Dead", "#B"]}, "ToggleButtonSerialized": {"component": {"buttons": ["#"]}}}},
      {"name": "Dead", "components": {"GameObjectEntity": {}}}, {"name": "B", "components": {"GameObjectEntity": {}}})");
    // A stays bound to this dead receiver; the click must pass over it and still reach B.
    EntityOf("Dead").Destroy();
    std::string seen;
    // Runs after each frame's update. A mark that stayed for a second frame would add its letter
    // again, so the exact string also proves that clicks last one frame.
    afterUpdate = [&] {
        if (EntityOf("B").HasComponent<ClickedComp>() &&
            EntityOf("B").GetComponent<ClickedComp>().buttonEntity == EntityOf("A"))
            seen += 'c';
        if (EntityOf("A").HasComponent<ToggleChangedComp>())
            seen += EntityOf("A").GetComponent<ToggleButtonComp>().isOn ? '1' : '0';
        if (Find<ButtonMono>("A").clicked) seen += 'm';
    };
    finger.Tap("A");
    // Without the component B hears nothing more, but the toggle and ButtonMono still do: this tap
    // adds only "0m".
    EntityOf("A").RemoveComponent<ButtonComp>();
    finger.Tap("A");
    // Turns input off, so the third tap adds nothing.
    Find<ButtonMono>("A").SetInputActive(false);
    finger.Tap("A");
    EXPECT_EQ(seen, "c1m0m");
}

TEST_F(Elements, APooledToggleFlipsOnceForAClickAfterItsReuse) {
    BootCanvas("");
    app.Write("toggle.json", R"({"components": {"RectTransform": {}, "Button": {}, "GameObjectEntity": {},
        "ToggleButtonSerialized": {"component": {"buttons": ["#"]}}}})");
    const auto pooled = [&] {
        return EcsScene::GameObjectEntityCreation::InstantiatePooled(
            app.World(), Engine::Content::Load<Engine::GameObject>("toggle"), {}, {});
    };
    const Ecs::Entity first = pooled();
    // Taken while the first entity lives, so that the second can be compared with the same object.
    const Engine::Ref<Engine::GameObject> object = EcsScene::GetGameObject(first);
    first.Destroy();
    app.Step();
    const Ecs::Entity second = pooled();
    // The rest of the test means something only if the pool really gave the same object back.
    ASSERT_EQ(&EcsScene::GetGameObject(second), object.Get());

    object->GetComponent<Engine::Button>()->onClick();  // heard by the listeners of both binds
    // Two flips would cancel out and leave the toggle off, just as if nothing had been heard.
    EXPECT_TRUE(second.GetComponent<ToggleButtonComp>().isOn) << "flipped once";
    EXPECT_TRUE(second.HasComponent<ToggleChangedComp>());
}

TEST_F(Elements, ASelectionGroupSetsStatesAndTheLooksFollow) {
    BootCanvas(R"({"template": "button", "name": "A", "components": {"RectTransform": {"anchor": "left"}, "Image": {},
        "ImageSerialized": {"component": {"image": "#"}}, "ImageSpriteSwapperSerialized": {"component": {"sprites": [null, null], "colors": ["#00ff00", "#ff0000"]}},
        "GameObjectActiveToggleSerialized": {"component": {"active": "#On", "inactive": "#Off"}}}, "children": [{"name": "On"}, {"name": "Off"}]},
      {"template": "button", "name": "B"},
      {"name": "Late", "components": {"GameObjectEntity": {}, "SelectionGroupSerialized": {"buttons": ["#A", "#B"]},
        "ShowLaterSerialized": {"component": {"timer": {"duration": 0.05}, "gameObjects": ["#"]}}}})");
    finger.Tap("A");
    // State 0 is the selected one and 1 is the rest. The looks use the state as an index, so A
    // takes the first colour, green, shows On and hides Off.
    EXPECT_EQ(States("AB"), "01");
    EXPECT_EQ(Find<Engine::Image>("A").color, Engine::Colors::Green);
    EXPECT_FALSE(Find("Off").ActiveSelf() || Find("Late").ActiveSelf());
    finger.Tap("B");
    EXPECT_EQ(States("AB"), "10");
    EXPECT_TRUE(Find("Off").ActiveSelf() && !Find("On").ActiveSelf());
    finger.Tap("B");
    // Tapping the selected button again clears the selection, which leaves both at 1.
    EXPECT_EQ(States("AB"), "11");
    // Late hid itself at the start and is back now that its timer of 0.05 s has run out.
    EXPECT_TRUE(Find("Late").ActiveSelf());
}

TEST_F(Elements, ABarGlidesAndLightsItsPointsAlsoAfterASecondInit) {
    BootCanvas(
        R"({"name": "Bar", "children": [{"template": "button", "name": "A"}, {"template": "button", "name": "B"}],
      "components": {"RectTransform": {"sizeDelta": [400, 20], "pivot": [0, 0.5]}, "Image": {}, "GameObjectEntity": {}, "BarSerialized": {},
        "ImageSerialized": {"component": {"image": "#"}}, "BarPointsSerialized": {"points": ["#A", "#B"], "component": {"pointParent": "#"}}}})");
    EXPECT_FALSE(Find<BarPointsSerialized>("Bar").Validate_Null());
    EntityOf("Bar").GetComponent<BarPointsComp>().Init({0.25f, 0.75f});
    // The bar is 400 wide with its pivot at the left end, so a point at 0.75 sits at 300.
    EXPECT_EQ(Find("B").GetTransform().LocalPosition().x, 300);
    EntityOf("Bar").GetComponent<BarComp>().targetFillAmount = 1;
    app.Step(15);
    EXPECT_NEAR(Find<Engine::Image>("Bar").fillAmount, 0.5f, 1e-4f);
    // A fill of one half is past the point at 0.25 but short of the one at 0.75. State 0 means
    // lit.
    EXPECT_EQ(States("AB"), "01");
    app.Step(20);
    // The bar is full by now, so points that are set up again must be lit after one step.
    EntityOf("Bar").GetComponent<BarPointsComp>().Init({0.25f, 0.75f});
    app.Step();
    EXPECT_EQ(States("AB"), "00");
}

TEST_F(Elements, AnInfiniteListSlidesItsWindowToTheEndWithoutAJump) {
    BootCanvas(
        R"({"name": "List", "components": {"RectTransform": {"sizeDelta": 300}, "ScrollRect": {"content": "#Content"}, "InfiniteScrollViewMono": {"scrollRect": "#"}},
      "children": [{"name": "Content", "components": {"RectTransform": {"anchor": "top"}, "VerticalLayoutGroup": {}}}]})");
    const auto create = [](int idx) -> Engine::GameObject& {
        // The item's name is its index, which lets the test look items up by number.
        return Engine::GameObject::Create(std::to_string(idx), Engine::TypeOf<Engine::RectTransform>());
    };
    Find<InfiniteScrollViewMono>("List").Setup(
        {.numberOfLiveItems = 10,
         .numberOfItems = 30,
         .createNewItemDelegate = create,
         .destroyItemDelegate = [](Engine::GameObject& item, int) { Engine::Destroy(item); }});
    auto& scroll = Find<Engine::ScrollRect>("List");
    scroll.SetVerticalNormalizedPosition(0.1f);
    // Item 9 is present before and after the window slides. Items removed above it would shift it
    // unless the list corrects its scroll position.
    const float before = Find("9").GetTransform().Position().y;
    app.Step();
    EXPECT_TRUE(Engine::FindObject("12") && !Engine::FindObject("2"));
    EXPECT_NEAR(Find("9").GetTransform().Position().y, before, 0.01f);
    // One push moves the window only part of the way, so the end is reached by repeating it.
    for (int push = 0; push < 20; ++push) {
        scroll.SetVerticalNormalizedPosition(0);
        app.Step();
    }
    // Items are numbered from 1, so the last ten of 30 begin at 21.
    EXPECT_EQ(Find("Content").GetTransform().Children().front()->GetName(), "21");
    EXPECT_EQ(Find("Content").GetTransform().Children().size(), 10u);
}

TEST_F(Elements, APagedViewTurnsOnAShortDragAndSnaps) {
    BootCanvas(
        R"({"name": "Pages", "components": {"RectTransform": {"anchor": "stretch"}, "ScrollRect": {"content": "#Content", "horizontal": true, "vertical": false},
        "PagedScrollViewMono": {"canvas": "#Canvas", "scrollRect": "#", "pages": ["#A", "#B", "#C"]}},
      "children": [{"name": "Content", "components": {"RectTransform": {}, "HorizontalLayoutGroup": {}},
        "children": [{"name": "A", "components": {"RectTransform": {}}}, {"name": "B", "components": {"RectTransform": {}}}, {"name": "C", "components": {"RectTransform": {}}}]}]})");
    auto& view = Find<PagedScrollViewMono>("Pages");
    view.Setup();
    view.SetPage(1, false);
    // Pages count from 0 and the view starts on 1. A drag of 100 is too short to turn the page,
    // and one of 200 turns it; the next finds no page after the last, and a drag of 1000 still
    // goes back by one page only.
    for (const auto& [drag, page] : {std::pair(-100.0f, 1), {-200.0f, 2}, {-200.0f, 2}, {1000.0f, 1}}) {
        finger.Press({250, 300});
        finger.DragTo({250 + drag, 300}, 5);
        finger.Release();
        // Gives the view time to settle; the value is 1 when it rests exactly on the page.
        app.Step(60);
        EXPECT_NEAR(view.GetNormalizedDistanceToScrollPos(page), 1, 1e-3f) << drag;
    }
}

TEST_F(Elements, PointsConvertBetweenCanvasesAndCurvesStayInTheirRectangle) {
    BootCanvas(R"({"name": "Coin", "components": {"RectTransform": {}}})");
    app.Write(
        "far.json",
        R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasMono": {"screenSpaceCamera": true, "planeDistance": 5}}})");
    const Engine::Canvas& overlay = Find<Engine::Canvas>("Canvas");
    const Engine::Canvas& far =
        *Engine::Instantiate(*Engine::Content::Load<Engine::GameObject>("far")).GetComponent<Engine::Canvas>();
    app.Step();
    const Engine::Vec3 onFar = UIMath::RectWorldToRectWorld(overlay, {100, 200, 0}, far);
    // The point lands on the plane of the far canvas, 5 in front of the camera.
    EXPECT_NEAR(onFar.z, 5, 1e-3f);
    // Converting back must give the starting point, up to rounding.
    EXPECT_LT(glm::distance(Vec2(UIMath::RectWorldToRectWorld(far, onFar, overlay)), Vec2(100, 200)), 0.01f);

    Engine::Transform& coin = Find("Coin").GetTransform();
    Tween::TweenRunner runner(coin, false);
    // Start and end lie only 10 above the lower edge, so a curve that bends the wrong way would
    // leave the rectangle at once.
    UIMoveCurved(runner, 1, overlay.GetRectTransform(), {10, 10}, {1200, 10});
    while (!runner.UpdateForward(0.05f)) EXPECT_TRUE((Engine::Rect{0, 0, 1280, 720}.Contains(coin.Position())));
    EXPECT_LT(glm::distance(Vec2(coin.Position()), Vec2(1200, 10)), 0.01f);
}

}  // namespace
}  // namespace Morva::UI
