// The immediate-mode GUI of the developer tools. Call it from OnGUI only, which runs once a frame.
#pragma once

#include <span>
#include <string>

#include "engine/base/geometry.h"

namespace Engine {
class Sprite;
}

/// Lengths are units of the current Scale, from the top left. Controls line up from top to bottom, as wide as their
/// area; in a Row, from left to right, as wide as their text. A size of 0 on an axis leaves that axis to this rule.
namespace Engine::Gui {

/// Whatever one of these begins lasts until it goes out of scope.
class Scope {
public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

protected:
    Scope();
    ~Scope();

    // In pixels: its place in the layout around it.
    const Vec2 start;
    Vec2 taken;
};

/// Multiplies the pixels to a unit.
struct Scale : Scope {
    explicit Scale(float factor);
};

/// Starts a new column in a rectangle of the area around it, and cuts off what does not fit.
struct Area : Scope {
    explicit Area(const Rect& rect);
};

struct Row : Scope {
    Row();
    ~Row();
};

/// Fills the rest of its area, up to `maxSize`. Dragging and the wheel change `scroll`, and a drag clicks nothing.
/// Inside another scroll view it grows with its content, and leaves the scrolling to that one.
class ScrollView : Scope {
public:
    explicit ScrollView(Vec2& scroll, Vec2 maxSize = {});
    ~ScrollView();

private:
    Vec2& scroll;
    bool nested;
};

void Space(float length);
/// Wraps, except in a Row.
void Label(std::string_view text);

// True in the frame in which it is released.
bool Button(std::string_view text, Vec2 size = {});
bool LabelButton(std::string_view text);
/// It hides no touch from the game.
bool InvisibleButton(Vec2 size);

// These return the index that is selected now.
int SelectionGrid(int selected, std::span<const std::string> texts, int columns);
int Toolbar(int selected, std::span<const std::string> texts);

/// While it is shown, it gets all that is typed.
void PasswordField(std::string& text, Vec2 size = {});

/// Whether a click, another selection or an edit has happened since the pass began or the flag was cleared.
bool Changed();
void ClearChanged();

// These take no place in the column.
void Box(const Rect& rect, std::string_view text);
/// A backdrop that keeps touches from the game's UI.
void Panel(const Rect& rect);
void Image(const Rect& rect, const Sprite& sprite);

}  // namespace Engine::Gui
