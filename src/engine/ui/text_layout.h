// Turns text with <b> and <color> tags into placed glyphs.
#pragma once

#include "engine/base/geometry.h"
#include "engine/ui/font.h"

namespace Engine {

struct TextFormat {
    const Font* font = nullptr;
    Rect box;
    Vec2 alignment{0.5f};  // 0 is left and bottom, 1 right and top
    float fontSize = 0;
    float lineSpacing = 1;  // ems from baseline to baseline
    bool wrap = false;
    bool shrinkToFit = false;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    const Font* font = nullptr;
    bool bold = false;
    std::optional<Color> color;
    float advance = 0;  // in ems
    Vec2 pen;           // on the baseline
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // without the spaces
    float fontSize = 0;               // after shrinking
    int lineCount = 0;
    /// From the top of the first line's capitals to the last baseline: this is what is aligned.
    Vec2 size;
};

/// Bytes that are not UTF-8 become U+FFFD. What is not a known tag is shown as it stands.
TextLayout LayOutText(std::string_view text, const TextFormat& format);

}  // namespace Engine
