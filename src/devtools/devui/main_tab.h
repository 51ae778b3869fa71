// The console's first tab: the device and the app, and switches for the run.
#pragma once

#include <memory>

#include "devtools/devui/dev_ui_tab_base.h"

namespace Morva::DevelopmentUI {

class MainTab : public DevUITabBase {
public:
    struct TimeScaleOption {
        std::string text;
        float timeScale;
    };
    struct FPSOption {
        std::string text;
        int targetFPS;
    };

    /// Through the Android bridge; empty, with an error logged, when it fails.
    static std::string GetAndroidAdvertiserId();

    void OnGUI(int width, int height) override;

private:
    /// On Android at once; on iOS the answer comes later.
    void RequestIDFA();
    void DrawChoices();

    int selectedTimeScaleOptionIdx = 0;
    int selectedFPSOptionIdx = 0;
    std::vector<TimeScaleOption> timeScaleOptions{{"1x", 1}, {"2x", 2}, {"4x", 4}, {"8x", 8}};
    std::vector<FPSOption> fpsOptions{{"5", 5}, {"15", 15}, {"30", 30}, {"60", 60}, {"120", 120}};
    std::vector<std::string> timeScaleOptionsText, fpsOptionsText;
    std::shared_ptr<std::string> idfa = std::make_shared<std::string>();  // shared with an answer still to come
};

}  // namespace Morva::DevelopmentUI
