// The console's tree of the loaded scene objects, folded at first.
#pragma once

#include <map>

#include "devtools/devui/dev_ui_tab_base.h"
#include "engine/base/math.h"

namespace Morva::DevelopmentUI {

class HierarchyTab : public DevUITabBase {
public:
    static constexpr float IndentPerLevel = 20;  // units

    void OnGUI(int width, int height) override;

private:
    void DrawObject(const Engine::GameObject& object, int level);
    void DrawScene(const Engine::Scene& scene);

    Engine::Vec2 scrollPosition;
    std::map<int, bool> foldouts;  // unfolded, by instance id; an object is folded when first seen
};

}  // namespace Morva::DevelopmentUI
