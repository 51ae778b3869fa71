// The one pointer of the immediate-mode GUI: the finger that came down last, or the mouse.
#pragma once

#include <optional>

#include "engine/input/input_queue.h"

namespace Engine {

/// Pixels, from the top left.
struct GuiPointer {
    void Read(const InputState& devices);

    Vec2 position;
    Vec2 delta;  // since the previous frame
    Vec2 pressPosition;
    bool down = false;
    bool released = false;  // in this frame, and no control has taken the click yet
    bool dragged = false;   // the press has gone further than a tap does

private:
    void Press(Vec2 at);
    void Move(Vec2 to);

    std::optional<int> fingerId;
};

}  // namespace Engine
