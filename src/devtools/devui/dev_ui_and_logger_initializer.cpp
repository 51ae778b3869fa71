/*
 * Brings the log and the console up in two steps. The first clears old state, then starts the
 * copying of the log into its file; the second fills the console, and by then log messages from
 * the tabs already reach that file.
 */
#include "devtools/devui/dev_ui_and_logger_initializer.h"

#include "devtools/devui/build_report_tab.h"
#include "devtools/devui/dev_ui.h"
#include "devtools/devui/hierarchy_tab.h"
#include "devtools/devui/input_logger_mono.h"
#include "devtools/devui/log_tab.h"
#include "devtools/devui/logger.h"
#include "devtools/devui/main_tab.h"
#include "devtools/devui/performance_tab.h"
#include "engine/base/log.h"
#include "engine/platform/app_info.h"

namespace Morva::DevelopmentUI::DevUIAndLoggerInitializer {

void InitOnSubsystem() {
    DevUI::ResetStatics();
    Logger::Init();
    // Stands after Logger::Init so that both login messages reach the log file. The preference is
    // already true here, and LogIn stores the same value again.
    if (DevUI::LoggedIn()) {
        Engine::Log::Info("[DevUI] Already Logged In");
        LogIn();
    }
}

void InitAfterSceneLoad() {
    if (!Engine::App::IsEditor()) InputLoggerMono::StartInputLogging();
    DevUI& console = DevUI::Instance();
    // With false, a tab already registered under one of these names stays. The order of these
    // calls sets the order of display.
    console.AddTab("Main", std::make_unique<MainTab>(), false);
    console.AddTab("BuildReport", std::make_unique<BuildReportTab>(), false);
    console.AddTab("Performance", std::make_unique<PerformanceTab>(), false);
    console.AddTab("Logs", std::make_unique<LogTab>(), false);
    console.AddTab("Hierarchy", std::make_unique<HierarchyTab>(), false);
}

void LogIn() {
    DevUI::SetLoggedIn(true);
    Engine::Log::Info("[DevUI] Logged In");
}

}  // namespace Morva::DevelopmentUI::DevUIAndLoggerInitializer
