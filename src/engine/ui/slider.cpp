/*
 * Keeps a value from 0 to 1 and shows it through the anchors of the fill and the handle; drags go
 * through SetNormalizedValue, which updates both and then tells the listeners.
 */
#include "engine/ui/slider.h"

namespace Engine {

void Slider::SetNormalizedValue(float newValue) {
    newValue = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue) return;
    // Comes before the event, so listeners find the bar up to date.
    Show();
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Ref<RectTransform> moved = handleRect ? handleRect : fillRect;
    const RectTransform& track =
        moved && moved->Parent() ? RectTransformOf(moved->Parent()->GetGameObject()) : GetRectTransform();
    if (const std::optional<Vec2> point = ScreenPointToLocalPointInRectangle(track, event.position, event.camera)) {
        // On a track from -100 with a width of 200, a point at 50 gives 0.75. Points beyond the
        // ends are clamped by the setter.
        SetNormalizedValue((point->x - track.GetRect().x) / track.GetRect().width);
    }
}

void Slider::OnAfterDeserialize() {
    // Loading raises no onValueChanged.
    value = Clamp01(value);
    // While it is being loaded, its children have not been read yet.
    if (IsActiveAndEnabled()) Show();
}

void Slider::Show() const {
    if (fillRect) {
        fillRect->SetAnchorMin({0, fillRect->AnchorMin().y});
        fillRect->SetAnchorMax({value, fillRect->AnchorMax().y});
    }
    if (handleRect) {
        handleRect->SetAnchorMin({value, handleRect->AnchorMin().y});
        handleRect->SetAnchorMax({value, handleRect->AnchorMax().y});
    }
}

}  // namespace Engine
