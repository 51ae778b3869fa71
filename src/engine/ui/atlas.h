// The textures that hold the sprites and glyphs of the UI, each at the sizes it has been shown at.
#pragma once

#include <map>

#include "engine/base/geometry.h"
#include "engine/render/gl.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace Engine {

/// A picture's place in the atlas.
struct AtlasRegion {
    GLuint texture = 0;
    Rect uv;
    /// For a glyph: where it lies from the pen, in pixels.
    Rect pixels;
};

class Atlas {
public:
    Atlas() { Clear(); }

    /// Sharp at `pixelsPerUnit` pixels to a unit of the sprite's size.
    const AtlasRegion& Of(const Sprite& sprite, float pixelsPerUnit);
    const AtlasRegion& Of(const Font& font, char32_t character, Font::GlyphStyle style);
    const AtlasRegion& White() const { return white; }

    /// Sizes that are no longer shown pile up, as when the window is resized. Clear then, between frames.
    bool IsOvergrown() const { return pages.size() > MaxPages; }
    void Clear();

private:
    static constexpr size_t MaxPages = 4;

    struct Shelf {
        Vec2i free;  // the bottom left of what is left
        int height = 0;
    };

    AtlasRegion Add(const Picture& picture);
    Vec2i Reserve(Vec2i size);

    std::vector<Gl::Texture> pages;
    std::vector<Shelf> shelves;  // of the last page
    AtlasRegion white;
    // Keyed by instance id first.
    std::map<std::pair<int, int>, AtlasRegion> sprites;
    std::map<std::tuple<int, char32_t, int, int, bool>, AtlasRegion> glyphs;
};

}  // namespace Engine
