/*
 * Packs rasterised sprites and glyphs into texture pages and remembers where each one lies, so
 * that a repeated request costs only a lookup. On a miss, the picture gets a border, takes a place
 * on a shelf of the last page and is uploaded there. References that were handed out stay valid as
 * the maps grow, but Clear ends them all.
 */
#include "engine/ui/atlas.h"

namespace Engine {
namespace {

constexpr int PageSide = 2048;       // the most that every OpenGL ES 3 device takes
constexpr int LargestSide = 1600;    // a sprite that is shown larger is magnified
constexpr float StepsPerOctave = 4;  // sizes are shared in steps, each minified by less than a fifth
constexpr int ShelfStep = 8;

/// With its outermost pixels repeated all round, so that filtering never reaches a neighbour.
Picture Extruded(const Picture& picture) {
    Picture wider{picture.size + 2, {}};
    wider.pixels.reserve(static_cast<size_t>(wider.size.x) * wider.size.y);
    for (int y = -1; y <= picture.size.y; ++y) {
        for (int x = -1; x <= picture.size.x; ++x) {
            // Positions in the border read the nearest edge pixel, so a 1 x 1 picture becomes 3 x
            // 3 of the same colour.
            const Vec2i from = glm::clamp(Vec2i(x, y), Vec2i(0), picture.size - 1);
            wider.pixels.push_back(picture.pixels[from.y * picture.size.x + from.x]);
        }
    }
    return wider;
}

}  // namespace

const AtlasRegion& Atlas::Of(const Sprite& sprite, float pixelsPerUnit) {
    const float longSide = std::max(sprite.Size().x, sprite.Size().y);
    const auto stepFor = [](float scale) { return std::log2(scale) * StepsPerOctave; };
    // Rounds up to a step: 100 pixels per unit is step 26.6, so 27, rasterised at about 107.6. The
    // 0.05 lets a scale just above a step share it, magnified by less than 1%. Tiny scales are
    // raised to about 4 pixels on the long side.
    const float wanted = std::ceil(stepFor(std::max(pixelsPerUnit, 4 / longSide)) - 0.05f);
    // Rounded down, so that the long side stays within LargestSide.
    const float step = std::min(wanted, std::floor(stepFor(LargestSide / longSide)));

    const std::pair key(sprite.GetInstanceId(), RoundToInt(step));
    if (const auto known = sprites.find(key); known != sprites.end()) return known->second;
    return sprites[key] = Add(sprite.Rasterise(std::exp2(step / StepsPerOctave)));
}

const AtlasRegion& Atlas::Of(const Font& font, char32_t character, Font::GlyphStyle style) {
    const std::tuple key(font.GetInstanceId(), character, style.pixelsPerEm, style.outline, style.bold);
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    const Font::GlyphPicture glyph = font.Rasterise(character, style);
    AtlasRegion region = Add(glyph.picture);
    // Add leaves the position at zero; only a glyph has an offset from the pen.
    region.pixels.x = glyph.offset.x;
    region.pixels.y = glyph.offset.y;
    return glyphs[key] = region;
}

void Atlas::Clear() {
    pages.clear();
    shelves.clear();
    sprites.clear();
    glyphs.clear();
    // The old white pixel went with its page. This also makes the first page, as the constructor
    // calls Clear.
    white = Add({Vec2i(1), {{255, 255, 255, 255}}});
}

AtlasRegion Atlas::Add(const Picture& picture) {
    const Picture stored = Extruded(picture);
    const Vec2i at = Reserve(stored.size);
    // Read after Reserve, which may have added a page.
    glBindTexture(GL_TEXTURE_2D, pages.back());
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, stored.size.x, stored.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    stored.pixels.data());
    const Vec2 size = picture.size;
    // Skips the border: a 30 pixel wide picture stored at 0 has u from 1/2048 to 31/2048.
    const Vec4 uv = Vec4(at + 1, size) / float{PageSide};
    return {pages.back(), {uv.x, uv.y, uv.z, uv.w}, {0, 0, size.x, size.y}};
}

Vec2i Atlas::Reserve(Vec2i size) {
    if (std::max(size.x, size.y) > PageSide) throw std::runtime_error("A picture is too large for the UI atlas");
    // Rounding lets similar heights share a shelf: 13 becomes 16, which fits shelves from 16 to 24
    // high.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 3 / 2 &&
               candidate.free.x + size.x <= PageSide;
    });
    if (shelf == shelves.end()) {
        // Without shelves, the top is the page's end, which forces a new page below.
        int top = shelves.empty() ? PageSide : shelves.back().free.y + shelves.back().height;
        if (top + height > PageSide) {
            Gl::Allocate(pages.emplace_back(), GL_RGBA8, Vec2i(PageSide));
            // Earlier pages get no more pictures, but their regions stay in use.
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {{0, top}, height});
    }
    return std::exchange(shelf->free, shelf->free + Vec2i(size.x, 0));
}

}  // namespace Engine
