/*
 * Compares the samples of each frame with the presses still open, and sends the difference to UI
 * objects as events. Update cancels the presses whose pointer is gone, then Apply moves, ends or
 * begins one for each sample. Begin casts a ray and fixes which objects will hear of the press, so
 * later events go to them wherever the pointer wanders. Only a click casts again, to see what lies
 * under the release.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/device_input_module.h"
#include "engine/ui/ui_scene.h"

namespace Engine {
namespace {

constexpr float DragThreshold = 0.05f;  // inches; a tap wanders less

// Climbs from the object to the root and gives null if nothing fits. A disabled handler still
// stops the climb, so its event does not pass on to a parent.
template <class Handler>
Ref<GameObject> NearestWith(GameObject* object) {
    while (object && !object->GetComponent<Handler>()) object = object->GetParent();
    return object;
}

template <class Handler>
void Send(Ref<GameObject> target, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    std::vector<Behaviour*> behaviours;  // a copy, as a handler may add components
    target->GetComponents(behaviours);
    for (Behaviour* behaviour : behaviours) {
        auto* handler = dynamic_cast<Handler*>(behaviour);
        // Asked just before each call, so a handler that an earlier one has disabled hears
        // nothing.
        if (!handler || !behaviour->IsActiveAndEnabled()) continue;
        CallGuarded(*behaviour, "a pointer event", [&] { (handler->*handle)(event); });
    }
}

bool HasEnabledRaycaster(const Canvas& canvas) {
    const Ref<GraphicRaycaster> raycaster = canvas.GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->Enabled();
}

}  // namespace

EventSystem::EventSystem() : module(std::make_unique<DeviceInputModule>()) {}

bool EventSystem::IsPointerOverUI(int pointerId) {
    if (pointerId == MousePointerId) return bool(Raycast(Input::MousePosition()));
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find(touches, pointerId, &Touch::fingerId);
    return touch != touches.end() && Raycast(touch->position);
}

Ref<GameObject> EventSystem::Raycast(Vec2 screenPoint) {
    Ref<GameObject> topmost;
    const UiScene::Visitor test = [&](const UiElement& element, const RectTransform& rect, const UiState& state) {
        if (state.catchesPointers && element.CatchesPointers() && state.clip.Contains(screenPoint) &&
            HasEnabledRaycaster(*state.canvas) && RectangleContainsScreenPoint(rect, screenPoint, state.camera)) {
            // No early exit: canvases come from the bottom up, so a later match lies above an
            // earlier one and replaces it.
            topmost = element.GetGameObject();
        }
    };
    for (const Canvas* canvas : UiScene::Current().SortedCanvases()) UiScene::Walk(*canvas, test);
    return topmost;
}

void EventSystem::SetInputModule(std::unique_ptr<InputModule> module) {
    // Open presses stay. Those the new module does not report are cancelled in the next update.
    Current().module = module ? std::move(module) : std::make_unique<DeviceInputModule>();
}

void EventSystem::Update() {
    const std::vector<PointerSample> samples = module->Sample();
    // Loops over a copy, as End erases from presses.
    for (const Press& press : std::vector(presses)) {
        if (std::ranges::count(samples, press.pointerId, &PointerSample::id) == 0) End(press.pointerId, false);
    }
    for (const PointerSample& sample : samples) Apply(sample);
}

void EventSystem::Apply(const PointerSample& sample) {
    const bool pressesAnew = sample.down && sample.downThisFrame;
    const auto press = std::ranges::find(presses, sample.id, &Press::pointerId);
    const bool wasDown = press != presses.end();
    // Moves before ending, so the click is tested where the pointer was released. When a new press
    // replaces the old one, the sample's position belongs to the new press, and the old one ends
    // where it last was.
    if (wasDown && !pressesAnew) Move(*press, sample.position);
    if (wasDown && (pressesAnew || !sample.down)) End(sample.id, true);
    if (sample.down && (pressesAnew || !wasDown)) Begin(sample);
}

void EventSystem::Begin(const PointerSample& sample) {
    GameObject* hit = Raycast(sample.position).Get();
    const Press press{.pointerId = sample.id,
                      .start = sample.position,
                      .position = sample.position,
                      .hit = hit,
                      .upTarget = NearestWith<PointerUpHandler>(hit),
                      .clickTarget = NearestWith<PointerClickHandler>(hit),
                      .dragTarget = NearestWith<DragHandler>(hit)};
    // Kept even when nothing was hit. Otherwise a pointer held down beside the UI would count as a
    // new press in the next frame and press whatever it slid onto.
    presses.push_back(press);
    Send(NearestWith<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, EventOf(press));
}

void EventSystem::Move(Press& press, Vec2 position) {
    // The position is updated before the early returns, because End tests the click there even
    // when nothing can be dragged.
    press.delta = position - std::exchange(press.position, position);
    if (!press.dragTarget || press.delta == Vec2(0)) return;
    if (!press.dragging) {
        // Measured from where the press began, so slow drifting adds up. At 160 dots per inch, a
        // drag starts 8 pixels away.
        if (glm::distance(position, press.start) < DragThreshold * Screen::Dpi()) return;
        press.dragging = true;
        // A button in a list that starts to scroll is let go.
        if (press.clickTarget != press.dragTarget) press.clickTarget = nullptr;
        if (press.upTarget != press.dragTarget) {
            // Cleared as it is sent, so End does not send a second release.
            Send(std::exchange(press.upTarget, nullptr), &PointerUpHandler::OnPointerUp, EventOf(press));
        }
        Send(press.dragTarget, &BeginDragHandler::OnBeginDrag, EventOf(press));
    }
    Send(press.dragTarget, &DragHandler::OnDrag, EventOf(press));
}

// The pointer must have an open press, as the result of the search is not checked. The press is
// erased before any handler runs. A cancelled press still sends its release and the end of its
// drag, but no click.
void EventSystem::End(int pointerId, bool mayClick) {
    const auto found = std::ranges::find(presses, pointerId, &Press::pointerId);
    const Press press = *found;
    presses.erase(found);

    const PointerEvent event = EventOf(press);
    Send(press.upTarget, &PointerUpHandler::OnPointerUp, event);
    // Compares the objects that handle clicks, not the ones hit: pressing a button's text and
    // releasing on its background is still a click.
    if (mayClick && press.clickTarget &&
        NearestWith<PointerClickHandler>(Raycast(press.position).Get()) == press.clickTarget) {
        Send(press.clickTarget, &PointerClickHandler::OnPointerClick, event);
    }
    if (press.dragging) Send(press.dragTarget, &EndDragHandler::OnEndDrag, event);
}

PointerEvent EventSystem::EventOf(const Press& press) {
    const Ref<Canvas> canvas = press.hit ? press.hit->GetComponentInParent<Canvas>() : nullptr;
    return {press.pointerId, press.position, press.delta, press.start, canvas ? canvas->EventCamera() : nullptr};
}

}  // namespace Engine
