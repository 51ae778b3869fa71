// Turns the GUI's shapes and text into triangles, with Dear ImGui's fonts and draw list. It needs no graphics context.
#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/ui/sprite.h"

namespace Engine {

/// Pixels, from the top left.
class GuiCanvas {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        uint32_t color;  // RGBA bytes, with straight alpha
    };

    /// A sprite at a width, or else the glyphs of a font size.
    struct Texture {
        const Sprite* sprite = nullptr;
        int pixels = 0;
    };

    struct Batch {
        Texture texture;
        Rect clip;
        std::span<const uint16_t> indices;
    };

    GuiCanvas();
    ~GuiCanvas();

    void Clear();

    /// A `wrapWidth` of 0 does not wrap.
    Vec2 Measure(std::string_view text, int fontSize, float wrapWidth);
    void Text(std::string_view text, int fontSize, float wrapWidth, Vec2 position, Color color, const Rect& clip);
    void Fill(const Rect& rect, float rounding, Color color, const Rect& clip);
    void Image(const Rect& rect, const Sprite& sprite, const Rect& clip);

    std::span<const Vertex> Vertices() const;
    std::vector<Batch> Batches() const;
    /// With premultiplied alpha.
    Picture Rasterise(const Texture& texture);

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace Engine
