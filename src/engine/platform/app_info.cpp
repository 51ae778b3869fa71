/*
 * Settles where the application keeps its data and draws the identifier that is stored there. The
 * AppInfo constructor completes details.dataFolder, and DeviceIdentifier later looks for its file
 * in that folder. A folder that cannot be written is only logged, and the identifier then lasts in
 * memory until the run ends.
 */
#include "engine/platform/app_info.h"

#include <cstdlib>
#include <random>

#include <pwd.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/quit_signals.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t IdentifierDigits = 32;

fs::path UserDataFolder() {
    // The XDG rules ask that a relative path be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // Without a usable HOME the user database decides, and without an entry there the root
        // folder.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "/";
    }
    return fs::path(home) / ".local/share";
}

void PrepareDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories also succeeds for a folder that exists but is read-only, so the
    // permissions are asked for separately.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        Log::Error("Cannot write to the data folder {} ({}): nothing will be saved", folder.string(), error.message());
}

bool IsIdentifier(const std::string& text) {
    return text.size() == IdentifierDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// Empty when there is none yet. A file too large to be one is as damaged as any other text that is no identifier.
std::string ReadStoredIdentifier(const fs::path& file) {
    try {
        return fs::exists(file) ? Files::ReadAll(file) : "";
    } catch (const std::system_error& error) {
        // Other errors go on to DeviceIdentifier, which then leaves the file alone. An empty
        // result would make it replace a file that may hold a good identifier.
        if (error.code() != std::errc::file_too_large) throw;
        return "";
    }
}

/// Not from the game's generator, whose sequence must not depend on whether this is the first run.
std::string NewIdentifier() {
    std::random_device entropy;
    // Each draw fills eight digits, padded with zeros: 0x1f becomes 0000001f. Without the padding
    // IsIdentifier could refuse the text on the next run.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

std::string_view ToString(PlatformKind platform) {
    // Indexed by the enumerator's value, so the order must be that of PlatformKind.
    constexpr std::string_view Names[] = {"Linux", "Android", "IOS"};
    return Names[static_cast<int>(platform)];
}

std::string_view ToString(InstallMode mode) { return mode == InstallMode::Editor ? "Editor" : "DeveloperBuild"; }

std::string AppDetails::BuiltVersion() { return CORDON_VERSION; }
bool AppDetails::BuiltForDebugging() { return CORDON_DEBUG_BUILD; }

AppInfo::AppInfo(AppDetails given) : details(std::move(given)) {
    if (details.dataFolder.empty()) details.dataFolder = UserDataFolder() / details.identifier;
    // An absolute path keeps its meaning if the working directory changes later.
    details.dataFolder = fs::absolute(details.dataFolder);
    PrepareDataFolder(details.dataFolder);
}

const std::string& AppInfo::DeviceIdentifier() {
    if (!deviceIdentifier.empty()) return deviceIdentifier;

    // Set before the disk is touched, so that a failure below still leaves a valid identifier to
    // return.
    deviceIdentifier = NewIdentifier();
    const fs::path file = details.dataFolder / "installation_id";
    try {
        const std::string stored = ReadStoredIdentifier(file);
        if (IsIdentifier(stored)) {
            deviceIdentifier = stored;
        } else {
            Files::Replace(file, deviceIdentifier);
        }
    } catch (const std::system_error& error) {
        Log::Warning("The device identifier will last for this run only: {}", error.what());
    }
    return deviceIdentifier;
}

std::string App::DeviceName() {
    char name[256] = {};
    // The last byte stays zero, since gethostname need not terminate a name that it cuts short.
    return gethostname(name, sizeof name - 1) == 0 ? name : "unknown";
}

bool App::QuitRequested() { return AppInfo::Current().quitRequested || QuitSignals::Received(); }

}  // namespace Engine
