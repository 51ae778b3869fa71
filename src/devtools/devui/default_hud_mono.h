// A heads-up display of the frame rate and the scene, at the top left, switched by the console's "Show DevHUD".
#pragma once

#include <functional>

#include "devtools/devui/fps_sampler.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace Morva::DevelopmentUI {

class DefaultHUDMono : public Engine::Behaviour {
public:
    static constexpr int referenceResolutionX = 450;
    static constexpr int referenceResolutionY = 720;
    static constexpr float TopMargin = 32;                // units
    static constexpr Engine::Vec2 BackdropSize{230, 92};  // units; its right edge keeps clear of the health bar

    /// Draws more lines after the built-in ones, with the reference resolution. Listeners may come from any thread.
    static inline Engine::SharedEvent<int, int> OnHUD;

    /// Start-up hook of the phase after the code is loaded.
    static void Init();
    static void OnShowHUDChanged(bool show);
    /// The display that is shown, if any.
    static Engine::Ref<DefaultHUDMono> Shown() { return hud; }

    float Scale() const { return scale; }
    void DrawHUD();

    void Update() override;
    void OnGUI() override;

private:
    static inline Engine::Ref<DefaultHUDMono> hud;

    float scale = 1;
    FPSSampler fpsSampler = FPSSampler::Default();
};

/// The console's and the display's lines of figures.
void DrawFPSSample(const FPSSample& sample);

}  // namespace Morva::DevelopmentUI
