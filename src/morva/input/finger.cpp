#include "morva/input/finger.h"

#include "engine/input/screen.h"
#include "engine/platform/app_info.h"

namespace Morva::Input {

Finger Finger::Pressed(int id, Engine::Vec2 position, bool onUI) {
    return {.pos = position,
            .oldPos = position,
            .startPos = position,
            .downThisFrame = true,
            .down = true,
            .onUI = onUI,
            .inputStartedOnUI = onUI,
            .id = id};
}

float Finger::DPI() {
    constexpr float InEditor = 500;
    constexpr float Unknown = 128;
    if (Engine::App::IsEditor()) return InEditor;
    return Engine::Screen::Dpi() > 0 ? Engine::Screen::Dpi() : Unknown;
}

Engine::Ray Finger::Ray(CameraRef camera) const { return OrMainCamera(camera).ScreenPointToRay(pos); }

Engine::Vec3 Finger::HitPlane(Engine::Vec2 screenPos, const Engine::Plane& plane, CameraRef camera) {
    return plane.Intersect(OrMainCamera(camera).ScreenPointToRay(screenPos));
}

}  // namespace Morva::Input
