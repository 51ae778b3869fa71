/*
 * Turns SDL events into calls on the InputQueue. Translate picks the handler by event type and
 * ignores types that it does not list. Mouse positions come in window pixels and touches in
 * fractions of the window; both pass through ToScreen, which flips Y and scales to Screen::Size().
 * Only fingers need memory between events: contacts gives each one an index that holds until it
 * lifts or ReleaseAll is called.
 */
#include "engine/platform/input_translator.h"

#include <SDL.h>

#include "engine/input/input_queue.h"
#include "engine/input/screen.h"

namespace Engine {
namespace {

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size()); }

/// The middle of the window's pixel.
Vec2 ToScreen(int x, int y, Vec2i windowSize) {
    // In a window 100 pixels wide, pixel 0 becomes 0.005 and pixel 99 becomes 0.995. The lower
    // bound of 1 avoids a division by zero.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(windowSize, Vec2i(1))));
}

KeyCode ToKeyCode(const SDL_Keysym& key) {
    // Letters go by their place on the keyboard, so that W, A, S and D lie together under every layout.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + key.scancode - SDL_SCANCODE_A);
    // A letter typed from a key outside the letter block is dropped, or two keys could share a
    // code. On a French layout M lies there, while the key in the place of M already gives
    // KeyCode::M.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return KeyCode::None;
    // The cast relies on KeyCode having SDL's numbers up to SDLK_DELETE, 127. The keys in the
    // switch have far larger codes in SDL.
    if (key.sym >= 0 && key.sym <= SDLK_DELETE) return static_cast<KeyCode>(key.sym);
    switch (key.sym) {
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

void TranslateKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = ToKeyCode(event.keysym);
    // A held key sends repeats, but the queue gets a single KeyDown.
    if (key == KeyCode::None || event.repeat) return;
    InputQueue& queue = InputQueue::Current();
    event.type == SDL_KEYDOWN ? queue.KeyDown(key) : queue.KeyUp(key);
}

void TranslateButton(const SDL_MouseButtonEvent& event, Vec2i windowSize) {
    // The place in this array is the engine's button number, so right is 1 and middle is 2,
    // whereas SDL counts middle before right.
    constexpr Uint8 Buttons[MouseButtonCount] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const int button = static_cast<int>(std::ranges::find(Buttons, event.button) - Buttons);
    if (button == MouseButtonCount) return;
    InputQueue& queue = InputQueue::Current();
    // The pointer moves first, so that the press or release counts at its own position.
    queue.MouseMove(ToScreen(event.x, event.y, windowSize));
    event.type == SDL_MOUSEBUTTONDOWN ? queue.MouseDown(button) : queue.MouseUp(button);
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, Vec2i windowSize) {
    InputQueue& queue = InputQueue::Current();
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateFinger(event.tfinger);
        case SDL_MOUSEMOTION: return queue.MouseMove(ToScreen(event.motion.x, event.motion.y, windowSize));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, windowSize);
        case SDL_MOUSEWHEEL: return queue.MouseWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return queue.Text(event.text.text);
    }
}

void InputTranslator::ReleaseAll() {
    // Fingers still down are forgotten, and their later events are ignored until they touch anew.
    contacts.clear();
    InputQueue::Current().ReleaseAll();
}

void InputTranslator::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // A trackpad reports fingers too, but they are nowhere on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    const std::optional<Contact> contact = Contact{event.touchId, event.fingerId};
    auto slot = std::ranges::find(contacts, contact);
    if (slot == contacts.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        // The lowest free slot is used again. If fingers 0 and 1 are down and 0 lifts, the next
        // finger becomes 0 and the other stays 1.
        slot = std::ranges::find(contacts, std::optional<Contact>());
        if (slot == contacts.end()) slot = contacts.emplace(slot);
        *slot = contact;
    }

    const int fingerId = static_cast<int>(slot - contacts.begin());
    const Vec2 position = ToScreen({event.x, event.y});
    InputQueue& queue = InputQueue::Current();
    if (event.type == SDL_FINGERDOWN) return queue.TouchDown(fingerId, position);
    if (event.type == SDL_FINGERMOTION) return queue.TouchMove(fingerId, position);
    queue.TouchUp(fingerId, position);
    // The slot is emptied and not erased, since erasing it would shift the indices of the fingers
    // after it.
    slot->reset();
}

}  // namespace Engine
