// Converts points between the screen, canvases and rectangles.
//
// A screen position is in pixels from the bottom left. A rect world position is a point in the world on a canvas's
// plane; for a canvas over the screen the two are the same. A rect local position is local to a rectangle.
#pragma once

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "morva/ecsscene/game_object_entity.h"

namespace Morva::UI {

/// These three throw when there is no such thing.
inline Engine::RectTransform& RectTransform(Ecs::Entity entity) {
    return Engine::RectTransformOf(EcsScene::GetGameObject(entity));
}
inline Engine::Canvas& MorRootCanvas(const Engine::GameObject& object) {
    return object.GetComponentInParent<Engine::Canvas>()->RootCanvas();
}
inline Engine::Canvas& RootCanvas(Ecs::Entity entity) { return MorRootCanvas(EcsScene::GetGameObject(entity)); }

/// A point that cannot be converted comes back as zero.
namespace UIMath {

Engine::Vec2 ScreenToRectLocal(const Engine::Canvas& toCanvas, const Engine::RectTransform& parentRectTransform,
                               Engine::Vec2 posScreen);
Engine::Vec3 ScreenToRectWorld(const Engine::Canvas& toCanvas, const Engine::RectTransform& parentRectTransform,
                               Engine::Vec2 posScreen);
Engine::Vec2 ScreenToRectLocal(const Engine::Canvas& toCanvas, Engine::Vec2 posScreen);
Engine::Vec3 ScreenToRectWorld(const Engine::Canvas& toCanvas, Engine::Vec2 posScreen);

Engine::Vec3 RectWorldToScreen(const Engine::Canvas& fromCanvas, Engine::Vec3 posRectWorld);
Engine::Vec3 RectWorldToRectWorld(const Engine::Canvas& from, Engine::Vec3 fromPosRectWorld, const Engine::Canvas& to);
Engine::Vec3 RectWorldToRectLocal(const Engine::RectTransform& parentRectTransform, Engine::Vec2 posRectWorld);
Engine::Vec3 RectLocalToRectWorld(const Engine::RectTransform& parentRectTransform, Engine::Vec2 posRectLocal);

/// Also behind the ray's origin; the origin itself for a ray along the plane.
Engine::Vec3 RaycastToCanvasPlane(const Engine::Ray& ray, const Engine::RectTransform& toRectTransform);

inline Engine::Vec2 BottomLeftScreen() { return {}; }
inline Engine::Vec2 TopRightScreen() { return Engine::Screen::Size(); }
Engine::Vec3 ScreenBottomLeftRectWorld(const Engine::Canvas& canvas, const Engine::RectTransform& parentRectTransform);
Engine::Vec3 ScreenTopRightRectWorld(const Engine::Canvas& canvas, const Engine::RectTransform& parentRectTransform);

float CalculateScaleFactor(const Engine::Canvas& canvas, const Engine::CanvasScaler& canvasScaler);
/// The screen in the canvas's units. Without a scaler, by the canvas's own.
Engine::Vec2 CalculateFullScreenPageDeltaSize(const Engine::Canvas& canvas,
                                              Engine::Ref<Engine::CanvasScaler> canvasScaler = {});

}  // namespace UIMath
}  // namespace Morva::UI
