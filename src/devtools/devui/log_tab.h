// The console's page of the log file: where it is, how long, and what can be done with it.
#pragma once

#include "devtools/devui/dev_ui_tab_base.h"

namespace Morva::DevelopmentUI {

class LogTab : public DevUITabBase {
public:
    void OnGUI(int width, int height) override;
};

}  // namespace Morva::DevelopmentUI
