/*
 * Turns UTF-8 text with bold and colour tags into glyphs placed in a box. Parse decodes the text
 * once into glyphs with advances in ems, BreakLines splits them for the current font size, and
 * Place gives them their pen positions. Because advances do not depend on the font size, shrinking
 * repeats the line breaking alone. Lines are views into the parsed glyphs, which must therefore
 * live until Place has copied them.
 */
#include "engine/ui/text_layout.h"

#include <bit>

#include "engine/scene/content.h"

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShrink = 0.2f;

// The text must not be empty. At least one byte is taken, so a caller's loop moves on even through
// broken input.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for longer
    // ones. A single one marks a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    // Keeps the payload bits of the lead byte: for C3 A9 that is 3, and 3 << 6 | 0x29 gives 0xE9,
    // an "é".
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text, so a letter after a cut sequence is
        // still read.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, Color> Names[] = {
        {"white", Colors::White}, {"black", Colors::Black}, {"grey", Colors::Gray},    {"red", Colors::Red},
        {"green", Colors::Green}, {"blue", Colors::Blue},   {"yellow", Colors::Yellow}};
    // The quotes are optional: color="red" and color=red mean the same.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    for (const auto& [name, color] : Names) {
        if (name == text) return color;
    }
    try {
        return ValueFrom<Color>(std::string(text));
    } catch (const JsonError&) {
        // TakeTag then refuses the tag, and it appears as ordinary text.
        return std::nullopt;
    }
}

/// The tags that are open at a place in the text.
struct Markup {
    /// False when the text does not start with a known tag.
    bool TakeTag(std::string_view& text) {
        constexpr std::string_view ColorTag = "color=";
        const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        if (tag == "b" || tag == "/b") {
            // Counted, so nested bold ends with the outermost closing tag; a surplus closing tag
            // has no effect.
            boldDepth = std::max(boldDepth + (tag == "b" ? 1 : -1), 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color =
                       tag.starts_with(ColorTag) ? ParseColor(tag.substr(ColorTag.size())) : std::nullopt) {
            // A stack, so that closing an inner colour returns to the one around it.
            colors.push_back(*color);
        } else {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    int boldDepth = 0;
    std::vector<Color> colors;
};

std::vector<PlacedGlyph> Parse(std::string_view text, const Font& font) {
    std::vector<PlacedGlyph> glyphs;
    Markup markup;
    while (!text.empty()) {
        if (markup.TakeTag(text)) continue;
        PlacedGlyph glyph{.character = TakeCharacter(text), .font = &font, .bold = markup.boldDepth > 0};
        if (!markup.colors.empty()) glyph.color = markup.colors.back();
        if (glyph.character != '\n') {
            // Tabs and other control characters become spaces.
            glyph.character = std::max(glyph.character, U' ');
            // A character that the font lacks is taken from the console font, with that font's
            // advance.
            if (!font.Has(glyph.character)) glyph.font = &*Content::Load<Font>(Fonts::Console);
            glyph.advance = glyph.font->Advance(glyph.character) + (glyph.bold ? Font::BoldGain : 0);
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

struct Line {
    std::span<const PlacedGlyph> glyphs;
    float width = 0;  // in ems
};

/// Takes the next line off the text, with the space or the line break that ends it.
Line TakeLine(std::span<const PlacedGlyph>& text, float maxWidth, bool mayBreakWords) {
    Line line;
    std::optional<Line> toLastSpace;
    size_t count = 0;
    for (; count < text.size() && text[count].character != '\n'; ++count) {
        // Remembers the line without this space, as the place to go back to if the next word does
        // not fit.
        if (text[count].character == ' ') toLastSpace = line;
        // The first glyph is accepted at any width, so that each line takes something off the
        // text.
        const bool overflows = count > 0 && line.width + text[count].advance > maxWidth;
        if (overflows && toLastSpace) {
            // The 1 drops the space itself. With advances of 0.5 and a width of 2, "ab cd"
            // overflows at "d", returns "ab" and leaves "cd".
            text = text.subspan(toLastSpace->glyphs.size() + 1);
            return *toLastSpace;
        }
        if (overflows && mayBreakWords) {
            text = text.subspan(count);
            return line;
        }
        // Also reached by an overflowing word that may not be broken; the line then comes out too
        // wide, which is what makes LayOutText shrink it.
        line = {text.first(count + 1), line.width + text[count].advance};
    }
    // Skips the line break. At the end of the text there is none to skip, hence the minimum.
    text = text.subspan(std::min(count + 1, text.size()));
    return line;
}

/// Also sets the layout's size and line count, for its font size.
std::vector<Line> BreakLines(std::span<const PlacedGlyph> text, const TextFormat& format, TextLayout& layout) {
    // Widths are compared in ems: a box of 200 at font size 20 holds 10.
    const float maxWidth = format.wrap ? format.box.width / layout.fontSize : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    // Runs at least once, so empty text still has one line and the maximum below has something to
    // look at. A line break at the very end adds no line.
    do {
        lines.push_back(TakeLine(text, maxWidth, !format.shrinkToFit));
    } while (!text.empty());

    layout.lineCount = static_cast<int>(lines.size());
    // The first line counts with its capitals' height and the others with the line spacing: three
    // lines at a spacing of 1.2 add 2.4 ems.
    const float height = format.font->CapHeight() + format.lineSpacing * static_cast<float>(lines.size() - 1);
    layout.size = Vec2(std::ranges::max(lines, {}, &Line::width).width, height) * layout.fontSize;
    return lines;
}

void Place(std::span<const Line> lines, const TextFormat& format, TextLayout& layout) {
    const Rect& box = format.box;
    Vec2 pen;
    // The first baseline: the bottom of the aligned block, plus its height, less the capitals of
    // the first line. An alignment of 0 is the bottom and 1 the top.
    pen.y = box.y + (box.height - layout.size.y) * format.alignment.y + layout.size.y -
            format.font->CapHeight() * layout.fontSize;
    for (const Line& line : lines) {
        pen.x = box.x + (box.width - line.width * layout.fontSize) * format.alignment.x;
        for (const PlacedGlyph& glyph : line.glyphs) {
            // Spaces move the pen but leave no glyph in the layout.
            if (glyph.character != ' ') layout.glyphs.emplace_back(glyph).pen = pen;
            pen.x += glyph.advance * layout.fontSize;
        }
        pen.y -= format.lineSpacing * layout.fontSize;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
    // Also catches a size that is not a number.
    if (!(format.fontSize > 0)) return {};
    const std::vector<PlacedGlyph> glyphs = Parse(text, *format.font);
    TextLayout layout{.fontSize = format.fontSize};
    std::vector<Line> lines = BreakLines(glyphs, format, layout);
    // Sizes go 40, 38, 36.1 and so on, until the text fits or the size is down to a fifth. Text
    // that is still too large then is placed as it is.
    while (format.shrinkToFit && layout.fontSize > format.fontSize * SmallestShrink &&
           (layout.size.x > format.box.width || layout.size.y > format.box.height)) {
        layout.fontSize *= ShrinkStep;
        // A smaller font fits more ems on a line, so the breaks have to be found anew.
        lines = BreakLines(glyphs, format, layout);
    }
    Place(lines, format, layout);
    return layout;
}

}  // namespace Engine
