// Touches, mouse and keyboard as the game sees them in this frame. Positions are pixels from the bottom left.
#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"
#include "engine/input/key_code.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The enumerator's own name.
std::string_view ToString(TouchPhase phase);

/// A touch is listed from the frame in which it is Began to a later one in which it is Ended or Canceled.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

inline constexpr int MouseButtonCount = 3;  // left, right, middle

}  // namespace Engine

namespace Engine::Input {

/// Whether to read touches rather than the mouse. It follows the device used last, and never changes during a press.
bool TouchSupported();

/// In the order they began.
std::span<const Touch> Touches();
int TouchCount();
/// Throws for an index outside 0..TouchCount()-1.
Touch GetTouch(int index);

Vec2 MousePosition();
/// Notches turned in this frame; up and right are positive.
Vec2 MouseWheel();

/// Held. A button or key that is pressed and released within one frame is Down and Up in that frame, and not held.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);

/// What was typed in this frame, as UTF-8.
std::string_view TypedText();

/// -1, 0 or 1 for "Horizontal" (A, D, left, right) and "Vertical" (S, W, down, up). Any other name throws.
float GetAxisRaw(std::string_view axis);

}  // namespace Engine::Input
