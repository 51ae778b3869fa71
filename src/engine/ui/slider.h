// A value shown as a bar, which a finger may be allowed to drag.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_element.h"

namespace Engine {

class Slider : public UiElement, public PointerDownHandler, public DragHandler {
public:
    float NormalizedValue() const { return value; }
    /// Clamped to 0..1; not-a-number gives 0.
    void SetNormalizedValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    bool CatchesPointers() const override { return interactable; }
    void OnEnable() override { Show(); }
    void OnAfterDeserialize();

    Event<float> onValueChanged;
    /// Is anchored across that share of its parent, from the left.
    Ref<RectTransform> fillRect;
    /// Is anchored at that share of its parent's width.
    Ref<RectTransform> handleRect;
    bool interactable = false;

    ENGINE_FIELDS(Slider, value, fillRect, handleRect, interactable)

private:
    void Show() const;

    float value = 1;
};

}  // namespace Engine
