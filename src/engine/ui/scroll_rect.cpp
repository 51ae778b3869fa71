/*
 * Moves the content under a finger, then lets it coast and spring back from its ends. OnDrag
 * shifts the content at once and adds up the distance; LateUpdate turns that sum into a velocity,
 * and hands over to Coast when no drag is left to account for. Positions are read through Measure
 * and changed through Shift, where a positive shift lowers `scrolled`.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr float PullPastEnd = 0.35f;     // the share of a drag that the content follows beyond an end
constexpr float SpringSharpness = 14;    // per second
constexpr float VelocitySharpness = 20;  // per second: how soon the fling forgets the earlier drag
constexpr float RestSpeed = 1;           // units a second
constexpr float RestDistance = 0.05f;    // units

void ArrangeIfGroup(const RectTransform& rect) {
    if (const Ref<LayoutGroup> group = rect.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
}

}  // namespace

void ScrollRect::Awake() {
    GameObject& view = View().GetGameObject();
    if (!view.GetComponent<RectMask>()) view.AddComponent<RectMask>();
}

void ScrollRect::OnDisable() {
    // Without this, moves arriving after the component is enabled again would carry on the old
    // drag.
    m_Dragging = false;
    velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    m_Dragging = true;
    // The latest pointer to begin takes over; moves of the others are ignored.
    dragPointer = event.pointerId;
    velocity = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!m_Dragging || event.pointerId != dragPointer || !content) return;
    // Both points are taken in the viewport's space, so the distance between them is in the
    // content's units whatever the canvas scale.
    const auto from = ScreenPointToLocalPointInRectangle(View(), event.position - event.delta, event.camera);
    const auto to = ScreenPointToLocalPointInRectangle(View(), event.position, event.camera);
    if (!from || !to) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        // The finger's own travel is the content's, with what lies past an end at its full length.
        Travel travel = Measure(axis);
        const float before = travel.scrolled;
        // Undoes the damping, applies the finger's travel, then damps again. From 0, a pull of 100
        // gives -100, shown as -35; another 100 starts from -35, restored to -100, and ends at
        // -200, shown as -70.
        travel.scrolled += travel.Overshoot() * (1 / PullPastEnd - 1) - (*to - *from)[axis];
        const float distance = before - (travel.scrolled - travel.Overshoot() * (1 - PullPastEnd));
        Shift(axis, distance);
        draggedThisFrame[axis] += distance;
    }
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == dragPointer) m_Dragging = false;
}

void ScrollRect::LateUpdate() {
    // Emptied before the early return, so that old travel is not counted in a later frame.
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    const float deltaTime = Time::UnscaledDeltaTime();
    if (!content || deltaTime <= 0) return;
    // The second test catches a drag that ended in this frame, whose last travel still shapes the
    // fling. A finger that rests before it lifts adds zeros, which wear the velocity down.
    if (m_Dragging || dragged != Vec2(0)) {
        if (inertia) velocity = Lerp(velocity, dragged / deltaTime, VelocitySharpness * deltaTime);
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) Coast(axis, deltaTime);
    }
}

void ScrollRect::Coast(int axis, float deltaTime) {
    const float overshoot = Measure(axis).Overshoot();
    // Exponential decay gives the same result at any frame rate: after 0.05 seconds about half of
    // the overshoot is left, in one step or in two.
    const float springLeft = std::exp(-SpringSharpness * deltaTime);
    const bool isPastEnd = std::abs(overshoot) > RestDistance;
    float& speed = velocity[axis];
    speed *= isPastEnd ? springLeft * springLeft : std::pow(decelerationRate, deltaTime);
    if (std::abs(speed) < RestSpeed) speed = 0;
    // Shifting by the overshoot brings the content exactly to its end, so a remainder within
    // RestDistance is closed in one go.
    Shift(axis, speed * deltaTime + overshoot * (isPastEnd ? 1 - springLeft : 1));
}

ScrollRect::Travel ScrollRect::Measure(int axis) const {
    // The group may not have had its late update yet, and the size read below depends on it.
    ArrangeIfGroup(*content);
    const Rect view = View().GetRect();
    const Rect inner = content->GetRect();
    const float scale = content->LocalScale()[axis];
    const float low = content->LocalPosition()[axis] + inner.Min()[axis] * scale;
    const float range = inner.Size()[axis] * scale - view.Size()[axis];
    // Content that is shorter than the view rests where its pivot says: at the top, for a list.
    const float slack = std::min(range, 0.0f) * content->Pivot()[axis];
    // Content 60 tall in a view of 100 has a range of -40; with its pivot at 1 the slack is -40,
    // so `scrolled` is 0 when the tops meet. The range becomes 0, so any other place counts as
    // overshoot.
    return {view.Min()[axis] - low - slack, std::max(range, 0.0f)};
}

void ScrollRect::Shift(int axis, float distance) const {
    Vec2 position = content->AnchoredPosition();
    position[axis] += distance;
    content->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Travel travel = Measure(axis);
    return travel.range > 0 ? travel.scrolled / travel.range : 0;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    const Travel travel = Measure(axis);
    // Not clamped: a position outside 0..1 leaves the content past its end, and Coast brings it
    // back.
    Shift(axis, travel.scrolled - position * travel.range);
    velocity[axis] = 0;
}

}  // namespace Engine
