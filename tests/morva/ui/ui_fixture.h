// A canvas with the UI systems running on it. The screen is 1280x720, and a canvas unit a pixel.
#pragma once

#include "morva/ui/ui_system.h"
#include "support/fingers.h"
#include "support/world_app.h"

namespace Morva::UI {

struct UiFixture : testing::Test {
    void BootCanvas(std::string_view children) {
        app.Write("button.json", R"({"components": {"RectTransform": {}, "Button": {}, "GameObjectEntity": {},
            "UIStateSerialized": {"component": {"state": 1}}, "ButtonSerialized": {"component": {"buttons": ["#"]}}}})");
        app.BootBound(fmt::format(R"([{{"components": {{"Camera": {{}}}}}}, {{"name": "Canvas", "children": [{}],
            "components": {{"RectTransform": {{}}, "Canvas": {{}}, "CanvasScaler": {{}}, "GraphicRaycaster": {{}}}}}}])",
                                  children));
        app.host->update = [this] {
            app.Get<UISystem>().Update();
            if (afterUpdate) afterUpdate();
        };
        app.host->lateUpdate = [this] { app.Get<UISystem>().LateUpdate(); };
    }

    Testing::WorldApp app;
    Testing::Finger finger{app};
    std::function<void()> afterUpdate;
};

}  // namespace Morva::UI
