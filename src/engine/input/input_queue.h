// Collects input events, from the window and from tests alike, and turns them into one state for each frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/input/input.h"

namespace Engine {

struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;

    /// Held at any moment since it went down in this frame, or still held.
    bool IsActive() const { return held || wentDown; }
};

/// All input of one frame.
struct InputState {
    bool usesTouch = false;
    std::vector<Touch> touches;
    Vec2 mousePosition;
    Vec2 wheel;
    std::array<ButtonState, MouseButtonCount> mouseButtons;
    std::array<ButtonState, KeyCodeCount> keys;
    std::string typedText;

    const ButtonState& Key(KeyCode key) const { return keys.at(static_cast<size_t>(key)); }
};

/// No press is lost, however long a frame takes: an event that would hide an earlier one of the same frame waits for
/// the next. So a pointer is always seen where it went down, and a touch begins and ends in different frames.
class InputQueue : public Service<InputQueue> {
public:
    /// Positions are pixels from the bottom left. The id becomes the touch's `fingerId`.
    void TouchDown(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId, Vec2 position);
    void TouchCancel(int fingerId);

    void MouseMove(Vec2 position);
    /// At the position of the last MouseMove.
    void MouseDown(int button = 0);
    void MouseUp(int button = 0);
    void MouseWheel(Vec2 notches);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Text(std::string_view utf8);

    /// Cancels every touch and lifts every button and key: after a loss of focus their releases would never arrive.
    void ReleaseAll();

    /// Applies what was queued since the last call.
    void BeginFrame();

    /// While blocked, as during a replay, the functions of Input see nobody touching anything.
    void SetBlocked(bool block) { blocked = block; }
    bool IsBlocked() const { return blocked; }

    const InputState& ForGame() const { return blocked ? untouched : state; }
    /// The real devices, blocked or not: for the immediate-mode GUI.
    const InputState& Devices() const { return state; }

private:
    enum class Device { Finger, Mouse, Keyboard };
    enum class Action { Down, Move, Up, Cancel };
    struct Queued {
        Device device;
        Action action;
        int id = 0;  // of the finger, button or key
        Vec2 position;
    };

    void AgeState();
    /// These return false when the event has to wait for the next frame.
    bool Apply(const Queued& event);
    bool ApplyToTouches(const Queued& event);
    bool ApplyToMouse(const Queued& event);
    static bool ApplyToButton(ButtonState& button, Action action);

    std::vector<Queued> queue;
    Vec2 queuedWheel;
    std::string queuedText;
    InputState state;
    const InputState untouched{};
    bool blocked = false;
};

}  // namespace Engine
