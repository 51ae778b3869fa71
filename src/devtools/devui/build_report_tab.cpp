/*
 * Draws the build's facts as a column of labels, with buttons that copy the commit hash and the
 * git status. Nothing is cached: the texts are put together anew on every GUI pass.
 */
#include "devtools/devui/build_report_tab.h"

#include "devtools/kelvane/kelvane.h"
#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/platform/clipboard.h"

namespace Morva::DevelopmentUI {

using namespace Engine;
using Kelvane::KelvaneReportScriptable;

void BuildReportTab::OnGUI(int /*width*/, int /*height*/) {
    // The view stays open until the function returns, so it encloses everything drawn below. The
    // position lives in the member and so carries over from one pass to the next.
    const Gui::ScrollView view(scroll);
    // Name, package, version and the debug flag come from static functions; the rest is read from
    // this report.
    const KelvaneReportScriptable& report = Kelvane::Kelvane::GetReport();
    Gui::Label("-- Build Report --");
    Gui::Label("Build Name: " + KelvaneReportScriptable::BuildName());
    Gui::Label("Package Name: " + KelvaneReportScriptable::PackageName());
    Gui::Label("Version: " + KelvaneReportScriptable::Version());
    Gui::Label("Build Machine Name: " + report.buildMachineName);
    Gui::Label("Build Date: " + report.BuildTimeText());
    Gui::Label("Platform: " + report.platform);
    Gui::Label("Build Notes: " + report.buildNotes);
    Gui::Label("Build Options: " + report.buildOptions);
    Gui::Label(fmt::format("Debug Build: {}", TrueOrFalse(KelvaneReportScriptable::IsDebugBuild())));
    Gui::Label("Git");
    Gui::Label("Branch: " + report.branch);
    Gui::Label("Commit Hash: " + report.commitHash);
    if (Gui::Button("Copy")) Clipboard::SetText(report.commitHash);
    Gui::Label("Git Status: " + report.gitStatus);
    if (Gui::Button("Copy")) Clipboard::SetText(report.gitStatus);
}

}  // namespace Morva::DevelopmentUI
