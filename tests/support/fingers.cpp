/*
 * Puts touch events for one finger into the current input queue and runs a frame after each, so
 * that when a call returns the application has already stepped with that event queued.
 */
#include "support/fingers.h"

#include "engine/input/input_queue.h"
#include "engine/ui/canvas.h"

namespace Testing {

using namespace Engine;

Vec2 ScreenCentre(const GameObject& object) {
    const RectTransform& rect = RectTransformOf(object);
    return WorldToScreenPoint(rect.TransformPoint({rect.GetRect().Center(), 0}),
                              object.GetComponentInParent<Canvas>()->EventCamera());
}

void Finger::Press(Vec2 point) {
    position = point;
    InputQueue::Current().TouchDown(id, position);
    app.Step();
}

void Finger::DragTo(Vec2 point, int frames) {
    for (int left = frames; left > 0; --left) {
        // Dividing what is left by the steps left makes the last step land on the point: 90 pixels
        // in 3 frames go 90/3, 60/2, 30/1.
        position += (point - position) / static_cast<float>(left);
        InputQueue::Current().TouchMove(id, position);
        app.Step();
    }
}

void Finger::Release() {
    InputQueue::Current().TouchUp(id, position);
    app.Step();
}

void Finger::Tap(Vec2 point) {
    Press(point);
    Release();
}

}  // namespace Testing
