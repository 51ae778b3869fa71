// What the build tells of itself: the "KelvaneReport" resource, written by the build (cmake/kelvane_report.cmake).
#pragma once

#include <cstdint>

#include "engine/scene/asset.h"

namespace Morva::Kelvane {

struct KelvaneReportScriptable : Engine::Asset {
    /// Made at run time, it describes a test build on this machine.
    KelvaneReportScriptable();

    std::string buildMachineName;
    int64_t buildTime = 0;  // local date and time in ticks of 100 ns since the year 1
    std::string platform;
    std::string buildNotes;
    std::string branch;
    std::string commitHash;
    std::string gitStatus;
    std::string buildOptions;
    ENGINE_FIELDS(KelvaneReportScriptable, buildMachineName, buildTime, platform, buildNotes, branch, commitHash,
                  gitStatus, buildOptions)

    // Of the running application.
    static std::string BuildName();
    static std::string PackageName();
    static std::string Version();
    static bool IsDebugBuild();

    /// In the platform's way of writing a date and time.
    std::string BuildTimeText() const;
    /// One line for each field.
    std::string ToString() const;
};

namespace Kelvane {

constexpr std::string_view KelvaneReportResourcePath = "KelvaneReport";

/// The build's, else a default one.
const KelvaneReportScriptable& GetReport();
bool HasReport();

}  // namespace Kelvane
}  // namespace Morva::Kelvane
