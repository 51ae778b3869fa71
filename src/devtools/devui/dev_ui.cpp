/*
 * Runs the developer console: a hidden corner button, a password gate behind repeated taps, and a
 * page of tabs once logged in. DrawGUI is called through the scaler host that Awake creates, and
 * picks between gate and tabs by the stored login flag. Tabs live in two containers, the names in
 * display order and the instances by name, which must hold the same names. Scene events and the
 * frame callbacks reach the tabs through ForEachTab, and only while logged in.
 */
#include "devtools/devui/dev_ui.h"

#include "devtools/devui/dev_ui_and_logger_initializer.h"
#include "devtools/devui/logger.h"
#include "devtools/nativeshare/morva_native_share.h"
#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"

namespace Morva::DevelopmentUI {

using namespace Engine;

namespace {

constexpr std::string_view LoggedInKey = "com.viviradode.devuiloggedin";
constexpr std::string_view VisibleKey = "com.viviradode.devuivisible";
constexpr std::string_view ShowHUDKey = "com.viviradode.devuishowhud";

constexpr int TabColumns = 4;
constexpr Vec2 GateControlSize{200, 200};
// Room for three controls stacked, the password field and two buttons: 200 + 4 = 204 wide and 3 *
// 200 + 4 = 604 high.
constexpr Rect GatePanel{0, DevUI::CornerSize, GateControlSize.x + 4,
                         3 * GateControlSize.y + 4};  // around its controls
constexpr int ToolBarTopMargin = 100;
constexpr int ToolBarBottomMargin = 32;
constexpr float SpaceBelowTab = 0.25f;  // of the scroll view's height, so that the last control can be scrolled up

// Only a stored 1 counts as on.
bool Flag(std::string_view key) { return Preferences::GetInt(key) == 1; }
void SetFlag(std::string_view key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }

}  // namespace

// Made on first use and kept across scene loads.
DevUI& DevUI::Instance() {
    if (!instance) {
        GameObject& object = GameObject::Create("DevUI");
        instance = object.AddComponent<DevUI>();
        DontDestroyOnLoad(object);
    }
    return *instance;
}

// Forgets the instance without destroying it, and drops the listeners, so those have to be added
// again afterwards.
void DevUI::ResetStatics() {
    OnShowHUDChanged.Clear();
    instance = nullptr;
}

bool DevUI::LoggedIn() { return Flag(LoggedInKey); }
void DevUI::SetLoggedIn(bool loggedIn) { SetFlag(LoggedInKey, loggedIn); }
bool DevUI::Visible() { return Flag(VisibleKey); }
void DevUI::SetVisible(bool visible) { SetFlag(VisibleKey, visible); }
bool DevUI::ShowHUD() { return Flag(ShowHUDKey); }

void DevUI::SetShowHUD(bool show) {
    // Listeners are called only on a real change, and before the new value is stored: ShowHUD
    // still returns the old one inside them.
    if (show != ShowHUD()) OnShowHUDChanged(show);
    SetFlag(ShowHUDKey, show);
}

void DevUI::AddTab(std::string uniqTabName, std::unique_ptr<DevUITabBase> tabBase, bool forceReplace) {
    if (HasTab(uniqTabName)) {
        // Without forceReplace the tab already there stays and the new one is destroyed on return.
        if (!forceReplace) return;
        Remove(uniqTabName);
    }
    tabs.push_back(uniqTabName);
    tabInstances.emplace(std::move(uniqTabName), std::move(tabBase));
}

// Fills the gap with the last name instead of shifting the rest, so the order changes: removing A
// from A, B, C leaves C, B. Replacing A by way of AddTab then gives C, B, A.
void DevUI::Remove(std::string_view uniqTabName) {
    const auto found = tabInstances.find(uniqTabName);
    if (found == tabInstances.end()) return;
    *std::ranges::find(tabs, uniqTabName) = std::move(tabs.back());
    tabs.pop_back();
    tabInstances.erase(found);
}

void DevUI::Remove(const DevUITabBase& tabBase) {
    const auto found =
        std::ranges::find_if(tabInstances, [&](const auto& entry) { return entry.second.get() == &tabBase; });
    // The name is copied because the entry that holds it is erased during the call.
    if (found != tabInstances.end()) Remove(std::string(found->first));
}

bool DevUI::HasTab(std::string_view uniqTabName) const { return tabInstances.contains(uniqTabName); }

void DevUI::RemoveAllTabs() {
    tabs.clear();
    tabInstances.clear();
}

DevUITabBase* DevUI::FindTab(std::string_view uniqTabName) const {
    const auto found = tabInstances.find(uniqTabName);
    return found == tabInstances.end() ? nullptr : found->second.get();
}

// The tabs stay registered but get no more calls, and the corner button goes back to counting
// taps.
void DevUI::Logout() {
    SetLoggedIn(false);
    SetVisible(false);
    tapCounter = 0;
    password.clear();
}

bool DevUI::DrawGUI(int width, int height) {
    // Drawn in every state, since the same button counts taps before login and shows or hides the
    // tabs after it.
    const bool pressed = Gui::InvisibleButton({CornerSize, CornerSize});
    if (LoggedIn()) {
        if (pressed) SetVisible(!Visible());
        const int corner = static_cast<int>(CornerSize);
        if (Visible()) DrawTabs(corner, width, height - corner, ToolBarTopMargin, ToolBarBottomMargin);
        return false;
    }
    // Counting stops at the threshold, and the tap that reaches it already draws the gate in this
    // pass.
    if (pressed && tapCounter < nTapToOpen) CountTap();
    if (tapCounter >= nTapToOpen) DrawGate();
    return false;
}

void DevUI::CountTap() {
    ++tapCounter;
    // The time limit starts again with each tap, so it bounds the pause between taps and not the
    // whole series.
    tapResetTimer.Restart();
}

void DevUI::DrawGate() {
    Gui::Panel(GatePanel);
    Gui::Space(2);
    // Cleared first, so that Changed below reports edits of the password field alone. The text is
    // tested on each edit, without a button to confirm it.
    Gui::ClearChanged();
    Gui::PasswordField(password, GateControlSize);
    if (Gui::Changed() && gate.Opens(password)) {
        password.clear();
        DevUIAndLoggerInitializer::LogIn();
        return;
    }
    if (Gui::Button("CLOSE", GateControlSize)) {
        // A zero count is what closes the gate; the taps have to be made again.
        tapCounter = 0;
        password.clear();
    }
    if (Gui::Button("Share Log", GateControlSize)) {
        std::error_code missing;
        // The overload with an error code does not throw; if there is no log file, the button does
        // nothing.
        if (std::filesystem::exists(Logger::LogFilePath(), missing)) {
            NativeShare::MorvaNativeShare::Share(Logger::LogFilePath(), NativeShare::MorvaNativeShare::FileType::TEXT,
                                                 "", "");
        }
    }
}

void DevUI::DrawTabs(int areaStartY, int areaWidth, int areaHeight, int toolBarTopMargin, int toolBarBottomMargin) {
    // Needed before the clamp below, whose upper bound would be -1 for an empty list, under its
    // lower bound of 0.
    if (tabs.empty()) {
        Gui::Label("No Tab Added");
        return;
    }
    const Rect rect{0, static_cast<float>(areaStartY), static_cast<float>(areaWidth), static_cast<float>(areaHeight)};
    Gui::Panel(rect);
    const Gui::Area area(rect);
    Gui::Space(static_cast<float>(toolBarTopMargin));
    // Removals may have left the selection beyond the end.
    currentTabIdx =
        Gui::SelectionGrid(std::clamp(currentTabIdx, 0, static_cast<int>(tabs.size()) - 1), tabs, TabColumns);
    Gui::Space(static_cast<float>(toolBarBottomMargin));

    // For an area 1000 high this gives 1000 - 100 - 32 = 868, and the space below the tab is a
    // quarter of that, 217.
    const int tabHeight = areaHeight - toolBarTopMargin - toolBarBottomMargin;
    const Gui::ScrollView view(scroll);
    // The result is used without a null check, which holds as long as names and instances are
    // changed together.
    FindTab(tabs[currentTabIdx])->OnGUI(areaWidth, tabHeight);
    Gui::Space(static_cast<float>(tabHeight) * SpaceBelowTab);
}

void DevUI::Awake() {
    Log::Info("[DevUI] Initialized");
    gate = ConsoleGate(GateSettings::FromBuild());
    if (!gate.IsSetUp()) Log::Warning("[DevUI] This build has no console password: no text opens the console");
    host = Core::IMGUIScaler::Create(
        "DevConsole", ReferenceResolution.x, ReferenceResolution.y,
        [self = Ref<DevUI>(this)](int width, int height) { return !self || self->DrawGUI(width, height); });
    DontDestroyOnLoad(host->GetGameObject());
    SceneManager& scenes = SceneManager::Current();
    // These handlers capture this directly, so OnDestroy has to remove them by the keys kept here.
    sceneLoadedKey = scenes.sceneLoaded.Add([this](Scene& scene, LoadSceneMode mode) {
        if (LoggedIn()) ForEachTab([&](DevUITabBase& tab) { tab.OnSceneLoaded(scene, mode); });
    });
    sceneUnloadedKey = scenes.sceneUnloaded.Add([this](Scene& scene) {
        if (LoggedIn()) ForEachTab([&](DevUITabBase& tab) { tab.OnSceneUnloaded(scene); });
    });
    // Restores a display that was left on; listeners must have been added by now to hear of it.
    if (ShowHUD()) OnShowHUDChanged(true);
}

void DevUI::Update() {
    // Once the threshold is reached the timer no longer counts, so an open gate does not close by
    // itself.
    if (tapCounter < nTapToOpen && tapResetTimer.Update(Time::DeltaTime())) tapCounter = 0;
    if (LoggedIn()) ForEachTab([](DevUITabBase& tab) { tab.Update(); });
}

void DevUI::LateUpdate() {
    if (LoggedIn()) ForEachTab([](DevUITabBase& tab) { tab.LateUpdate(); });
}

void DevUI::FixedUpdate() {
    if (LoggedIn()) ForEachTab([](DevUITabBase& tab) { tab.FixedUpdate(); });
}

void DevUI::OnDrawGizmos() {
    if (LoggedIn()) ForEachTab([](DevUITabBase& tab) { tab.OnDrawGizmos(); });
}

void DevUI::OnDestroy() {
    // At shutdown the scene manager may be gone already, and its events with it.
    if (!SceneManager::Exists()) return;
    SceneManager::Current().sceneLoaded.Remove(sceneLoadedKey);
    SceneManager::Current().sceneUnloaded.Remove(sceneUnloadedKey);
}

void DevUI::ForEachTab(const std::function<void(DevUITabBase&)>& call) const {
    // Walks a copy of the names and looks each one up afresh, so a callback may add or remove
    // other tabs: a removed one is skipped, and an added one waits for the next round.
    for (const std::string& name : std::vector(tabs)) {
        if (DevUITabBase* tab = FindTab(name)) call(*tab);
    }
}

}  // namespace Morva::DevelopmentUI
