#include "engine/ui/button.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float ReleaseSeconds = 0.1f;

}  // namespace

void Button::Affect(UiState& state) const {
    if (pressedLook == 0) return;
    const RectTransform& rect = GetRectTransform();
    const Vec3 centre = rect.TransformPoint({rect.GetRect().Center(), 0});
    const float scale = Lerp(1.0f, pressedScale, pressedLook);
    state.distortion *= Trs(centre * (1 - scale), {}, Vec3(scale));
    state.tint = state.tint * Lerp(Colors::White, pressedTint, pressedLook);
}

void Button::LateUpdate() {
    // Down at once, so that even the shortest tap shows; unscaled, as menus are used while the game is paused.
    pressedLook = IsPressed() ? 1 : MoveTowards(pressedLook, 0, Time::UnscaledDeltaTime() / ReleaseSeconds);
}

void Button::OnDisable() {
    pointersDown = 0;
    pressedLook = 0;
}

}  // namespace Engine
