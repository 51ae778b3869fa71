// Touches the screen of a test's application, through the same queue as a real finger.
#pragma once

#include "engine/base/math.h"
#include "support/test_app.h"

namespace Testing {

/// Of an object on a canvas, in pixels.
Engine::Vec2 ScreenCentre(const Engine::GameObject& object);

/// Each action runs one frame, a tap two.
class Finger {
public:
    explicit Finger(TestApp& app, int id = 0) : app(app), id(id) {}

    void Press(Engine::Vec2 point);
    /// In even steps, one a frame.
    void DragTo(Engine::Vec2 point, int frames = 1);
    void Release();

    void Tap(Engine::Vec2 point);
    /// Whatever lies on top at the object's centre gets the tap.
    void Tap(const Engine::GameObject& object) { Tap(ScreenCentre(object)); }
    void Tap(std::string_view objectPath) { Tap(Find(objectPath)); }

private:
    TestApp& app;
    int id;
    Engine::Vec2 position;
};

}  // namespace Testing
