/*
 * Lays out text when it is needed and paints it glyph by glyph from the atlas. Paint takes the
 * cached result of Layout and passes it to PaintGlyphs, once for the outline, if there is one, and
 * once for the letters. The cache is valid while the format it was made with equals the current
 * one, and whatever changes the text must reset it.
 */
#include "engine/ui/label.h"

#include "engine/scene/content.h"
#include "engine/ui/painter.h"

namespace Engine {
namespace {

constexpr int LargestPixelsPerEm = 400;  // larger text is magnified

void PaintGlyphs(Painter& painter, const TextLayout& layout, float outlineWidth, Color color) {
    // Size 32 at 1.5 pixels a unit is drawn at 48 pixels per em. The quads are scaled back by the
    // rounded and clamped value, so text keeps its laid-out size even above the limit.
    const int pixelsPerEm = std::clamp(RoundToInt(layout.fontSize * painter.PixelsPerUnit()), 1, LargestPixelsPerEm);
    const float unitsPerPixel = layout.fontSize / static_cast<float>(pixelsPerEm);
    // In quarters of a pixel, at most half an em. In the example above, a width of 2 units is 3
    // pixels, so 12.
    const int outline = std::min(RoundToInt(outlineWidth / unitsPerPixel * 4), pixelsPerEm * 2);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const AtlasRegion& region =
            painter.GetAtlas().Of(*glyph.font, glyph.character, {pixelsPerEm, outline, glyph.bold});
        // Only the baseline is snapped: whole pixels across would space the letters unevenly.
        const Vec2 corner = Vec2(glyph.pen.x, painter.SnapToPixel(glyph.pen).y) + region.pixels.Min() * unitsPerPixel;
        const Vec2 size = region.pixels.Size() * unitsPerPixel;
        // The outline pass ignores colour tags. A tagged letter keeps its own colour but fades
        // with the label.
        const bool isTagged = glyph.color && outlineWidth == 0;
        painter.Quad({corner.x, corner.y, size.x, size.y}, region.texture, region.uv,
                     isTagged ? *glyph.color * Color{1, 1, 1, color.a} : color);
    }
}

}  // namespace

void Label::SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    // The format does not hold the text, so comparing formats would miss this change.
    laidOutAs.reset();
}

const TextLayout& Label::Layout() const {
    if (!font && !gameFont) gameFont = Content::Load<Font>(Fonts::Game);
    // The values run row by row from the top left: TopRight is 2 and gives (1, 1), Bottom is 7 and
    // gives (0.5, 0).
    const int place = static_cast<int>(alignment);
    const TextFormat format{.font = &*(font ? font : gameFont),
                            .box = GetRectTransform().GetRect(),
                            .alignment = Vec2(place % 3, 2 - place / 3) * 0.5f,
                            .fontSize = fontSize,
                            .lineSpacing = lineSpacing,
                            .wrap = wrap,
                            .shrinkToFit = shrinkToFit};
    if (laidOutAs != format) {
        layout = LayOutText(text, format);
        laidOutAs = format;
    }
    return layout;
}

void Label::Paint(Painter& painter) const {
    const TextLayout& placed = Layout();
    if (outlineWidth > 0) {
        // Squared, or the outline would show through the letters as they fade.
        PaintGlyphs(painter, placed, outlineWidth * placed.fontSize / fontSize,
                    outlineColor * Color{1, 1, 1, color.a * color.a});
    }
    PaintGlyphs(painter, placed, 0, color);
}

}  // namespace Engine
