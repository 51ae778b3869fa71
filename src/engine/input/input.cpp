/*
 * Answers the game's questions about input from the one state that the queue prepared for this
 * frame. While input is blocked, that state is an empty one. Views of touches and typed text point
 * into it, so they should not be kept beyond the frame.
 */
#include "engine/input/input.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/input/input_queue.h"

namespace Engine {

std::string_view ToString(TouchPhase phase) {
    constexpr std::string_view Names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    // Relies on the names having the order of the enumerators.
    return Names[static_cast<int>(phase)];
}

}  // namespace Engine

namespace Engine::Input {
namespace {

const InputState& State() { return InputQueue::Current().ForGame(); }

/// A tap too short to be held in any frame still counts for one.
float Push(KeyCode letter, KeyCode arrow) {
    return State().Key(letter).IsActive() || State().Key(arrow).IsActive() ? 1.0f : 0.0f;
}

}  // namespace

bool TouchSupported() { return State().usesTouch; }
std::span<const Touch> Touches() { return State().touches; }
int TouchCount() { return static_cast<int>(State().touches.size()); }

Touch GetTouch(int index) {
    // The vector's own index operator does not check its range.
    if (index < 0 || index >= TouchCount()) throw std::out_of_range(fmt::format("There is no touch {}", index));
    return State().touches[index];
}

Vec2 MousePosition() { return State().mousePosition; }
Vec2 MouseWheel() { return State().wheel; }

// `at` throws for an unknown button; a negative one turns into a huge index and throws too.
bool GetMouseButton(int button) { return State().mouseButtons.at(button).held; }
bool GetMouseButtonDown(int button) { return State().mouseButtons.at(button).wentDown; }
bool GetMouseButtonUp(int button) { return State().mouseButtons.at(button).wentUp; }

bool GetKey(KeyCode key) { return State().Key(key).held; }
bool GetKeyDown(KeyCode key) { return State().Key(key).wentDown; }
bool GetKeyUp(KeyCode key) { return State().Key(key).wentUp; }

std::string_view TypedText() { return State().typedText; }

float GetAxisRaw(std::string_view axis) {
    // D and the right arrow together still give 1, and opposite directions cancel out: A with D
    // gives 1 - 1 = 0.
    if (axis == "Horizontal") return Push(KeyCode::D, KeyCode::RightArrow) - Push(KeyCode::A, KeyCode::LeftArrow);
    if (axis == "Vertical") return Push(KeyCode::W, KeyCode::UpArrow) - Push(KeyCode::S, KeyCode::DownArrow);
    throw std::invalid_argument(fmt::format("There is no input axis \"{}\"", axis));
}

}  // namespace Engine::Input
