/*
 * Scales drawing from a reference resolution to the screen, and hosts a callback that is drawn
 * this way in each GUI pass until it returns true.
 */
#include "morva/core/imgui_scaler.h"

#include "engine/gui/gui.h"
#include "engine/input/screen.h"

namespace Morva::Core {

using namespace Engine;

IMGUIScaler& IMGUIScaler::Create(std::string_view name, int referenceResolutionX, int referenceResolutionY,
                                 OnGUICallback onGUICallback) {
    IMGUIScaler& scaler = GameObject::Create(std::string("OnGUIHelper - ").append(name)).AddComponent<IMGUIScaler>();
    scaler.referenceResolutionX = referenceResolutionX;
    scaler.referenceResolutionY = referenceResolutionY;
    scaler.callback = std::move(onGUICallback);
    return scaler;
}

float IMGUIScaler::FitScale(int referenceResolutionX, int referenceResolutionY) {
    const Vec2 ratio = Vec2(Screen::Size()) / Vec2(referenceResolutionX, referenceResolutionY);
    // The smaller ratio lets both sides fit: 450 by 720 on a screen of 900 by 1800 gives 2 and
    // 2.5, so 2.
    return std::min(ratio.x, ratio.y);
}

void IMGUIScaler::DrawScaled(float scale, const std::function<void()>& draw) {
    // In that example the area is 450 by 900 units, so `draw` may get more room than the reference
    // resolution.
    const Vec2 size = Vec2(Screen::Size()) / scale;
    const Gui::Scale scaled(scale);
    const Gui::Area screen({0, 0, size.x, size.y});
    draw();
}

void IMGUIScaler::OnGUI() {
    scale = FitScale(referenceResolutionX, referenceResolutionY);
    if (!callback) return;
    bool finished = false;
    DrawScaled(scale, [&] { finished = callback(referenceResolutionX, referenceResolutionY); });
    // The host goes only after DrawScaled has returned, when the callback is no longer running.
    if (finished) Destroy(&GetGameObject());
}

}  // namespace Morva::Core
