// The console's frame-rate figures, sampled in every frame while it is logged in, shown or not.
#pragma once

#include "devtools/devui/dev_ui_tab_base.h"
#include "devtools/devui/fps_sampler.h"

namespace Morva::DevelopmentUI {

class PerformanceTab : public DevUITabBase {
public:
    void Update() override;
    void OnGUI(int width, int height) override;

private:
    FPSSampler fpsSampler = FPSSampler::Default();
};

}  // namespace Morva::DevelopmentUI
