/*
 * Runs one GUI pass and keeps what controls share during it. RunPass reads the pointer, clears the
 * previous results and opens a layout for the whole screen before the callbacks run. Controls then
 * reserve space with Place and report what is visible through Show.
 */
#include "engine/gui/gui_system.h"

#include "engine/input/screen.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/event_system.h"

namespace Engine {

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Ranges 0 to 10 and 20 to 30 would give a size of -10, which becomes 0.
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2());
    return {min.x, min.y, size.x, size.y};
}

void GuiSystem::RunPass() {
    pointer.Read(InputQueue::Current().Devices());
    changed = false;
    canvas.Clear();
    controls.clear();
    covered.clear();

    Layout& screen = layouts.emplace_back();
    screen.area = screen.clip = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    Scheduler::Current().Run(Callback::Gui);
    // From here on Top throws again.
    layouts.clear();

    // Recorded touches must land the same whether the console is open or not.
    if (InputQueue::Current().IsBlocked()) covered.clear();
    EventSystem::Current().SetCovered(covered);
}

GuiSystem::Layout& GuiSystem::Top() {
    if (layouts.empty()) throw std::logic_error("The immediate-mode GUI can only be used in OnGUI");
    return layouts.back();
}

// In a column, a size of (100, 30) at (10, 20) moves the cursor to (10, 50). A size of 0 is taken
// literally.
Rect GuiSystem::Place(Vec2 size) {
    Layout& layout = Top();
    const Rect rect{layout.cursor.x, layout.cursor.y, size.x, size.y};
    const int axis = layout.isRow ? 0 : 1;
    layout.cursor[axis] += size[axis];
    layout.contentEnd = glm::max(layout.contentEnd, rect.Max());
    return rect;
}

bool GuiSystem::Show(const Rect& rect, std::string_view text, bool solid) {
    Rect seen = Intersection(rect, Top().clip);
    if (seen.width <= 0 || seen.height <= 0) return false;
    seen.y = static_cast<float>(Screen::Height()) - seen.Max().y;
    if (!text.empty()) controls.push_back({std::string(text), seen});
    if (solid) covered.push_back(seen);
    return true;
}

}  // namespace Engine
