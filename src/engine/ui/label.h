// Shows text, with the tags <b> and <color=#rrggbb>.
#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_element.h"

namespace Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

class Label : public Graphic {
public:
    const std::string& Text() const { return text; }
    /// Costs next to nothing when the text is the same.
    void SetText(std::string_view newText);

    /// Worked out when it is asked for, and kept until the text, the rectangle or the format changes.
    const TextLayout& Layout() const;

    void Paint(Painter& painter) const override;
    void OnAfterDeserialize() { laidOutAs.reset(); }

    /// Without one, the game's.
    Ref<Font> font;
    float fontSize = 32;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1.15f;  // in font sizes
    bool wrap = false;
    /// Makes the text smaller, never larger, until it fits the rectangle.
    bool shrinkToFit = false;
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;

    ENGINE_DERIVED_FIELDS(Label, Graphic, text, font, fontSize, alignment, lineSpacing, wrap, shrinkToFit, outlineWidth,
                          outlineColor)

private:
    std::string text;
    mutable Ref<Font> gameFont;
    mutable std::optional<TextFormat> laidOutAs;
    mutable TextLayout layout;
};

}  // namespace Engine
