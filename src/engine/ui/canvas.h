// The root of a user interface, and the components that scale, fade and clip it.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/ui_element.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
ENGINE_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)

/// The names in settings/sorting_layers.json, from the bottom up.
const std::vector<std::string>& SortingLayers();

/// A root canvas keeps its own rectangle over the whole screen. Canvases are drawn by sorting layer, then by sorting
/// order, then in the order they were made.
class Canvas : public UiElement {
public:
    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode mode);
    Ref<Camera> WorldCamera() const { return worldCamera; }
    void SetWorldCamera(Ref<Camera> camera);
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float metres);

    /// The topmost canvas at or above this one.
    Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return &RootCanvas() == this; }
    /// What the screen-point functions take: the root's camera, or null while that is drawn over the screen, as it is
    /// when it has no camera.
    const Camera* EventCamera() const;
    /// Pixels to a unit of the root canvas.
    float ScaleFactor() const;
    Vec2 RenderingDisplaySize() const;

    /// Follows the screen and the camera. The engine calls it at the start and at the end of each frame.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;

    /// A name that is not one of SortingLayers counts as the lowest.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    /// Without it, a canvas below another is drawn in its place in that one.
    bool overrideSorting = false;

    ENGINE_FIELDS(Canvas, renderMode, worldCamera, planeDistance, sortingLayer, sortingOrder, overrideSorting)

private:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 1;
};

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
ENGINE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

/// Scales the root canvas on its object with the screen. Without one, a unit is a pixel.
class CanvasScaler : public UiElement {
public:
    float ScaleFor(Vec2 screenSize) const;

    void OnEnable() override;
    void OnAfterDeserialize() const;

    Vec2 referenceResolution{1280, 720};
    /// Expand never makes the canvas smaller than the reference, Shrink never larger.
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height

    ENGINE_FIELDS(CanvasScaler, referenceResolution, screenMatchMode, matchWidthOrHeight)
};

/// Pointers reach a canvas only while it has an enabled one.
class GraphicRaycaster : public UiElement {};

/// Fades its object and all below it.
class CanvasGroup : public UiElement {
public:
    void Affect(UiState& state) const override;

    float alpha = 1;
    /// When false, pointers pass through all of it.
    bool blocksRaycasts = true;

    ENGINE_FIELDS(CanvasGroup, alpha, blocksRaycasts)
};

/// Hides, from the eye and from pointers, whatever of its children lies outside its upright rectangle.
class RectMask : public UiElement {
public:
    void Affect(UiState& state) const override;
};

}  // namespace Engine
