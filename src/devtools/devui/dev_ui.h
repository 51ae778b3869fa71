// The hidden developer console: ten quick taps on the top-left corner and a password open it; then the same corner
// shows and hides its tabs.
#pragma once

#include <map>
#include <memory>

#include "devtools/devui/dev_ui_tab_base.h"
#include "devtools/devui/gate.h"
#include "engine/base/event.h"
#include "morva/core/imgui_scaler.h"
#include "morva/core/timer.h"

namespace Morva::DevelopmentUI {

class DevUI : public Engine::Behaviour {
public:
    static constexpr int nTapToOpen = 10;
    static constexpr float TapResetSeconds = 0.5f;  // scaled; a longer pause between taps starts the count again
    static constexpr float CornerSize = 50;         // console units
    static constexpr Engine::Vec2i ReferenceResolution{350, 700};

    /// Raised with the new value when the heads-up display is switched on or off.
    static inline Engine::Event<bool> OnShowHUDChanged;

    /// Made on first use, on an object of its own that outlives scene changes.
    static DevUI& Instance();
    /// First start-up phase.
    static void ResetStatics();

    // Preferences, kept across runs.
    static bool LoggedIn();
    static void SetLoggedIn(bool loggedIn);
    static bool Visible();
    static void SetVisible(bool visible);
    static bool ShowHUD();
    /// Tells OnShowHUDChanged when it changes.
    static void SetShowHUD(bool show);

    /// A name that is taken keeps its tab, unless `forceReplace`: then the new tab goes to the end.
    void AddTab(std::string uniqTabName, std::unique_ptr<DevUITabBase> tabBase, bool forceReplace);
    /// The last tab takes the place of the removed one.
    void Remove(std::string_view uniqTabName);
    void Remove(const DevUITabBase& tabBase);
    bool HasTab(std::string_view uniqTabName) const;
    void RemoveAllTabs();
    /// In display order.
    const std::vector<std::string>& TabNames() const { return tabs; }
    /// Null when there is none.
    DevUITabBase* FindTab(std::string_view uniqTabName) const;

    /// The gate's transformation of a typed text, which opens the console when it equals the build's check value.
    std::string CheckValueOf(std::string_view typed) const { return gate.CheckValueOf(typed); }
    /// The build's, at first.
    void SetGateSettings(GateSettings settings) { gate = ConsoleGate(std::move(settings)); }
    bool IsGateOpen() const { return !LoggedIn() && tapCounter >= nTapToOpen; }
    /// Hides the panel, and closes the gate with the typed text gone.
    void Logout();

    /// The GUI host's callback, at the reference resolution. Always false, so that the host stays.
    bool DrawGUI(int width, int height);
    void DrawTabs(int areaStartY, int areaWidth, int areaHeight, int toolBarTopMargin, int toolBarBottomMargin);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDrawGizmos() override;
    void OnDestroy() override;

private:
    void DrawGate();
    void CountTap();
    /// Each tab of the registry, in its order; a tab may change the registry meanwhile.
    void ForEachTab(const std::function<void(DevUITabBase&)>& call) const;

    static inline Engine::Ref<DevUI> instance;

    std::map<std::string, std::unique_ptr<DevUITabBase>, std::less<>> tabInstances;
    std::vector<std::string> tabs;
    int currentTabIdx = 0;
    int tapCounter = 0;
    std::string password;  // never logged, never stored
    Core::Timer tapResetTimer{TapResetSeconds};
    ConsoleGate gate;
    Engine::Vec2 scroll;
    Engine::Ref<Core::IMGUIScaler> host;
    int sceneLoadedKey = 0, sceneUnloadedKey = 0;
};

}  // namespace Morva::DevelopmentUI
