/*
 * Reads the size and border of an SVG drawing from its opening tag, and rasterises the kept text
 * on request. It searches the text and does not parse XML, so LoadFile also refuses an element
 * name that merely stands in a comment. Rasterise relies on the size and text that LoadFile has
 * stored, and can be called again at any other scale.
 */
#include "engine/ui/sprite.h"

#include <charconv>

#include <SDL_image.h>
#include <fmt/core.h>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The numbers that an attribute of the tag starts with; none when it is missing.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string key = fmt::format("{}=", attribute);
    // The name must follow white space, or "width=" would also be found inside "stroke-width=".
    // Looking one character back needs a tag that does not start with the name; here it starts
    // with "<svg".
    size_t at = tag.find(key);
    while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) at = tag.find(key, at + 1);

    std::vector<float> numbers;
    if (at == tag.npos) return numbers;
    // The extra 1 skips the opening quote.
    for (at += key.size() + 1; (at = tag.find_first_not_of(" ,", at)) != tag.npos;) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
        // The closing quote or a unit ends the list: "24px" gives just 24.
        if (error != std::errc()) break;
        numbers.push_back(number);
        at = static_cast<size_t>(end - tag.data());
    }
    return numbers;
}

Vec2 SizeOf(std::string_view tag) {
    const std::vector<float> width = NumbersOf(tag, "width");
    const std::vector<float> height = NumbersOf(tag, "height");
    const std::vector<float> viewBox = NumbersOf(tag, "viewBox");
    Vec2 size;
    if (viewBox.size() == 4) size = {viewBox[2], viewBox[3]};
    // Width and height win over the viewBox, but only when both are there.
    if (width.size() == 1 && height.size() == 1) size = {width[0], height[0]};
    // Written as a negation so that not-a-number is refused too.
    if (!(size.x >= 1 && size.y >= 1)) throw std::runtime_error("the drawing needs a viewBox, or a width and a height");
    return size;
}

Vec4 BorderOf(std::string_view tag, Vec2 size) {
    const std::vector<float> numbers = NumbersOf(tag, "data-border");
    if (numbers.empty()) return {};
    if (numbers.size() != 1 && numbers.size() != 4) throw std::runtime_error("data-border takes one number or four");
    const Vec4 border = numbers.size() == 1 ? Vec4(numbers[0]) : Vec4(numbers[0], numbers[1], numbers[2], numbers[3]);
    // Opposite edges share the drawing: at 24 wide, a border of 8 takes 16 and fits, while 13
    // would take 26 and throws.
    if (std::ranges::min(numbers) < 0 || border.x + border.z > size.x || border.y + border.w > size.y) {
        throw std::runtime_error("data-border does not fit in the drawing");
    }
    return border;
}

}  // namespace

void Sprite::LoadFile(std::string_view bytes) {
    const size_t start = bytes.find("<svg");
    if (start == bytes.npos) throw std::runtime_error("this is not an SVG file");
    for (const std::string_view element : {"<text", "<use", "<clipPath", "<mask", "<filter", "<image"}) {
        if (bytes.find(element) != bytes.npos) throw std::runtime_error(fmt::format("{}> cannot be drawn", element));
    }
    // Without a closing '>', the length runs past the end and substr cuts it to the rest of the
    // file.
    const std::string_view tag = bytes.substr(start, bytes.find('>', start) - start);
    size = SizeOf(tag);
    // Needs the new size, against which the border is checked.
    border = BorderOf(tag, size);
    svg = bytes;
}

Picture Sprite::Rasterise(float scale) const {
    // SDL reads the string in place here and does not copy it, so `svg` must stay unchanged until
    // the source is closed.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    // A height of 0 lets SDL_image keep the proportions. The width is at least 1, because 0 would
    // also be taken as unspecified.
    const Surface surface(IMG_LoadSizedSVG_RW(source.get(), std::max(RoundToInt(size.x * scale), 1), 0),
                          SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(fmt::format("The sprite \"{}\" cannot be drawn: {}", GetName(), IMG_GetError()));

    // The rasteriser rounds the height up, which can leave an empty row at the bottom.
    const int height = std::clamp(RoundToInt(size.y * static_cast<float>(surface->w) / size.x), 1, surface->h);
    // The height follows from the width actually drawn: a 24 x 10 drawing at scale 1.5 is 36 wide
    // and so 15 high.
    Picture picture{{surface->w, height}, {}};
    picture.pixels.reserve(static_cast<size_t>(surface->w) * height);
    // The surface starts with its top row and the picture with its bottom row.
    for (int y = height - 1; y >= 0; --y) {
        // Rows are stepped by pitch, as they may be padded beyond four bytes a pixel.
        const uint8_t* pixel = static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            // Premultiplies, rounding down: 200 at alpha 128 becomes 100. No channel can end up
            // above its alpha.
            const auto covered = [pixel](int channel) { return static_cast<uint8_t>(pixel[channel] * pixel[3] / 255); };
            picture.pixels.push_back({covered(0), covered(1), covered(2), pixel[3]});
        }
    }
    return picture;
}

}  // namespace Engine
