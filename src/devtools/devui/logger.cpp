#include "devtools/devui/logger.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <mutex>

#include "devtools/devui/dev_ui.h"
#include "engine/base/files.h"
#include "engine/base/local_time.h"
#include "engine/platform/app_info.h"
#include "morva/save/save_utils.h"

namespace Morva::DevelopmentUI::Logger {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

struct State {
    /// Guards the appends and the reading. Whoever holds it must not log: a thread that logs holds the log's own lock
    /// while it waits for this one.
    std::recursive_mutex lock;
    fs::path folder, file;
    int64_t counter = 0;
    bool failing = false;  // the last append failed, and that was reported
    Log::Subscription subscription;
};

State& Shared() {
    // Never freed: a thread may log while the process ends.
    static State& state = *new State;
    return state;
}

/// Straight to standard error: through the log it would come back here.
void ReportFailure(const std::exception& error) {
    const std::string line = fmt::format("[Logger] Cannot append to the log file: {}\n", error.what());
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string ReadTail(const fs::path& file, uintmax_t size, uintmax_t kept) {
    std::ifstream stream(file, std::ios::binary);
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.seekg(static_cast<std::streamoff>(size - kept));
    std::string tail(kept, '\0');
    stream.read(tail.data(), static_cast<std::streamsize>(kept));
    return tail;
}

}  // namespace

void Init() {
    State& state = Shared();
    state.subscription = {};
    {
        const std::scoped_lock lock(state.lock);
        state.folder = Save::SaveUtils::RootPath() / "Logs";
        state.file = state.folder / "log.txt";
        state.failing = false;
    }
    std::error_code unwritable;  // reported by the first append
    fs::create_directories(state.folder, unwritable);
    if (App::IsEditor() || !DevUI::LoggedIn()) TruncateLogFile(state.file);
    state.subscription = Log::Subscription([](LogType type, std::string_view message, std::string_view trace) {
        OnLogMessageReceived(message, trace, type);
    });
    Log::Info("[Logger] New Session Started");
    Log::Info("------------------------");
}

void End() {
    State& state = Shared();
    state.subscription = {};
    // The next application in this process numbers from 0 again; a second Init in this one goes on.
    const std::scoped_lock lock(state.lock);
    state.counter = 0;
}

const fs::path& LogFilePath() { return Shared().file; }
const fs::path& LogFolderPath() { return Shared().folder; }

std::string FormatEntry(LogType type, std::string_view localTime, int64_t counter, std::string_view message,
                        std::string_view trace) {
    std::string entry = fmt::format("[{} {} {}]: {}\n{}", ToString(type), localTime, counter, message, trace);
    // Else the next entry would begin on the trace's line.
    if (!trace.empty() && trace.back() != '\n') entry += '\n';
    return entry;
}

void OnLogMessageReceived(std::string_view message, std::string_view trace, LogType type) {
    State& state = Shared();
    const std::scoped_lock lock(state.lock);
    try {
        const std::string time = LocalTime::Now().Format("%d/%m-%H:%M:%S");
        // Makes the folder and the file again when the log tab, or a wipe of all saved data, took them away.
        Files::Append(state.file, FormatEntry(type, time, state.counter++, message, trace));
        state.failing = false;
    } catch (const std::exception& error) {
        if (!std::exchange(state.failing, true)) ReportFailure(error);
    }
}

void TruncateLogFile(const fs::path& file, TruncationLimits limits) {
    std::error_code missing;
    // A link in place of the file is never read through: the first append replaces it.
    if (fs::is_symlink(file, missing)) return;
    const uintmax_t size = fs::file_size(file, missing);
    if (missing) return;
    Log::Info("TruncateLogFile {} Log file size: {} kb", TrueOrFalse(size >= limits.threshold), size / 1024);
    if (size < limits.threshold) return;
    try {
        Files::Replace(file, ReadTail(file, size, std::min(limits.kept, size)));
    } catch (const std::exception& error) {
        Log::Error("Failed to truncate log file: {}", error.what());
    }
}

std::string ReadFullLog() {
    const std::scoped_lock lock(Shared().lock);
    std::error_code missing;
    if (!fs::exists(Shared().file, missing)) return "Log file not found";
    // Only when a tester asks for it, and whole, however long a logged-in run has made it.
    return Files::ReadAll(Shared().file, std::numeric_limits<uintmax_t>::max());
}

}  // namespace Morva::DevelopmentUI::Logger
