// The base of the components that make up a user interface.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Canvas;
class Painter;

/// What an object hands down to everything below it.
struct UiState {
    const Canvas* canvas = nullptr;  // the nearest
    const Camera* camera = nullptr;
    Color tint;
    /// Applied in world space when drawing; layout and hit tests know nothing of it.
    Mat4 distortion;
    /// In screen pixels.
    Rect clip;
    bool catchesPointers = true;
};

class UiElement : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    /// Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const { return RectTransformOf(GetGameObject()); }

    /// While enabled: changes the state of its own object and of those below.
    virtual void Affect(UiState& /*state*/) const {}
    /// While enabled, in its object's local space.
    virtual void Paint(Painter& /*painter*/) const {}
    /// Whether its object's rectangle stops a pointer.
    virtual bool CatchesPointers() const { return false; }
};

/// An element that shows something.
class Graphic : public UiElement {
public:
    bool CatchesPointers() const override { return raycastTarget && Enabled(); }

    Color color;
    bool raycastTarget = false;

    ENGINE_FIELDS(Graphic, color, raycastTarget)
};

}  // namespace Engine
