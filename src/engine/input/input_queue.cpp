/*
 * Queues input events and applies them to one state at the start of each frame. BeginFrame first
 * clears what lasted a single frame, then applies events in order, and puts back those that would
 * hide an earlier one. Wheel turns and text skip the queue and are simply added up.
 */
#include "engine/input/input_queue.h"

#include <utility>

namespace Engine {
namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }
bool HasChanged(const ButtonState& button) { return button.wentDown || button.wentUp; }

// Checking when an event is queued reports the error to the caller and lets Apply index its arrays
// directly.
int CheckedIndex(int index, int count) {
    if (index < 0 || index >= count) throw std::out_of_range("There is no button or key " + std::to_string(index));
    return index;
}

int ButtonIndex(int button) { return CheckedIndex(button, MouseButtonCount); }
int KeyIndex(KeyCode key) { return CheckedIndex(static_cast<int>(key), KeyCodeCount); }

}  // namespace

void InputQueue::TouchDown(int fingerId, Vec2 position) {
    queue.push_back({Device::Finger, Action::Down, fingerId, position});
}

void InputQueue::TouchMove(int fingerId, Vec2 position) {
    queue.push_back({Device::Finger, Action::Move, fingerId, position});
}

void InputQueue::TouchUp(int fingerId, Vec2 position) {
    queue.push_back({Device::Finger, Action::Up, fingerId, position});
}

void InputQueue::TouchCancel(int fingerId) { queue.push_back({Device::Finger, Action::Cancel, fingerId}); }

void InputQueue::MouseMove(Vec2 position) { queue.push_back({Device::Mouse, Action::Move, 0, position}); }
void InputQueue::MouseDown(int button) { queue.push_back({Device::Mouse, Action::Down, ButtonIndex(button)}); }
void InputQueue::MouseUp(int button) { queue.push_back({Device::Mouse, Action::Up, ButtonIndex(button)}); }
void InputQueue::MouseWheel(Vec2 notches) { queuedWheel += notches; }

void InputQueue::KeyDown(KeyCode key) { queue.push_back({Device::Keyboard, Action::Down, KeyIndex(key)}); }
void InputQueue::KeyUp(KeyCode key) { queue.push_back({Device::Keyboard, Action::Up, KeyIndex(key)}); }
void InputQueue::Text(std::string_view utf8) { queuedText += utf8; }

void InputQueue::ReleaseAll() {
    // Releasing what is not held does nothing.
    for (const Queued& event : std::vector(queue)) {
        if (event.device == Device::Finger && event.action == Action::Down) TouchCancel(event.id);
    }
    for (const Touch& touch : state.touches) TouchCancel(touch.fingerId);
    for (int button = 0; button < MouseButtonCount; ++button) MouseUp(button);
    for (int key = 0; key < KeyCodeCount; ++key) KeyUp(static_cast<KeyCode>(key));
}

void InputQueue::BeginFrame() {
    AgeState();
    state.wheel = std::exchange(queuedWheel, {});
    state.typedText = std::exchange(queuedText, {});

    // The queue is emptied first and then collects what has to wait. For a finger's Down, Move and
    // Up in one frame, Down is applied and Move waits, so Up waits behind it; both are applied in
    // the next frame.
    for (const Queued& event : std::exchange(queue, {})) {
        // The events of one finger, of one key or of the mouse keep their order.
        const bool isBehindOneThatWaits = std::ranges::any_of(queue, [&](const Queued& waiting) {
            return waiting.device == event.device && (event.device == Device::Mouse || waiting.id == event.id);
        });
        if (isBehindOneThatWaits || !Apply(event)) queue.push_back(event);
    }
}

void InputQueue::AgeState() {
    // A finished touch has been visible for a whole frame by now.
    std::erase_if(state.touches, IsOver);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (ButtonState& button : state.mouseButtons) button = {.held = button.held};
    for (ButtonState& key : state.keys) key = {.held = key.held};
}

bool InputQueue::Apply(const Queued& event) {
    if (event.device == Device::Finger) return ApplyToTouches(event);
    if (event.device == Device::Mouse) return ApplyToMouse(event);
    return ApplyToButton(state.keys[event.id], event.action);
}

bool InputQueue::ApplyToTouches(const Queued& event) {
    const auto touch = std::ranges::find(state.touches, event.id, &Touch::fingerId);
    if (touch == state.touches.end()) {
        // Without a touch to act on, the event is used up rather than kept waiting.
        if (event.action != Action::Down) return true;
        state.touches.push_back({.fingerId = event.id, .position = event.position});
        // A mouse press in progress keeps the mode from changing.
        if (std::ranges::none_of(state.mouseButtons, &ButtonState::IsActive)) state.usesTouch = true;
        return true;
    }
    // A touch has one phase per frame, so a later event would overwrite Began, Ended or Canceled
    // before the game saw it.
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;

    if (event.action == Action::Cancel) {
        touch->phase = TouchPhase::Canceled;
        return true;
    }
    if (event.position != touch->position) touch->phase = TouchPhase::Moved;
    // Comes after Moved so that Ended wins, while the last movement still counts in the delta.
    if (event.action == Action::Up) touch->phase = TouchPhase::Ended;
    // Several moves in one frame add up: from 0 to 3 and on to 5 gives 5.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool InputQueue::ApplyToMouse(const Queued& event) {
    // A release does not switch the mode, as ReleaseAll queues one for every button even if the
    // mouse was not in use.
    if (event.action != Action::Up && state.touches.empty()) state.usesTouch = false;
    if (event.action != Action::Move) return ApplyToButton(state.mouseButtons[event.id], event.action);

    // Holds the pointer where a button changed until the next frame, so that a click is seen in
    // its place.
    if (event.position != state.mousePosition && std::ranges::any_of(state.mouseButtons, HasChanged)) return false;
    state.mousePosition = event.position;
    return true;
}

bool InputQueue::ApplyToButton(ButtonState& button, Action action) {
    const bool down = action == Action::Down;
    // Drops a repeated press, and a release of something not held.
    if (down == button.held) return true;
    // Down and then Up fit into one frame, but a press after a release waits, or the two would
    // look like a single click.
    if (down && button.wentUp) return false;
    button.held = down;
    (down ? button.wentDown : button.wentUp) = true;
    return true;
}

}  // namespace Engine
