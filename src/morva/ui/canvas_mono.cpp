#include "morva/ui/canvas_mono.h"

#include "morva/tarnwick/attributes.h"

namespace Morva::UI {

using namespace Engine;
using Tarnwick::HeaderAttribute;

void CanvasMono::Annotate(TypeInfo& type) {
    type.Field("sortingLayer").markers.Add(Tarnwick::SortingLayerPickerAttribute{});
    type.Field("sortingOrder").markers.Add(HeaderAttribute{"Leave 0 to disable auto sorting order assignment"});
    type.Field("screenSpaceCamera").markers.Add(HeaderAttribute{"Screen Space - Camera"});
}

void CanvasMono::Reset() {
    if (!canvas) canvas = GetComponent<Canvas>();
}

void CanvasMono::Awake() {
    Reset();
    if (sortingOrder != 0) canvas->sortingOrder = sortingOrder;
    if (screenSpaceCamera) {
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        if (!canvas->WorldCamera()) canvas->SetWorldCamera(Camera::Main());
        canvas->SetPlaneDistance(planeDistance);
    }
    canvas->sortingLayer = sortingLayer;
}

void CanvasMono::SetInputActive(bool active) const {
    Ref<GraphicRaycaster> raycaster = canvas->GetComponent<GraphicRaycaster>();
    if (!raycaster) raycaster = canvas->GetGameObject().AddComponent<GraphicRaycaster>();
    raycaster->SetEnabled(active);
}

std::optional<Vec3> CanvasMono::ScreenPointToWorldPos(Vec2 screenPos) const {
    return ScreenPointToWorldPointInRectangle(canvas->GetRectTransform(), screenPos, canvas->EventCamera());
}

void CameraCanvasTransform::Annotate(TypeInfo& type) {
    type.Field("parentCanvas").markers.Add(HeaderAttribute{"Don't place this gameobject under canvas' transform"});
}

void CameraCanvasTransform::Update() {
    if (!parentCanvas || !parentCanvas->WorldCamera()) return;
    const Transform& eye = parentCanvas->WorldCamera()->GetTransform();
    const Vec3 offset = localPos + Axis::Forward * parentCanvas->PlaneDistance();
    GetTransform().SetPositionAndRotation(eye.Position() + eye.Rotation() * offset,
                                          eye.Rotation() * Euler(localRotation));
}

}  // namespace Morva::UI
