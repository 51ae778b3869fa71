/*
 * Conversions that mostly meet in screen pixels: a point on one canvas goes to the screen and from
 * there to a rectangle on another. The camera comes from the canvas, and may be null, in which
 * case world and screen positions are taken as equal. The functions keep no state. The last two
 * deal with sizes rather than points.
 */
#include "morva/ui/ui_math.h"

namespace Morva::UI::UIMath {

using Engine::Canvas;
using Engine::Vec2;
using Engine::Vec3;
using Rectangle = Engine::RectTransform;

Vec2 ScreenToRectLocal(const Canvas& toCanvas, const Rectangle& parentRectTransform, Vec2 posScreen) {
    // Zero is also a valid position, so the result alone does not tell a caller that the
    // conversion failed.
    return ScreenPointToLocalPointInRectangle(parentRectTransform, posScreen, toCanvas.EventCamera()).value_or(Vec2(0));
}

Vec3 ScreenToRectWorld(const Canvas& toCanvas, const Rectangle& parentRectTransform, Vec2 posScreen) {
    return ScreenPointToWorldPointInRectangle(parentRectTransform, posScreen, toCanvas.EventCamera()).value_or(Vec3(0));
}

Vec2 ScreenToRectLocal(const Canvas& toCanvas, Vec2 posScreen) {
    // Without a rectangle, the canvas's own one is used.
    return ScreenToRectLocal(toCanvas, toCanvas.GetRectTransform(), posScreen);
}

Vec3 ScreenToRectWorld(const Canvas& toCanvas, Vec2 posScreen) {
    return ScreenToRectWorld(toCanvas, toCanvas.GetRectTransform(), posScreen);
}

Vec3 RectWorldToScreen(const Canvas& fromCanvas, Vec3 posRectWorld) {
    const Engine::Camera* camera = fromCanvas.EventCamera();
    return camera ? camera->WorldToScreenPoint(posRectWorld) : posRectWorld;
}

Vec3 RectWorldToRectWorld(const Canvas& from, Vec3 fromPosRectWorld, const Canvas& to) {
    // The screen point loses its depth on the way, so the result lies on the target's plane and
    // not at the old distance.
    return ScreenToRectWorld(to, RectWorldToScreen(from, fromPosRectWorld));
}

Vec3 RectWorldToRectLocal(const Rectangle& parentRectTransform, Vec2 posRectWorld) {
    // The point is given without depth and is taken to lie at a world z of 0.
    return parentRectTransform.InverseTransformPoint({posRectWorld, 0});
}

Vec3 RectLocalToRectWorld(const Rectangle& parentRectTransform, Vec2 posRectLocal) {
    return parentRectTransform.TransformPoint({posRectLocal, 0});
}

Vec3 RaycastToCanvasPlane(const Engine::Ray& ray, const Rectangle& toRectTransform) {
    // The plane passes through the rectangle's position and faces along its forward axis; it has
    // no edges, so a hit outside the rectangle counts too.
    return Engine::Plane::Through(toRectTransform.Position(), toRectTransform.Forward()).Intersect(ray);
}

Vec3 ScreenBottomLeftRectWorld(const Canvas& canvas, const Rectangle& parentRectTransform) {
    return ScreenToRectWorld(canvas, parentRectTransform, BottomLeftScreen());
}

Vec3 ScreenTopRightRectWorld(const Canvas& canvas, const Rectangle& parentRectTransform) {
    return ScreenToRectWorld(canvas, parentRectTransform, TopRightScreen());
}

float CalculateScaleFactor(const Canvas& canvas, const Engine::CanvasScaler& canvasScaler) {
    return canvasScaler.ScaleFor(canvas.RenderingDisplaySize());
}

Vec2 CalculateFullScreenPageDeltaSize(const Canvas& canvas, Engine::Ref<Engine::CanvasScaler> canvasScaler) {
    if (!canvasScaler) canvasScaler = canvas.GetComponent<Engine::CanvasScaler>();
    // For a screen of 1920 by 1080 and a scale factor of 2, the page measures 960 by 540.
    return TopRightScreen() / CalculateScaleFactor(canvas, *canvasScaler);
}

}  // namespace Morva::UI::UIMath
