/*
 * Lists, names and prunes replay files. Listing and pruning share one filter and one order, so for
 * the same folder the file that pruning deletes is the last one a listing would show. Saving
 * itself is left to the recorder found in the scene.
 */
#include "devtools/replay/replay_utils.h"

#include <algorithm>

#include <fmt/core.h>

#include "devtools/replay/frame_recorder_mono.h"
#include "devtools/replay/recording.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/app_info.h"
#include "engine/scene/scene_manager.h"

namespace Morva::Replay::ReplayUtils {
namespace {

namespace fs = std::filesystem;

/// Regular files, the leftovers of an interrupted write and ".meta" files aside.
std::vector<fs::path> ListedFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    // With the error code, a folder that cannot be opened yields an empty range instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || path.extension() == ".meta" || Engine::Files::IsLeftAside(path)) continue;
        files.push_back(path);
    }
    return files;
}

/// Newest first; equal times by name, so that the order does not depend on the file system.
void SortNewestFirst(std::vector<fs::path>& files) {
    std::vector<std::pair<fs::file_time_type, fs::path>> dated;
    dated.reserve(files.size());
    // Each write time is read once, so that the sort compares fixed values. The path is moved only
    // inside emplace_back, after last_write_time has read it, whichever argument is evaluated
    // first.
    for (fs::path& file : files) dated.emplace_back(fs::last_write_time(file), std::move(file));
    std::ranges::sort(dated, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    files.clear();
    for (auto& [time, file] : dated) files.push_back(std::move(file));
}

}  // namespace

fs::path ReplayPath() {
    if (Engine::App::IsEditor()) return Engine::App::ProjectFolder() / "Library" / "Morva" / "Replays";
    return Engine::App::DataFolder() / "Morva" / "Replays";
}

fs::path SavedReplayPath() { return ReplayPath() / "Saved"; }

std::vector<fs::path> GetReplayFiles() {
    std::vector<fs::path> files = ListedFiles(ReplayPath());
    SortNewestFirst(files);
    return files;
}

std::string FileName(std::string_view randomName, int width, int height, std::string_view scenePath,
                     const Engine::LocalTime& time) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
    // "Scenes/Main.scene" becomes "Main.scene" here and "Main" below, where the cut is at the
    // first dot.
    std::string_view scene = scenePath.substr(scenePath.rfind('/') + 1);
    scene = scene.substr(0, scene.find('.'));
    return fmt::format("{}_{}x{}_{}_{}{}", randomName, width, height, scene, time.Format("%H-%M_%d-%m"),
                       ReplayConstants::ReplayExtension);
}

void MakeRoomForOne(const fs::path& folder) {
    std::vector<fs::path> files = ListedFiles(folder);
    // At 63 files there is still room. At 64 the oldest goes, so that the file about to be written
    // makes 64 again.
    if (static_cast<int>(files.size()) < ReplayConstants::MaxNumberOfReplays) return;
    SortNewestFirst(files);
    // Among equal write times the last by name goes. A file that is already gone is no error, but
    // one that cannot be deleted throws filesystem_error.
    fs::remove(files.back());
}

void ForceSaveCurrentReplay() {
    const Engine::Found<FrameRecorderMono> recorder = Engine::FindObjectOfType<FrameRecorderMono>();
    if (!recorder) {
        Engine::Log::Error("FrameRecorderMono not found in the scene. Cannot save replay.");
        return;
    }
    recorder->SaveCurrentReplay();
}

}  // namespace Morva::Replay::ReplayUtils
