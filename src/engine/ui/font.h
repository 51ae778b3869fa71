// A typeface from an OpenType file: its measures, and its glyphs at any size.
#pragma once

#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/scene/asset.h"

namespace Engine {

namespace Fonts {
inline constexpr std::string_view Game = "fonts/LeagueSpartan-Bold";
/// Also stands in for the characters that another font lacks.
inline constexpr std::string_view Console = "fonts/Inter-Medium";
}  // namespace Fonts

/// Measures are in ems.
class Font : public Asset {
public:
    static constexpr std::string_view FileExtension = ".otf";
    /// How much wider a bold glyph is.
    static constexpr float BoldGain = 0.045f;

    struct GlyphStyle {
        int pixelsPerEm = 0;
        int outline = 0;  // in quarters of a pixel; the glyph is grown by it on every side
        bool bold = false;
    };

    struct GlyphPicture {
        Picture picture;  // white, with premultiplied alpha and a clear rim
        Vec2 offset;      // pixels from the pen to the bottom left
    };

    Font();
    ~Font() override;

    void LoadFile(std::string_view bytes) override;

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float CapHeight() const { return capHeight; }
    GlyphPicture Rasterise(char32_t character, GlyphStyle style) const;

private:
    struct Face;

    const Face& LoadedFace() const;

    std::unique_ptr<Face> face;
    float capHeight = 0;
    mutable std::unordered_map<char32_t, float> advances;
};

}  // namespace Engine
