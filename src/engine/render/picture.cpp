/*
 * Reads single pixels of a frame kept in memory and packs the frame into PNG bytes without a file
 * on disk. Encoding drops alpha and walks the rows backwards, because they are stored from the
 * bottom up.
 */
#include "engine/render/picture.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace Engine {

Color Picture::At(Vec2i pixel) const {
    if (glm::clamp(pixel, Vec2i(0), size - 1) != pixel) throw std::out_of_range("The pixel is outside the picture");
    const auto [r, g, b, a] = pixels[pixel.y * size.x + pixel.x];
    return Color::FromVec4(Vec4(r, g, b, a) / 255.0f);
}

std::string Picture::EncodePng() const {
    std::vector<uint8_t> rows;  // RGB, the top row first
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const auto& pixel = pixels[y * size.x + x];
            rows.insert(rows.end(), pixel.begin(), pixel.begin() + 3);
        }
    }
    // The surface only borrows the memory of `rows`, which therefore has to outlive it. Rows are
    // packed without padding, three bytes a pixel.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), size.x, size.y, 24, size.x * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // Returning `count` tells SDL that everything was written; a smaller number would count as a
    // failure.
    sink.write = [](SDL_RWops* self, const void* data, size_t itemSize, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), itemSize * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0)
        throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
    return bytes;
}

}  // namespace Engine
