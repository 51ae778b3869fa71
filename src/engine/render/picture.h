// A frame in main memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

struct Picture {
    /// Counted from the bottom left, like the screen. Throws outside the picture.
    Color At(Vec2i pixel) const;
    /// The bytes of a PNG file.
    std::string EncodePng() const;

    bool operator==(const Picture&) const = default;

    Vec2i size;
    std::vector<std::array<uint8_t, 4>> pixels;  // RGBA, the bottom row first
};

}  // namespace Engine
