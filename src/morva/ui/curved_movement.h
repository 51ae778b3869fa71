// A tween step that flies along a random curve between two points of a canvas.
#pragma once

#include "engine/ui/rect_transform.h"
#include "morva/tween/tween_runner.h"

namespace Morva::UI {

struct UICurvedMovementInterpolation : Tween::IInterpolation {
    Engine::Vec2 startPosRectWorld;
    Engine::Vec2 endPosRectWorld;
    Engine::Vec2 midPosRectWorld1;
    Engine::Vec2 midPosRectWorld2;

    static Engine::Vec3 GetPoint(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 p3, float t) {
        return Engine::CubicBezier(p0, p1, p2, p3, t);
    }

    void Update(Tween::TweenState& state, float normalizedTime) override {
        state.pos = {
            Engine::CubicBezier(startPosRectWorld, midPosRectWorld1, midPosRectWorld2, endPosRectWorld, normalizedTime),
            state.pos.z};
    }
};

/// The curve's two inner points stay within the rectangle.
Tween::TweenRunner& UIMoveCurved(Tween::TweenRunner& tweenRunner, float duration,
                                 const Engine::RectTransform& parentRectTransform, Engine::Vec2 startPos,
                                 Engine::Vec2 endPos);

}  // namespace Morva::UI
