// The state of the immediate-mode GUI's pass. Behaviours use the functions of gui.h.
#pragma once

#include "engine/gui/gui_canvas.h"
#include "engine/gui/gui_pointer.h"

namespace Engine {

class GuiSystem : public Service<GuiSystem> {
public:
    /// What an open scope lays its controls out in. Pixels, from the top left.
    struct Layout {
        float scale = 1;
        Rect area;
        Rect clip;
        Vec2 cursor;
        Vec2 contentEnd;  // the bottom right of all that it holds
        bool isRow = false;
        bool scrolls = false;
    };

    /// The part of a control that can be seen, in screen pixels from the bottom left.
    struct Control {
        std::string text;
        Rect rect;
    };

    /// Calls OnGUI of every behaviour.
    void RunPass();

    /// The texts of the last pass, in order, and where they stand.
    const std::vector<Control>& Controls() const { return controls; }
    GuiCanvas& Canvas() { return canvas; }

    // For the controls.

    /// The innermost. Throws outside a pass.
    Layout& Top();
    Layout& Push() { return layouts.emplace_back(Layout(Top())); }
    void Pop() { layouts.pop_back(); }
    /// Takes the next place in the innermost layout.
    Rect Place(Vec2 size);
    /// False when nothing of `rect` can be seen. A solid control keeps pointers from the game's UI.
    bool Show(const Rect& rect, std::string_view text, bool solid);

    GuiPointer pointer;
    bool changed = false;

private:
    GuiCanvas canvas;
    std::vector<Layout> layouts;
    std::vector<Control> controls;
    std::vector<Rect> covered;
};

/// Of no size when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace Engine
