/*
 * Turns the quads and convex polygons that elements paint into triangles in screen pixels, batched
 * by texture and clip rectangle. BeginCanvas sets the camera matrix and scale, and BeginElement
 * builds its own matrix and resolution on top of them, so both must have run, in that order,
 * before Quad or Polygon. Quad ends in Polygon, which appends to the vertex list and to the last
 * batch.
 */
#include "engine/ui/painter.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// In pixels. Without a GPU, sampling a texture over this much costs more than another draw call.
constexpr float LargeArea = 100'000;

// A scale animated from 1 to 1.3 stays at 1, while 1.4 already gives 2.
float CoarseScale(float scale) { return scale <= 0.5f ? 0.5f : scale <= 1.35f ? 1 : 2; }

}  // namespace

void Painter::Clear() {
    vertices.clear();
    batches.clear();
}

void Painter::BeginCanvas(const Canvas& canvas) {
    worldToScreen = {};
    if (const Camera* camera = canvas.EventCamera()) {
        // Stretches the camera's -1..1 to pixels: on a screen 800 wide, -1 lands on 0 and 1 on
        // 800.
        const Vec3 half(Vec2(Screen::Size()) * 0.5f, 0);
        worldToScreen = Trs(half, {}, half) * camera->ViewProjection();
    }
    canvasPixelsPerUnit = canvas.ScaleFactor();
    canvasWorldScale = canvas.RootCanvas().GetTransform().LossyScale().x;
}

void Painter::BeginElement(const RectTransform& transform, const UiState& state) {
    localToScreen = worldToScreen * state.distortion * transform.LocalToWorld();
    rect = transform.GetRect();
    clip = state.clip;
    tint = state.tint;

    const Vec3 scale = glm::abs(transform.LossyScale() / canvasWorldScale);
    const float ownScale = std::max(scale.x, scale.y);
    pixelsPerUnit = canvasPixelsPerUnit * CoarseScale(ownScale);
    // Snapping what is being scaled would make it shiver.
    const Vec2 across = ToScreen({100, 0}) - ToScreen({});
    // Turning and scaling both fail this test: at 2 pixels per unit, 100 units must span 200
    // pixels to the right.
    isUpright = glm::distance(across, Vec2(100 * canvasPixelsPerUnit, 0)) < 0.05f;
}

Vec2 Painter::ToScreen(Vec2 local) const {
    const Vec4 point = localToScreen * Vec4(local, 0, 1);
    return Vec2(point) / point.w;
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    if (!isUpright) return point;
    const Vec2 onScreen = ToScreen(point);
    // The division turns pixels back into local units, which holds because isUpright has ruled out
    // any other scale.
    return point + (glm::floor(onScreen + 0.501f) - onScreen) / canvasPixelsPerUnit;
}

void Painter::Quad(const Rect& area, GLuint texture, const Rect& uv, Color color) {
    const Vec2 corners[] = {area.Min(), {area.x, area.Max().y}, area.Max(), {area.Max().x, area.y}};
    Polygon(corners, area, texture, uv, color);
}

void Painter::Polygon(std::span<const Vec2> corners, const Rect& area, GLuint texture, const Rect& uv, Color color) {
    color = color * tint;
    // The division by the area's size below relies on this check.
    if (corners.size() < 3 || color.a <= 0 || area.width <= 0 || area.height <= 0) return;

    // At 2 pixels per unit, 100 x 100 units cover 40,000 pixels and join the atlas; 200 x 200
    // cover 160,000 and keep texture 0.
    const bool joinsAtlas = texture == 0 && area.width * area.height * pixelsPerUnit * pixelsPerUnit < LargeArea;
    const Rect& shown = joinsAtlas ? atlas.White().uv : uv;
    if (joinsAtlas) texture = atlas.White().texture;
    // Looking no further back than the last batch keeps the painting order.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<int>(vertices.size())});
    }

    const Color premultiplied{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    // A fan around the first corner: four corners give 0-1-2 and 0-2-3.
    for (size_t last = 2; last < corners.size(); ++last) {
        for (const Vec2& corner : {corners[0], corners[last - 1], corners[last]}) {
            const Vec2 share = (corner - area.Min()) / area.Size();
            vertices.push_back({ToScreen(corner), shown.Min() + shown.Size() * share, premultiplied});
        }
        batches.back().vertexCount += 3;
    }
}

}  // namespace Engine
