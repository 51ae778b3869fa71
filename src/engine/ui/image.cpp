/*
 * Paints a sprite or a plain rectangle, whole or partly filled. Paint settles the area and the
 * texture, then hands over one piece, or nine through PaintSliced if the sprite has a border. Each
 * piece goes through PaintPiece, which cuts it by the fill. The cut is placed by the whole image,
 * not by the piece, so the nine pieces are cut along one common line.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace Engine {
namespace {

using Polygon = std::vector<Vec2>;

/// The part of a convex polygon that lies on the side of a line to which `inward` points.
Polygon Cut(const Polygon& polygon, Vec2 onLine, Vec2 inward) {
    // Walks the edges, keeping each corner on the inner side and adding a point where an edge
    // crosses the line. Depths of 3 and -1 cross at 3/4 of the way. A corner exactly on the line
    // is kept once, as its product is zero. The result can be empty.
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from - onLine, inward);
        const float toDepth = glm::dot(to - onLine, inward);
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth < 0) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// What the fill leaves of one piece of the image, which as a whole covers `whole`.
std::vector<Polygon> FilledParts(const Image& image, const Rect& whole, const Rect& piece) {
    const Polygon all{piece.Min(), {piece.x, piece.Max().y}, piece.Max(), {piece.Max().x, piece.y}};
    const float side = image.fillReversed ? -1 : 1;
    const Vec2 centre = whole.Center();
    if (image.fillMethod != FillMethod::Radial) {
        const Vec2 direction = (image.fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1)) * side;
        // For a width of 200 and a fill of 0.25, the line lies 50 left of the centre and the left
        // 50 units stay. Reversed, it lies 50 right of the centre and the right 50 stay.
        return {Cut(all, centre + direction * whole.Size() * (image.fillAmount - 0.5f), -direction)};
    }

    // Each half of the dial is convex.
    const float angle = image.fillAmount * 2 * Pi;
    // Points at right angles to the hand, towards the part already swept. At a quarter the hand
    // points right and this points up, which leaves the top right quarter of the dial.
    const Vec2 behindHand(-std::cos(angle) * side, std::sin(angle));
    const Polygon firstHalf = Cut(all, centre, {side, 0});
    if (image.fillAmount <= 0.5f) return {Cut(firstHalf, centre, behindHand)};
    // Past half, the first half is whole and only the second is cut. One cut of the full rectangle
    // could not leave such a shape, as it may not be convex.
    return {firstHalf, Cut(Cut(all, centre, {-side, 0}), centre, behindHand)};
}

void PaintPiece(const Image& image, Painter& painter, const Rect& whole, const Rect& piece, GLuint texture,
                const Rect& uv) {
    if (image.fillAmount >= 1) return painter.Quad(piece, texture, uv, image.color);
    // Written this way round so that NaN, too, paints nothing.
    if (!(image.fillAmount > 0)) return;
    for (const Polygon& part : FilledParts(image, whole, piece)) painter.Polygon(part, piece, texture, uv, image.color);
}

Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

void PaintSliced(const Image& image, Painter& painter, const Rect& area) {
    const Sprite& sprite = *image.sprite;
    const Vec2 low(sprite.Border().x, sprite.Border().y);
    const Vec2 high(sprite.Border().z, sprite.Border().w);
    const AtlasRegion& region = painter.GetAtlas().Of(sprite, painter.PixelsPerUnit() * image.borderScale);

    // Borders that do not fit shrink on both axes alike, which keeps round corners round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-3f));
    // Borders of 20 and 20 in a height of 30 give 0.75, so they shrink to 15 each and the middle
    // row has no height. The floor of 1e-3 above keeps an axis without borders from dividing by
    // zero.
    const float scale = std::min({image.borderScale, room.x, room.y});
    const Vec2 places[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const Vec2 uvScale = region.uv.Size() / sprite.Size();
    // The borders in the texture do not follow the scale: a shrunken border still shows all of its
    // part of the sprite.
    const Vec2 uvs[] = {region.uv.Min(), region.uv.Min() + low * uvScale, region.uv.Max() - high * uvScale,
                        region.uv.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* lines) {
                return Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            PaintPiece(image, painter, area, cell(places), region.texture, cell(uvs));
        }
    }
}

}  // namespace

void Image::Paint(Painter& painter) const {
    Rect area = painter.GetRect();
    if (area.width <= 0 || area.height <= 0) return;
    if (sprite && preserveAspect) {
        // A sprite of 100 by 50 in a space of 300 by 100 has room for 3 and 2 times its size. The
        // smaller counts, which gives 200 by 100 around the centre.
        const Vec2 room = area.Size() / sprite->Size();
        const Vec2 half = sprite->Size() * std::min(room.x, room.y) / 2.0f;
        area = Between(area.Center() - half, area.Center() + half);
    }
    if (!sprite) return PaintPiece(*this, painter, area, area, 0, {});

    // Taken before the snapping, which can change the size by a pixel as the image moves and would
    // change the scale asked of the atlas with it.
    const Vec2 stretch = area.Size() / sprite->Size();
    area = Between(painter.SnapToPixel(area.Min()), painter.SnapToPixel(area.Max()));
    if (sprite->Border() != Vec4(0)) return PaintSliced(*this, painter, area);
    const AtlasRegion& region =
        painter.GetAtlas().Of(*sprite, painter.PixelsPerUnit() * std::max(stretch.x, stretch.y));
    PaintPiece(*this, painter, area, area, region.texture, region.uv);
}

}  // namespace Engine
