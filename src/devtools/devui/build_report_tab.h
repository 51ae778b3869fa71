// The console's page of what the build tells of itself.
#pragma once

#include "devtools/devui/dev_ui_tab_base.h"
#include "engine/base/math.h"

namespace Morva::DevelopmentUI {

class BuildReportTab : public DevUITabBase {
public:
    void OnGUI(int width, int height) override;

private:
    Engine::Vec2 scroll;
};

}  // namespace Morva::DevelopmentUI
