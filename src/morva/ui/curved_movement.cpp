#include "morva/ui/curved_movement.h"

#include "engine/base/random.h"

namespace Morva::UI {

using Engine::Vec2;

Tween::TweenRunner& UIMoveCurved(Tween::TweenRunner& tweenRunner, float duration,
                                 const Engine::RectTransform& parentRectTransform, Vec2 startPos, Vec2 endPos) {
    const Vec2 path = endPos - startPos;
    const Vec2 across = Engine::Normalized(Vec2(-path.y, path.x));
    const auto corners = parentRectTransform.GetWorldCorners();
    const Vec2 low = corners[0];
    const Vec2 high = corners[2];
    const float extent = glm::dot(across, high - low);
    const auto randomPointAt = [&](float share) {
        return glm::clamp(startPos + path * share + across * Engine::Random().Range(-extent, extent), low, high);
    };

    auto step = std::make_shared<UICurvedMovementInterpolation>();
    step->startPosRectWorld = startPos;
    step->midPosRectWorld1 = randomPointAt(0.25f);
    step->midPosRectWorld2 = randomPointAt(0.75f);
    step->endPosRectWorld = endPos;
    return tweenRunner.AddInterpolation(duration, std::move(step));
}

}  // namespace Morva::UI
