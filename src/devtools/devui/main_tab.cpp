/*
 * Shows facts about the app and the device, and offers buttons and toolbars that act on
 * engine-wide state such as the time scale, the frame rate and the console's preferences. The
 * advertising identifier is held through a shared pointer, because on iOS it arrives by a callback
 * that may outlast this tab.
 */
#include "devtools/devui/main_tab.h"

#include "devtools/devui/dev_ui.h"
#include "devtools/devui/reset_and_quit_mono.h"
#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/app_info.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/ios_bridge.h"
#include "engine/scene/time.h"

namespace Morva::DevelopmentUI {

using namespace Engine;

// Asks Google Play services over the Java bridge. A failed call, or a result of another type than
// std::get expects, ends in the handler: it is logged and the caller gets an empty string.
std::string MainTab::GetAndroidAdvertiserId() {
    try {
        AndroidBridge& bridge = Android::Bridge();
        const AndroidValue info = bridge.CallStatic("com.google.android.gms.ads.identifier.AdvertisingIdClient",
                                                    "getAdvertisingIdInfo", {bridge.CurrentActivity()});
        const AndroidValue id = bridge.Call(std::get<AndroidObject>(info), "getId", {});
        return std::get<std::string>(id);
    } catch (const std::exception& error) {
        Log::Error("Error getting Android Advertiser ID: {}", error.what());
        return {};
    }
}

void MainTab::OnGUI(int /*width*/, int /*height*/) {
    Gui::Label("-- Info --");
    Gui::Label("Device Name: " + App::DeviceName());
    Gui::Label("Product Name: " + App::ProductName());
    Gui::Label("Package Name: " + App::Identifier());
    Gui::Label("Version: " + App::Version());
    Gui::Label(fmt::format("Install Mode: {}", ToString(App::GetInstallMode())));
    Gui::Label("IDFA: " + *idfa);

    const bool onPhone = App::Platform() == PlatformKind::Android || App::Platform() == PlatformKind::IOS;
    // The button comes first in the condition so that it is drawn on every platform; only its
    // effect is limited to phones.
    if (Gui::Button("Copy IDFA") && onPhone) Clipboard::SetText(*idfa);
    if (Gui::Button("Request IDFA")) RequestIDFA();
    if (Gui::Button("Reset And Quit")) ResetAndQuitMono::ResetAndQuit();
    // Switches between 0 and 1 and does not remember the earlier scale: 2 becomes 0, and the next
    // press gives 1.
    if (Gui::Button("Pause")) Time::SetTimeScale(Time::TimeScale() == 0 ? 1 : 0);
    if (Gui::Button("Logout")) DevUI::Instance().Logout();
    if (Gui::Button(fmt::format("Show DevHUD: {}", TrueOrFalse(DevUI::ShowHUD()))))
        DevUI::SetShowHUD(!DevUI::ShowHUD());

    // Fills both label lists once, on the first draw. They keep the order of the options, so a
    // toolbar's index also picks the matching option.
    if (timeScaleOptionsText.empty()) {
        for (const TimeScaleOption& option : timeScaleOptions) timeScaleOptionsText.push_back(option.text);
        for (const FPSOption& option : fpsOptions) fpsOptionsText.push_back(option.text);
    }
    // Hidden while paused.
    if (Time::TimeScale() != 0) DrawChoices();
}

// On Android the identifier is there when this returns; on iOS it is filled in later. Other
// platforms leave the old text.
void MainTab::RequestIDFA() {
    if (App::Platform() == PlatformKind::Android) *idfa = GetAndroidAdvertiserId();
    if (App::Platform() != PlatformKind::IOS) return;
    // The callback holds only a weak pointer: if the tab is gone by then, lock() gives null and
    // the answer is dropped.
    IOS::Bridge().RequestAdvertisingIdentifier([kept = std::weak_ptr(idfa)](std::string identifier) {
        if (const auto shown = kept.lock()) *shown = std::move(identifier);
    });
}

/// A choice takes effect only when the selection changes, so the toolbars start on "1x" and "5" whatever the values.
void MainTab::DrawChoices() {
    Gui::Label("-- Time Scale --");
    // Cleared so that an earlier control's change does not count as a choice in this toolbar.
    Gui::ClearChanged();
    selectedTimeScaleOptionIdx = Gui::Toolbar(selectedTimeScaleOptionIdx, timeScaleOptionsText);
    if (Gui::Changed()) Time::SetTimeScale(timeScaleOptions[selectedTimeScaleOptionIdx].timeScale);

    Gui::Label("-- FPS --");
    // Cleared again, or a new time scale would also set the target frame rate from the current FPS
    // selection.
    Gui::ClearChanged();
    selectedFPSOptionIdx = Gui::Toolbar(selectedFPSOptionIdx, fpsOptionsText);
    if (Gui::Changed()) Time::SetTargetFrameRate(fpsOptions[selectedFPSOptionIdx].targetFPS);
}

}  // namespace Morva::DevelopmentUI
