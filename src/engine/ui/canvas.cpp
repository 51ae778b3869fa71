/*
 * Lays a root canvas over the display, in screen pixels or on a plane in front of a camera, and
 * applies groups and masks to the state that elements are drawn with. A change of mode, camera or
 * distance fits the canvas again, as does enabling it or its scaler. Nested canvases take their
 * camera and scale from the root and are not fitted.
 */
#include "engine/ui/canvas.h"

#include "engine/input/screen.h"
#include "engine/ui/ui_scene.h"

namespace Engine {

const std::vector<std::string>& SortingLayers() { return UiScene::Current().SortingLayers(); }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode = mode;
    FitToScreen();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    worldCamera = camera;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float metres) {
    planeDistance = metres;
    FitToScreen();
}

Canvas& Canvas::RootCanvas() const {
    // The search starts at the parent, as this object's own canvas would otherwise be found again
    // without end.
    const GameObject* parent = GetGameObject().GetParent();
    const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->RootCanvas() : *GetComponent<Canvas>();
}

const Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    // Also null in camera mode without a camera; FitToScreen then uses screen pixels.
    return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootCanvas().GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(RenderingDisplaySize()) : 1;
}

Vec2 Canvas::RenderingDisplaySize() const { return Screen::Size(); }

void Canvas::FitToScreen() {
    if (!GetGameObject().ActiveInHierarchy() || !IsRootCanvas()) return;
    RectTransform& rect = GetRectTransform();
    const Vec2 screen = RenderingDisplaySize();
    float scale = ScaleFactor();
    // With both anchors at zero, the size delta is the whole size. A 1920 x 1080 screen at factor
    // 1.5 gives 1280 x 720 units, which the local scale stretches back over the screen.
    rect.SetAnchorMin({});
    rect.SetAnchorMax({});
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(screen / scale);

    if (const Camera* camera = EventCamera()) {
        rect.SetPositionAndRotation(camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance}),
                                    camera->GetTransform().Rotation());
        // Turns pixels into metres on the plane: a half height of 0.5 at distance 10 on 1000
        // pixels gives 0.01 per pixel.
        scale *= 2 * camera->HalfViewSize().y * planeDistance / screen.y;
    } else {
        rect.SetPositionAndRotation({screen * 0.5f, 0}, {});
    }
    rect.SetLocalScale(Vec3(scale));
}

void Canvas::OnEnable() {
    // A canvas with a plain transform throws here, once, and is left out.
    GetRectTransform();
    UiScene::Current().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() { UiScene::Current().Remove(*this); }

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    // The smaller ratio leaves the canvas at least as large as the reference on both axes; the
    // larger one, at most as large.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at 0.5 give 1, not
    // 1.25.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
}

void CanvasScaler::OnEnable() {
    // A canvas enabled earlier was fitted without this scaler's factor.
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasScaler::OnAfterDeserialize() const {
    // ScaleFor divides by both sides.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        throw JsonError("the reference resolution must be positive");
    }
}

void CanvasGroup::Affect(UiState& state) const {
    // Nested groups multiply, so 0.5 within 0.5 gives 0.25, and one that blocks no raycasts cannot
    // be overruled further in.
    state.tint.a *= Clamp01(alpha);
    state.catchesPointers = state.catchesPointers && blocksRaycasts;
}

void RectMask::Affect(UiState& state) const {
    const std::array<Vec3, 4> corners = GetRectTransform().GetWorldCorners();
    const Vec2 first = WorldToScreenPoint(corners[0], state.camera);
    const Vec2 opposite = WorldToScreenPoint(corners[2], state.camera);
    // Sorted first, as a turned or mirrored rectangle may swap its corners on screen.
    const Vec2 min = glm::max(glm::min(first, opposite), state.clip.Min());
    // Without overlap the difference is negative, so it becomes 0: a mask from 150 to 200 in a
    // clip that ends at 100 gives -50.
    const Vec2 size = glm::max(glm::min(glm::max(first, opposite), state.clip.Max()) - min, Vec2(0));
    state.clip = {min.x, min.y, size.x, size.y};
}

}  // namespace Engine
