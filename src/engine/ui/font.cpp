/*
 * Loads a typeface through FreeType, measures its characters and draws them as white pictures.
 * LoadFile must come first, since the other calls that read the face go through LoadedFace, which
 * throws without one. Measures are taken in the font's own units and given in ems, so they hold at
 * any size. Rasterise works in pixels: it loads the outline, makes it bold, grows it if asked, and
 * turns it into a bitmap with a clear rim.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Engine {
namespace {

constexpr int SubPixels = 64;  // FreeType's unit of length

void Check(FT_Error error) {
    if (error != 0) throw std::runtime_error("the font cannot be read (FreeType error " + std::to_string(error) + ")");
}

/// FreeType replaces a glyph by what it makes of it.
struct OwnedGlyph {
    OwnedGlyph() = default;
    // A copy would free the same glyph twice.
    OwnedGlyph(const OwnedGlyph&) = delete;
    OwnedGlyph& operator=(const OwnedGlyph&) = delete;
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }

    FT_Glyph glyph = nullptr;
};

void Grow(FT_Library library, OwnedGlyph& owned, FT_Fixed radius) {
    FT_Stroker stroker = nullptr;
    Check(FT_Stroker_New(library, &stroker));
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, which is filled, so the result covers the letter as well as its
    // outline. The stroker is freed before the error is checked, as Check may throw.
    const FT_Error error = FT_Glyph_StrokeBorder(&owned.glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
    Check(error);
}

Font::GlyphPicture WithClearRim(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const Vec2i inner(bitmap.width, bitmap.rows);
    Picture picture{inner + 2, {}};
    picture.pixels.resize(static_cast<size_t>(picture.size.x) * picture.size.y);
    for (int y = 0; y < inner.y; ++y) {
        for (int x = 0; x < inner.x; ++x) {
            // FreeType's rows run from the top down, the picture's from the bottom up: of 10 rows,
            // row 0 goes to row 10 and row 9 to row 1, with the rim in rows 0 and 11. All channels
            // get the coverage, which is white with premultiplied alpha.
            picture.pixels[(inner.y - y) * picture.size.x + x + 1].fill(bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
    return {std::move(picture), Vec2(glyph.left - 1, glyph.top - inner.y - 1)};
}

}  // namespace

struct Font::Face {
    Face() { Check(FT_Init_FreeType(&library)); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { FT_Done_FreeType(library); }

    /// In ems.
    float Measure(char32_t character, FT_Pos FT_Glyph_Metrics::*metric) const {
        // Unscaled, so metrics come in font units: 600 in a font of 1000 units per em gives 0.6. A
        // character the font lacks is measured as its missing glyph.
        Check(FT_Load_Char(face, character, FT_LOAD_NO_SCALE));
        return static_cast<float>(face->glyph->metrics.*metric) / static_cast<float>(face->units_per_EM);
    }

    std::string bytes;  // the face reads from them for as long as it lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;  // freed with the library
};

Font::Font() = default;
Font::~Font() = default;

void Font::LoadFile(std::string_view bytes) {
    face = std::make_unique<Face>();
    // Copied before the face is opened, because FreeType keeps reading from this memory and does
    // not copy it.
    face->bytes = bytes;
    Check(FT_New_Memory_Face(face->library, reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                             static_cast<FT_Long>(bytes.size()), 0, &face->face));
    capHeight = face->Measure('H', &FT_Glyph_Metrics::horiBearingY);
}

const Font::Face& Font::LoadedFace() const {
    if (!face) throw std::logic_error("A font must come from a file");
    return *face;
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(LoadedFace().face, character) != 0; }

float Font::Advance(char32_t character) const {
    if (const auto known = advances.find(character); known != advances.end()) return known->second;
    // The measure is taken before the entry is made, so a failure leaves no zero behind in the
    // cache.
    return advances[character] = LoadedFace().Measure(character, &FT_Glyph_Metrics::horiAdvance);
}

Font::GlyphPicture Font::Rasterise(char32_t character, GlyphStyle style) const {
    const Face& loaded = LoadedFace();
    Check(FT_Set_Pixel_Sizes(loaded.face, 0, style.pixelsPerEm));
    // Embedded bitmaps are refused, as the steps below need an outline to work on.
    Check(FT_Load_Char(loaded.face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    if (style.bold) {
        // At 100 pixels per em this is 288 units, so the glyph gets 4.5 pixels wider and half as
        // much taller.
        const int gain = RoundToInt(BoldGain * static_cast<float>(style.pixelsPerEm * SubPixels));
        Check(FT_Outline_EmboldenXY(&loaded.face->glyph->outline, gain, gain / 2));
    }

    OwnedGlyph owned;
    Check(FT_Get_Glyph(loaded.face->glyph, &owned.glyph));
    // A quarter of a pixel is 16 units. This comes after the emboldening, so the outline follows
    // the bold shape.
    if (style.outline > 0) Grow(loaded.library, owned, style.outline * SubPixels / 4);
    Check(FT_Glyph_To_Bitmap(&owned.glyph, FT_RENDER_MODE_NORMAL, nullptr, true));
    return WithClearRim(*reinterpret_cast<FT_BitmapGlyph>(owned.glyph));
}

}  // namespace Engine
