/*
 * Keeps at most one display object, made and destroyed as DevUI::OnShowHUDChanged reports a
 * switch. While it exists, Update feeds the frame sampler and OnGUI draws the figures, then lets
 * the listeners of OnHUD add theirs.
 */
#include "devtools/devui/default_hud_mono.h"

#include <climits>

#include "devtools/devui/dev_ui.h"
#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/scene/time.h"
#include "morva/core/imgui_scaler.h"

namespace Morva::DevelopmentUI {

using namespace Engine;

void DefaultHUDMono::Init() {
    OnHUD.Clear();
    DevUI::OnShowHUDChanged.Add(OnShowHUDChanged);
}

void DefaultHUDMono::OnShowHUDChanged(bool show) {
    // The old display goes first even when showing, so two calls with true do not leave two
    // displays.
    if (hud) Destroy(&hud->GetGameObject());
    hud = nullptr;
    if (!show) return;
    GameObject& object = GameObject::Create("DefaultHUD");
    DontDestroyOnLoad(object);
    hud = object.AddComponent<DefaultHUDMono>();
}

// Unscaled time keeps the figures true while the game is paused or slowed down.
void DefaultHUDMono::Update() { fpsSampler.Update(Time::UnscaledDeltaTime()); }

void DefaultHUDMono::OnGUI() {
    scale = Core::IMGUIScaler::FitScale(referenceResolutionX, referenceResolutionY);
    // Drawing happens in reference units, 450 by 720, so listeners need not know the real screen
    // size.
    Core::IMGUIScaler::DrawScaled(scale, [this] {
        DrawHUD();
        OnHUD(referenceResolutionX, referenceResolutionY);
    });
}

void DefaultHUDMono::DrawHUD() {
    Gui::Space(TopMargin);
    // Over a bright sky the shadows of the letters are not enough.
    Gui::Box({0, TopMargin, BackdropSize.x, BackdropSize.y}, {});
    DrawFPSSample(fpsSampler.Sample(INT_MAX));
    Gui::Label("Current Scene: " + SceneManager::GetActiveScene().GetName());
}

void DrawFPSSample(const FPSSample& sample) {
    Gui::Label(fmt::format("Sampled Frame Count {}", sample.nFrames));
    // Two to a line, so that the display fits above the console's tabs.
    {
        const Gui::Row row;
        Gui::Label(fmt::format("Mean FPS: {}", sample.meanFPS));
        Gui::Label(fmt::format("Median FPS: {}", sample.medianFPS));
    }
    const Gui::Row row;
    Gui::Label(fmt::format("Max FPS: {}", sample.maxFPS));
    Gui::Label(fmt::format("Min FPS: {}", sample.minFPS));
}

}  // namespace Morva::DevelopmentUI
