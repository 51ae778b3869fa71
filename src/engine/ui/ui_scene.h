// The enabled canvases, and the order in which what lies on them is drawn and hit. For the engine's own use.
#pragma once

#include "engine/base/service.h"
#include "engine/ui/ui_element.h"

namespace Engine {

TypeList UiTypes();

class UiScene : public Service<UiScene> {
public:
    using Visitor = std::function<void(const UiElement&, const RectTransform&, const UiState&)>;

    /// Reads the sorting layers.
    UiScene();

    const std::vector<std::string>& SortingLayers() const { return sortingLayers; }

    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

    void FitCanvases();

    /// The canvases that are sorted for themselves, from the back to the front.
    std::vector<const Canvas*> SortedCanvases() const;

    /// Visits the elements of one of those, enabled or not, from the back to the front. The visitor must leave the
    /// hierarchy alone.
    static void Walk(const Canvas& canvas, const Visitor& visit, bool includeInactive = false);

private:
    std::vector<std::string> sortingLayers{"Default"};
    std::vector<Canvas*> canvases;
};

}  // namespace Engine
