/*
 * Opens, stacks and closes popups in a running UI world, and checks the stack, canvases and
 * animations. The fixture writes a popup prefab and two buttons that spawn it; the tests then tap
 * or set the close flag, and step the app so that UISystem can respond. Hiding takes several
 * steps, so a popup's entity outlives its place in the stack.
 */
#include "morva/ui/popup.h"

#include "morva/ui/popup_stack.h"
#include "morva/ui/ui_fixture.h"

namespace Morva::UI {
namespace {

using Ecs::Entity;

// Registered in the fixture before the boot, so that a button's filter mask can name it in JSON.
struct AnyPopup : EcsScene::ComponentTypeScriptable<PopupComp> {};

struct Popups : UiFixture {
    Popups() {
        app.options.types.push_back(&Engine::TypeOf<AnyPopup>());
        app.Write("popup.json",
                  R"({"components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}, "GameObjectEntity": {},
            "UIStateSerialized": {"component": {"state": 1}},
            "PopupSerialized": {"component": {"canvas": "#", "graphicRaycaster": "#", "closeButtonMonoList": ["#Close"]}},
            "PopupAnimationSerialized": {"component": {"popupAnimationsList": [
                {"animator": "#Close", "revealAnimation": "In", "hideAnimation": "Out"}, {"animator": "#Close"}]}}},
          "children": [{"name": "Close", "components": {"RectTransform": {}, "Button": {}, "ButtonMono": {"buttons": ["#"]},
            "Animator": {"controller": {"layers": [{"states": {"Out": {"clip": {"length": 0.2, "tracks": {"scale": [1, 0]}}},
                                                               "In": {"clip": {"length": 0.1, "tracks": {"scale": [0, 1]}}}}}]}}}}]})");
        // OpenOnce filters on popups, so it spawns none while one is open. Open carries no such
        // filter and can stack a second.
        BootCanvas(R"({"template": "button", "name": "Open", "components": {"RectTransform": {"anchor": "left"},
            "PopupSpawnerButtonSerialized": {"component": {"popupPrefab": "popup", "popupEntityFilterMask": "resources/NULL-ComponentMask"}}}},
          {"template": "button", "name": "OpenOnce", "components": {"RectTransform": {"anchor": "right"},
            "PopupSpawnerButtonSerialized": {"component": {"popupPrefab": "popup", "popupEntityFilterMask": {"include": [{"type": "AnyPopup"}]}}}}})");
    }

    static float ScaleOf(Entity popup) { return EcsScene::GetTransform(popup).Find("Close")->LocalScale().x; }
};

TEST_F(Popups, OpenByAClickStackAnimateAndClose) {
    finger.Tap("OpenOnce");
    finger.Tap("OpenOnce");
    EXPECT_EQ(PopupStack::Count(app.World()), 1);
    finger.Tap("Open");
    app.Step(15);
    const Entity top = PopupStack::Topmost(app.World());
    const Entity below = PopupStack::Before(top);
    const PopupComp belowPopup = below.GetComponent<PopupComp>();
    EXPECT_TRUE(PopupStack::Before(below).IsNull());
    EXPECT_EQ(std::pair(belowPopup.canvas->sortingOrder, top.GetComponent<PopupComp>().canvas->sortingOrder),
              std::pair(1, 2));
    // The lower popup stays open but is scaled to 0, and with its raycaster off it takes no
    // touches.
    EXPECT_EQ(std::pair(ScaleOf(below), ScaleOf(top)), std::pair(0.0f, 1.0f));
    EXPECT_FALSE(belowPopup.graphicRaycaster->Enabled());

    finger.Tap(Engine::Vec2(640, 360));
    // The stack lets go of the closing popup at once; its entity lives until the 0.2 s hide clip
    // ends, between 8 and 16 steps from here.
    EXPECT_TRUE(PopupStack::IsTopmost(below));
    app.Step(8);
    EXPECT_TRUE(top.IsAlive()) << "it is still hiding";
    app.Step(8);
    EXPECT_FALSE(top.IsAlive());
    EXPECT_TRUE(belowPopup.graphicRaycaster->Enabled());
    EXPECT_EQ(ScaleOf(below), 1);
}

TEST_F(Popups, AHideAnimationEndsQuietlyWhenItsPopupOrAnimatorGoes) {
    const Entity destroyed = app.Spawn("popup"), robbed = app.Spawn("popup");
    for (const Entity popup : {destroyed, robbed}) popup.GetComponent<PopupComp>().closePopup = true;
    app.Step(3);
    destroyed.Destroy();
    Engine::Destroy(EcsScene::GetGameObject(robbed).GetComponentInChildren<Engine::Animator>());
    // Too few steps to finish the clip, so losing the animator must itself end the wait.
    app.Step(2);
    EXPECT_FALSE(robbed.IsAlive());
}

TEST_F(Popups, TheStackHoldsNothingOfAWorldThatIsGone) {
    app.World().CreateEntity().AddComponent<PopupComp>();
    EXPECT_EQ(PopupStack::Count(app.World()), 1);
    // Both callbacks run UISystem. Without them, no UI update takes part in the scene change, and
    // the stack must empty through the world's end alone.
    app.host->update = app.host->lateUpdate = nullptr;
    Engine::SceneManager::LoadScene("Test");
    app.Step();
    EXPECT_TRUE(
        PopupStack::Topmost(Engine::GameObject::Create("World").AddComponent<Testing::WorldHost>().world).IsNull());
}

}  // namespace
}  // namespace Morva::UI
