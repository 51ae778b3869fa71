/*
 * Immediate-mode controls: one call measures a text, takes a place in the current layout, draws
 * there and answers whether it was clicked. Callers give sizes in units, while layouts hold
 * pixels, and the layout's scale converts between them. Scopes push a layout when they are built
 * and pop it when they end, so they must end in reverse order. A scope that measured its content
 * then claims that space in the layout around it.
 */
#include "engine/gui/gui.h"

#include "engine/gui/gui_system.h"

namespace Engine::Gui {
namespace {

using Layout = GuiSystem::Layout;

// In units.
constexpr float FontSize = 14;
constexpr float Margin = 2;  // around every control that can be seen
constexpr Vec2 LabelPadding{4, 2};
constexpr Vec2 ButtonPadding{2, 8};
constexpr float Rounding = 4;
constexpr float ScrollBarWidth = 4;
constexpr float ShortestScrollBar = 16;
constexpr float WheelStep = 48;
constexpr float MaxFontPixels = 160;

constexpr Color TextColor{0.93f, 0.95f, 0.97f};
constexpr Color ShadowColor{0, 0, 0, 0.8f};
constexpr Color PanelColor{0.07f, 0.09f, 0.12f, 0.92f};
constexpr Color ButtonColor{0.21f, 0.26f, 0.33f};
constexpr Color PressedColor{0.36f, 0.44f, 0.55f};
constexpr Color SelectedColor{0.72f, 0.38f, 0.08f};
constexpr Color ScrollBarColor{1, 1, 1, 0.35f};

GuiSystem& System() { return GuiSystem::Current(); }
Layout& Top() { return System().Top(); }
float Pixels(float units) { return units * Top().scale; }
// At scale 2 the font is 28 pixels; at scale 12 it would be 168 and stops at 160.
int FontPixels() { return RoundToInt(std::clamp(Pixels(FontSize), 4.0f, MaxFontPixels)); }

Rect Inset(const Rect& rect, Vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width - 2 * by.x, rect.height - 2 * by.y};
}

// Counts from the area's corner, not from the cursor, so scrolling does not move it. At scale 2,
// in an area that starts at x = 100, 10 units land on 120.
Rect InArea(const Rect& units) {
    const Vec2 origin = Top().area.Min();
    return {origin.x + Pixels(units.x), origin.y + Pixels(units.y), Pixels(units.width), Pixels(units.height)};
}

// The clip is narrowed, not replaced, so an inner area cannot draw outside the outer one. Starting
// the cursor `offset` before the corner is what moves scrolled content.
void Enter(const Rect& area, Vec2 offset = {}) {
    Layout& layout = Top();
    layout.clip = Intersection(layout.clip, area);
    layout.area = area;
    layout.cursor = layout.contentEnd = area.Min() - offset;
    layout.isRow = false;
}

/// A text and the room around it.
struct Caption {
    std::string_view text;
    Vec2 textSize;
    float wrapWidth = 0;
    Vec2 size;  // with the margin
};

/// `size` is in pixels, and 0 where it is to be chosen.
Caption Fit(std::string_view text, Vec2 padding, Vec2 size) {
    const Vec2 border = 2.0f * (padding + Margin) * Top().scale;
    // Outside a row a control without a width fills the area and its text wraps. In a row the text
    // sets the width.
    if (size.x <= 0 && !Top().isRow) size.x = Top().area.width;
    const float wrapWidth = size.x > 0 ? std::max(size.x - border.x, 1.0f) : 0;
    const Vec2 textSize = System().Canvas().Measure(text, FontPixels(), wrapWidth);
    // Chooses for each axis: a size of (100, 0) keeps the width and takes its height from the text
    // and border.
    return {text, textSize, wrapWidth, glm::mix(size, textSize + border, glm::lessThanEqual(size, Vec2()))};
}

Rect Place(const Caption& caption) { return Inset(System().Place(caption.size), Vec2(Pixels(Margin))); }

void Fill(const Rect& rect, Color color) { System().Canvas().Fill(rect, Pixels(Rounding), color, Top().clip); }

void Write(const Caption& caption, Vec2 position) {
    GuiCanvas& canvas = System().Canvas();
    // Rounded up, so the shadow is at least one pixel off at small scales.
    const float shadow = std::ceil(Pixels(0.6f));
    position = glm::round(position);
    canvas.Text(caption.text, FontPixels(), caption.wrapWidth, position + shadow, ShadowColor, Top().clip);
    canvas.Text(caption.text, FontPixels(), caption.wrapWidth, position, TextColor, Top().clip);
}

void WriteCentered(const Caption& caption, const Rect& rect) {
    Write(caption, rect.Center() - caption.textSize / 2.0f);
}

// The press must have begun on the visible part and still be there, so sliding off cancels a
// click. Where the layout scrolls, a drag moves the content and does not count as a press.
bool PressIsOn(const Rect& rect) {
    const GuiPointer& pointer = System().pointer;
    const Rect seen = Intersection(rect, Top().clip);
    return seen.Contains(pointer.pressPosition) && seen.Contains(pointer.position) &&
           !(Top().scrolls && pointer.dragged);
}

bool IsHeld(const Rect& rect) { return System().pointer.down && PressIsOn(rect); }

// The release is used up by the control that takes it, so one click cannot trigger two. The test
// must come first, or a control elsewhere would swallow it.
bool TakeClick(const Rect& rect) { return PressIsOn(rect) && std::exchange(System().pointer.released, false); }

bool NoteChange(bool changed) {
    System().changed |= changed;
    return changed;
}

bool ButtonAt(const Rect& rect, const Caption& caption, Color color) {
    if (!System().Show(rect, caption.text, true)) return false;
    Fill(rect, IsHeld(rect) ? PressedColor : color);
    WriteCentered(caption, rect);
    return TakeClick(rect);
}

bool IsContinuationByte(char byte) { return (byte & 0xc0) == 0x80; }

bool Edit(std::string& text) {
    const InputState& devices = InputQueue::Current().Devices();
    const bool erases = devices.Key(KeyCode::Backspace).wentDown && !text.empty();
    if (erases) {
        while (text.size() > 1 && IsContinuationByte(text.back())) text.pop_back();
        // The loop above drops the continuation bytes and this the lead byte, so a two-byte "é"
        // goes in one keystroke.
        text.pop_back();
    }
    text += devices.typedText;
    return erases || !devices.typedText.empty();
}

void DrawScrollBar(const Rect& view, float contentHeight, float share) {
    // A view of 200 pixels over 800 of content gets a bar of 50; at a share of 0.5 it starts 75
    // pixels down.
    const float length = std::max(view.height * view.height / contentHeight, Pixels(ShortestScrollBar));
    const float width = Pixels(ScrollBarWidth);
    Fill({view.Max().x - width, view.y + (view.height - length) * share, width, length}, ScrollBarColor);
}

}  // namespace

