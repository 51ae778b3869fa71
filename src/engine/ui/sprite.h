// A drawing from an SVG file, rasterised at whatever size it is shown.
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/asset.h"

namespace Engine {

class Sprite : public Asset {
public:
    static constexpr std::string_view FileExtension = ".svg";

    /// Throws for a file without a size, or with an element that would silently not be drawn.
    void LoadFile(std::string_view bytes) override;

    Vec2 Size() const { return size; }
    /// Left, bottom, right, top: the edges that do not stretch, from the attribute `data-border`.
    Vec4 Border() const { return border; }

    /// About `scale` pixels to a unit of Size, with premultiplied alpha.
    Picture Rasterise(float scale) const;

private:
    std::string svg;
    Vec2 size{1};
    Vec4 border;
};

}  // namespace Engine
