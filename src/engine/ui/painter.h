// Gathers what UI elements show into triangles on the screen, in as few batches as their order allows.
#pragma once

#include "engine/ui/atlas.h"
#include "engine/ui/ui_element.h"

namespace Engine {

class Painter {
public:
    struct Vertex {
        Vec2 position;  // screen pixels
        Vec2 uv;
        Color color;  // premultiplied
    };

    struct Batch {
        GLuint texture = 0;  // 0 for plain colour
        Rect clip;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    explicit Painter(Atlas& atlas) : atlas(atlas) {}

    // For an element's Paint. Positions are in its local space.

    Atlas& GetAtlas() const { return atlas; }
    Rect GetRect() const { return rect; }
    /// The resolution to take pictures at. It follows the object's own scale in coarse steps only, so that an animation
    /// needs no new pictures.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The nearest point that falls on a corner of the screen's pixels; the same point while the element is turned.
    Vec2 SnapToPixel(Vec2 point) const;

    /// Shows `uv` of the texture in `area`; without a texture, the colour alone.
    void Quad(const Rect& area, GLuint texture, const Rect& uv, Color color);
    /// The same, but only for a convex polygon inside `area`.
    void Polygon(std::span<const Vec2> corners, const Rect& area, GLuint texture, const Rect& uv, Color color);

    // For the renderer.

    void Clear();
    void BeginCanvas(const Canvas& canvas);
    void BeginElement(const RectTransform& transform, const UiState& state);
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    Vec2 ToScreen(Vec2 local) const;

    Atlas& atlas;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    Mat4 worldToScreen;
    float canvasPixelsPerUnit = 1;
    float canvasWorldScale = 1;

    Mat4 localToScreen;
    Rect rect;
    Rect clip;
    Color tint;
    float pixelsPerUnit = 1;
    bool isUpright = true;
};

}  // namespace Engine
