/*
 * Merges touches and the mouse into one pointer. A new press claims the pointer, then the claimed
 * finger, or else the mouse, moves it and decides whether it is down or released.
 */
#include "engine/gui/gui_pointer.h"

#include "engine/input/screen.h"

namespace Engine {
namespace {

constexpr float TapWander = 0.05f;  // inches

Vec2 FromTop(Vec2 screenPoint) { return {screenPoint.x, static_cast<float>(Screen::Height()) - screenPoint.y}; }

}  // namespace

void GuiPointer::Read(const InputState& devices) {
    const ButtonState& mouse = devices.mouseButtons[0];
    for (const Touch& touch : devices.touches) {
        if (touch.phase != TouchPhase::Began) continue;
        fingerId = touch.fingerId;
        Press(FromTop(touch.position));
    }
    if (mouse.wentDown) {
        fingerId.reset();
        Press(FromTop(devices.mousePosition));
    }

    // An empty fingerId equals no finger, so the search fails and the mouse is followed.
    const auto touch = std::ranges::find(devices.touches, fingerId, &Touch::fingerId);
    if (touch == devices.touches.end()) {
        fingerId.reset();
        Move(FromTop(devices.mousePosition));
        // Uses `down` before it is updated, so a click within one frame still counts as released.
        released = down && mouse.wentUp;
        down = down && mouse.held;
    } else {
        Move(FromTop(touch->position));
        released = touch->phase == TouchPhase::Ended;
        down = !released && touch->phase != TouchPhase::Canceled;
    }
}

void GuiPointer::Press(Vec2 at) {
    position = pressPosition = at;
    down = true;
    dragged = false;
}

void GuiPointer::Move(Vec2 to) {
    delta = to - position;
    position = to;
    // At 160 dpi this is 8 pixels. Coming back does not undo it; the next press does.
    dragged |= down && glm::distance(position, pressPosition) > TapWander * Screen::Dpi();
}

}  // namespace Engine
