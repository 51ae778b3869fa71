// A window onto larger content, which a finger drags and flings.
#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"

namespace Engine {

class ScrollRect : public UiElement, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    /// 0 shows the content's left or bottom end, 1 its right or top end; beyond them while it is pulled past an end.
    /// The content's layout group is brought up to date first.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    /// These stop the movement along their axis.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool CatchesPointers() const override { return true; }
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// A child of the viewport.
    Ref<RectTransform> content;
    /// Clips the content. By default the scroll rect's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Of the content, in units a second.
    Vec2 velocity;

    ENGINE_FIELDS(ScrollRect, content, viewport, horizontal, vertical, inertia, decelerationRate, m_Dragging)
    static void Annotate(TypeInfo& type) { type.Field("m_Dragging").transient = true; }

private:
    /// Along one axis, in the viewport's units.
    struct Travel {
        float scrolled;  // how far the content's low end lies before the viewport's
        float range;     // how much longer the content is

        /// How far it is past an end, signed like `scrolled`.
        float Overshoot() const { return scrolled - std::clamp(scrolled, 0.0f, range); }
    };

    RectTransform& View() const { return viewport ? *viewport : GetRectTransform(); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Travel Measure(int axis) const;
    void Shift(int axis, float distance) const;
    void Coast(int axis, float deltaTime);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);

    bool m_Dragging = false;  // looked up by this name
    int dragPointer = 0;
    Vec2 draggedThisFrame;
};

}  // namespace Engine