Scope::Scope() : start(System().Push().cursor) {}

Scope::~Scope() {
    System().Pop();
    // Must follow Pop, so that the space is claimed in the enclosing layout. A scope that left
    // `taken` at zero, such as an Area, claims none.
    if (taken != Vec2()) System().Place(taken);
}

Scale::Scale(float factor) {
    if (!(factor > 0 && std::isfinite(factor))) throw std::invalid_argument("A GUI scale must be finite and positive");
    // Multiplied, so scales nest: 2 inside 1.5 gives 3.
    Top().scale *= factor;
}

Area::Area(const Rect& rect) { Enter(InArea(rect)); }

Row::Row() {
    Top().isRow = true;
    // Restarts the measurement at the cursor, so that the destructor counts only what the row
    // itself placed.
    Top().contentEnd = Top().cursor;
}

Row::~Row() { taken = Top().contentEnd - start; }

ScrollView::ScrollView(Vec2& scroll, Vec2 maxSize) : scroll(scroll), nested(Top().scrolls) {
    // Inside a view that scrolls, this one only reports the size of its content and leaves the
    // scrolling to the outer one.
    if (nested) return;
    Vec2 size = glm::max(Top().area.Max() - start, Vec2());
    // A limit applies only on an axis where it is positive: (0, 100) caps the height alone.
    size = glm::mix(size, glm::min(size, maxSize * Top().scale), glm::greaterThan(maxSize, Vec2()));
    taken = size;
    const Rect view{start.x, start.y, size.x, size.y};
    System().Show(view, {}, true);
    Enter(view, glm::round(scroll * Top().scale));
    // Reserved even when no bar is drawn, so texts do not wrap differently once one appears. Must
    // follow Enter, which sets the area.
    Top().area.width -= Pixels(ScrollBarWidth);
    Top().scrolls = true;
}

ScrollView::~ScrollView() {
    const Layout& layout = Top();
    if (nested) {
        taken = glm::max(layout.contentEnd - start, Vec2());
        return;
    }
    const Rect view{start.x, start.y, taken.x, taken.y};
    // The content began this same rounded offset before `start`, so adding it back gives the full
    // size at any scroll position.
    const Vec2 content = layout.contentEnd - start + glm::round(scroll * layout.scale);
    // In units, like `scroll`: 800 pixels of content in a view of 200 at scale 2 can scroll by
    // 300.
    const Vec2 range = glm::max(content - view.Size(), Vec2()) / layout.scale;
    if (range.y > 0) DrawScrollBar(view, content.y, Clamp01(scroll.y / range.y));

    const GuiPointer& pointer = System().pointer;
    if (pointer.down && pointer.dragged && view.Contains(pointer.pressPosition)) scroll -= pointer.delta / layout.scale;
    if (view.Contains(pointer.position)) scroll += InputQueue::Current().Devices().wheel * Vec2(WheelStep, -WheelStep);
    // Comes last, to catch the drag, the wheel and content that has shrunk. This frame's content
    // is already placed, so the new position shows the next time the view is built.
    scroll = glm::clamp(scroll, Vec2(), range);
}

