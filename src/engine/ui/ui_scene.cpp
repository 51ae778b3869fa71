/*
 * Sorts the canvases by layer, order and id, and walks the objects below one of them depth first.
 * The state is copied at each step down, so what an element changes reaches its own object and
 * those below but not its siblings. A nested canvas that overrides sorting is skipped in the walk
 * of the canvas above it, since SortedCanvases lists it separately.
 */
#include "engine/ui/ui_scene.h"

#include "engine/base/files.h"
#include "engine/input/screen.h"
#include "engine/scene/content.h"
#include "engine/scene/object_reader.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"

namespace Engine {
namespace {

constexpr std::string_view SortingLayersFile = "settings/sorting_layers.json";

// Must agree with the test in Walker::Visit, or a nested canvas would be drawn twice or not at
// all.
bool IsSortedForItself(const Canvas& canvas) { return canvas.overrideSorting || canvas.IsRootCanvas(); }

class Walker {
public:
    Walker(const Canvas& top, const UiScene::Visitor& visit, bool includeInactive)
        : top(top), visit(visit), includeInactive(includeInactive) {}

    void Visit(const GameObject& object, UiState state) {
        if (!object.ActiveSelf() && !includeInactive) return;
        // Elements on a plain transform have no rectangle to show or to hit.
        if (const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform())) {
            // One buffer serves the whole recursion. That works because both loops over it are
            // done before the children, who refill it, are visited.
            elements.clear();
            object.GetComponents(elements);
            for (const UiElement* element : elements) {
                if (const auto* canvas = dynamic_cast<const Canvas*>(element)) {
                    // Leaves out the nested canvas with everything below it. The top is exempt, as
                    // it may itself override sorting or be disabled.
                    if (canvas != &top && (canvas->overrideSorting || !canvas->Enabled())) return;
                    state.canvas = canvas;
                }
                // The state is complete before the first visit, so an element that comes last on
                // the object still affects how the first is shown.
                if (element->Enabled()) element->Affect(state);
            }
            for (const UiElement* element : elements) visit(*element, *rect, state);
        }
        // Children come after their parent and so lie on top of it. Those of a plain transform are
        // walked too, with the state unchanged.
        for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), state);
    }

private:
    const Canvas& top;
    const UiScene::Visitor& visit;
    bool includeInactive;
    std::vector<UiElement*> elements;
};

}  // namespace

TypeList UiTypes() {
    return Types<Button, Canvas, CanvasGroup, CanvasScaler, Font, GraphicRaycaster, HorizontalLayoutGroup, Image, Label,
                 RectMask, RectTransform, ScrollRect, Slider, Sprite, VerticalLayoutGroup>();
}

UiScene::UiScene() {
    const std::optional<std::string> file = Content::FindFile(SortingLayersFile);
    // Without the file the list keeps its single "Default" layer.
    if (!file) return;
    InFile(SortingLayersFile, [&] {
        const Json names = Json::Parse(Files::ReadAll(*file));
        sortingLayers.clear();
        for (const Json& name : names.AsArray()) sortingLayers.push_back(name.AsString());
    });
}

void UiScene::FitCanvases() {
    for (Canvas* canvas : canvases) CallGuarded(*canvas, "FitToScreen", [&] { canvas->FitToScreen(); });
}

std::vector<const Canvas*> UiScene::SortedCanvases() const {
    std::vector<const Canvas*> sorted;
    for (const Canvas* canvas : canvases) {
        if (IsSortedForItself(*canvas)) sorted.push_back(canvas);
    }
    std::ranges::sort(sorted, {}, [this](const Canvas* canvas) {
        // The rank is the position in the list, and an unknown name ranks 0, like the first layer.
        // With layers A and B, a canvas on B follows one on A whatever their sortingOrder; the
        // instance id settles ties, so the order stays the same from frame to frame.
        const auto layer = std::ranges::find(sortingLayers, canvas->sortingLayer);
        return std::tuple(layer == sortingLayers.end() ? 0 : layer - sortingLayers.begin(), canvas->sortingOrder,
                          canvas->GetInstanceId());
    });
    return sorted;
}

void UiScene::Walk(const Canvas& canvas, const Visitor& visit, bool includeInactive) {
    UiState state;
    state.camera = canvas.EventCamera();
    state.clip = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    Walker(canvas, visit, includeInactive).Visit(canvas.GetGameObject(), state);
}

}  // namespace Engine
