#include "devtools/kelvane/kelvane.h"

#include "engine/base/local_time.h"
#include "engine/base/log.h"
#include "engine/platform/app_info.h"
#include "engine/scene/content.h"

namespace Morva::Kelvane {

using namespace Engine;

namespace {

// Holds the default report, so that the reference handed out by GetReport stays valid between
// calls.
Ref<KelvaneReportScriptable> debugReport;

}  // namespace

KelvaneReportScriptable::KelvaneReportScriptable()
    : buildMachineName(App::DeviceName()),
      buildTime(LocalTime::Now().ticks),
      platform("editor"),
      buildNotes(
          "\r\nTest build notes, test build notes,\r\nTest build notes, test build notes,\r\nTest build notes, "
          "test build notes,\r\nTest build notes, test build notes!"),
      branch("test_branch"),
      commitHash("test_commit_hash"),
      gitStatus("test_git_status") {}

// These four are not stored: even for a loaded report they describe the program that reads it.
std::string KelvaneReportScriptable::BuildName() { return App::ProductName(); }
std::string KelvaneReportScriptable::PackageName() { return App::Identifier(); }
std::string KelvaneReportScriptable::Version() { return App::Version(); }
bool KelvaneReportScriptable::IsDebugBuild() { return App::IsDebugBuild(); }

std::string KelvaneReportScriptable::BuildTimeText() const { return LocalTime{buildTime}.Format("%c"); }

std::string KelvaneReportScriptable::ToString() const {
    return fmt::format(
        "Build Name: {}\nPackage Name: {}\nVersion: {}\nBuild Machine Name: {}\nBuild Time: {}\nPlatform: {}\n"
        "Build Notes: {}\nBranch: {}\nCommit Hash: {}\nBuild Options: {}\nDebug Build: {}\nGit Status: {}\n",
        BuildName(), PackageName(), Version(), buildMachineName, BuildTimeText(), platform, buildNotes, branch,
        commitHash, buildOptions, TrueOrFalse(IsDebugBuild()), gitStatus);
}

namespace Kelvane {

const KelvaneReportScriptable& GetReport() {
    // The resource is tried on every call, so it wins even after a default report has been made.
    if (const Ref<KelvaneReportScriptable> report = Resources::Load<KelvaneReportScriptable>(KelvaneReportResourcePath))
        return *report;
    // Made only once, so its build time stays that of the first call that needed it.
    if (!debugReport) debugReport = Content::Create<KelvaneReportScriptable>();
    return *debugReport;
}

// Asks for the resource alone: a default report made by GetReport does not count.
bool HasReport() { return static_cast<bool>(Resources::Load<KelvaneReportScriptable>(KelvaneReportResourcePath)); }

}  // namespace Kelvane
}  // namespace Morva::Kelvane
