// Canvases for the tests to put their objects on.
#pragma once

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "support/fingers.h"

namespace Testing {

/// One object of a scene. `children` are JSON objects between commas.
inline std::string CanvasOf(std::string_view children, std::string_view canvas = "{}", std::string_view scaler = "{}") {
    return fmt::format(R"({{"name": "Canvas", "children": [{}], "components":
                           {{"RectTransform": {{}}, "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {{}}}}}})",
                       children, canvas, scaler);
}

inline std::string SceneOf(std::string_view children) { return "[" + CanvasOf(children) + "]"; }

/// Left, bottom, right and top, to the nearest pixel.
inline std::array<int, 4> ScreenEdges(std::string_view object) {
    using namespace Engine;
    const auto corners = RectTransformOf(Find(object)).GetWorldCorners();
    const Camera* camera = Find(object).GetComponentInParent<Canvas>()->EventCamera();
    const Vec2i min = glm::round(WorldToScreenPoint(corners[0], camera));
    const Vec2i max = glm::round(WorldToScreenPoint(corners[2], camera));
    return {min.x, min.y, max.x, max.y};
}

}  // namespace Testing