void Space(float length) { System().Place(Top().isRow ? Vec2(Pixels(length), 0) : Vec2(0, Pixels(length))); }

void Label(std::string_view text) {
    const Caption caption = Fit(text, LabelPadding, {});
    const Rect rect = Place(caption);
    if (System().Show(rect, text, false)) Write(caption, rect.Min() + LabelPadding * Top().scale);
}

bool Button(std::string_view text, Vec2 size) {
    const Caption caption = Fit(text, ButtonPadding, size * Top().scale);
    return NoteChange(ButtonAt(Place(caption), caption, ButtonColor));
}

bool LabelButton(std::string_view text) {
    const Caption caption = Fit(text, LabelPadding, {});
    // Not inset, unlike Button: the margin reacts to the pointer too, so stacked entries leave no
    // dead gap. The text position adds the margin back.
    const Rect rect = System().Place(caption.size);
    if (!System().Show(rect, text, true)) return false;
    if (IsHeld(rect)) Fill(rect, PressedColor);
    Write(caption, rect.Min() + (LabelPadding + Margin) * Top().scale);
    return NoteChange(TakeClick(rect));
}

bool InvisibleButton(Vec2 size) { return NoteChange(TakeClick(System().Place(size * Top().scale))); }

int SelectionGrid(int selected, std::span<const std::string> texts, int columns) {
    if (columns < 1) throw std::invalid_argument("A selection grid needs at least one column");
    // An empty text gives the height, so all cells are equally high: 300 pixels in 3 columns make
    // cells 100 wide.
    const Vec2 cell(Top().area.width / static_cast<float>(columns), Fit({}, ButtonPadding, {}).size.y);
    int chosen = selected;
    for (int first = 0; first < std::ssize(texts); first += columns) {
        // Lives for one pass of the outer loop; its end claims the row's space and so starts the
        // next line.
        const Row row;
        for (int i = first; i < first + columns && i < std::ssize(texts); ++i) {
            const Caption caption = Fit(texts[i], {}, cell);
            // `selected` stays as it is, so the highlight moves only when the caller passes the
            // new choice back in.
            if (ButtonAt(Place(caption), caption, i == selected ? SelectedColor : ButtonColor)) chosen = i;
        }
    }
    NoteChange(chosen != selected);
    return chosen;
}

int Toolbar(int selected, std::span<const std::string> texts) {
    // Without the lower bound an empty list would ask for 0 columns and throw.
    return SelectionGrid(selected, texts, std::max(static_cast<int>(texts.size()), 1));
}

void PasswordField(std::string& text, Vec2 size) {
    NoteChange(Edit(text));
    // One star for each character, not each byte, so the mask does not grow by two for an "é".
    std::string mask(text.size() - std::ranges::count_if(text, IsContinuationByte), '*');
    mask += '|';
    const Caption caption = Fit(mask, ButtonPadding, size * Top().scale);
    const Rect rect = Place(caption);
    if (!System().Show(rect, mask, true)) return;
    Fill(rect, SelectedColor);
    // Leaves a frame of the first fill, at least one pixel wide. The colour is rebuilt without
    // PanelColor's alpha of 0.92.
    Fill(Inset(rect, Vec2(std::ceil(Pixels(1)))), {PanelColor.r, PanelColor.g, PanelColor.b});
    WriteCentered(caption, rect);
}

bool Changed() { return System().changed; }

void ClearChanged() { System().changed = false; }

void Box(const Rect& rect, std::string_view text) {
    const Rect place = InArea(rect);
    if (!System().Show(place, text, false)) return;
    // Keeps the given rectangle whatever the text needs, and does not move the layout's cursor.
    const Caption caption{text, System().Canvas().Measure(text, FontPixels(), 0), 0, place.Size()};
    Fill(place, PanelColor);
    WriteCentered(caption, place);
}

void Panel(const Rect& rect) {
    if (System().Show(InArea(rect), {}, true)) Fill(InArea(rect), PanelColor);
}

void Image(const Rect& rect, const Sprite& sprite) {
    if (System().Show(InArea(rect), {}, false)) System().Canvas().Image(InArea(rect), sprite, Top().clip);
}

}  // namespace Engine::Gui
