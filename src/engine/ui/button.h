// Raises an event when its rectangle is tapped.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_element.h"

namespace Engine {

/// A disabled button still stops pointers, but neither reacts nor clicks. The pressed look is applied when drawing, so
/// the object's scale and colours stay free for animators and tweens.
class Button : public UiElement, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool IsPressed() const { return pointersDown > 0; }

    void OnPointerDown(const PointerEvent&) override { ++pointersDown; }
    void OnPointerUp(const PointerEvent&) override { pointersDown = std::max(pointersDown - 1, 0); }
    void OnPointerClick(const PointerEvent&) override { onClick(); }

    bool CatchesPointers() const override { return true; }
    void Affect(UiState& state) const override;
    void LateUpdate() override;
    void OnDisable() override;

    Event<> onClick;
    float pressedScale = 0.94f;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};

    ENGINE_FIELDS(Button, pressedScale, pressedTint)

private:
    int pointersDown = 0;
    float pressedLook = 0;  // 0..1
};

}  // namespace Engine
