// Turns pointers into the presses, clicks and drags of UI objects.
#pragma once

#include "engine/base/service.h"
#include "engine/scene/game_object.h"

namespace Engine {

class Camera;

/// A touch's pointer id is its finger id.
inline constexpr int MousePointerId = -1;

/// Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // since the previous frame
    Vec2 pressPosition;
    /// For the screen-point functions: that of the canvas which was pressed.
    const Camera* camera = nullptr;
};

// For behaviours to derive from. An event goes to the nearest object, at or above the one that was hit, that has a
// handler of its kind, and there to each handler that is enabled.

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Also when the press is cancelled, or turns into the drag of another object.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released on the same object.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

/// Heard on the object that has the DragHandler, like the end of the drag.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// One pointer in one frame.
struct PointerSample {
    int id = 0;
    Vec2 position;
    /// Turning true is a press, turning false a release.
    bool down = false;
    /// A new press, even if the pointer was down in the last frame too: that press is released first.
    bool downThisFrame = false;
};

/// Where the event system gets its pointers from.
class InputModule {
public:
    virtual ~InputModule() = default;

    /// Called once a frame, at update order 0. A pressed pointer that is left out is cancelled: it clicks nothing.
    virtual std::vector<PointerSample> Sample() = 0;
};

/// The application has one. It runs before the behaviours of update order 0.
class EventSystem : public Service<EventSystem> {
public:
    EventSystem();

    /// Whether a touch of this frame, or the mouse, is on something that catches pointers. It does not wait for the
    /// event system's turn, so it is right at any update order.
    static bool IsPointerOverUI(int pointerId = MousePointerId);
    /// The topmost object there that catches pointers.
    static Ref<GameObject> Raycast(Vec2 screenPoint);

    /// Null brings back the one that reads touches and the mouse.
    static void SetInputModule(std::unique_ptr<InputModule> module);

    void Update();

private:
    struct Press {
        int pointerId = 0;
        Vec2 start;
        Vec2 position;
        Vec2 delta;
        Ref<GameObject> hit;
        Ref<GameObject> upTarget;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        bool dragging = false;
    };

    void Apply(const PointerSample& sample);
    void Begin(const PointerSample& sample);
    static void Move(Press& press, Vec2 position);
    void End(int pointerId, bool mayClick);
    static PointerEvent EventOf(const Press& press);

    std::unique_ptr<InputModule> module;
    std::vector<Press> presses;
};

}  // namespace Engine
