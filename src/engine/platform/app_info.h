// What the application is, what it runs on, and where it keeps its data.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/service.h"

namespace Engine {

enum class PlatformKind { Linux, Android, IOS };
enum class InstallMode { DeveloperBuild, Editor };

/// The enumerator's own name.
std::string_view ToString(PlatformKind platform);
std::string_view ToString(InstallMode mode);

struct AppDetails {
    static std::string BuiltVersion();
    static bool BuiltForDebugging();

    std::string productName = "Cordon";
    std::string identifier = "com.viviradode.cordon";
    std::string version = BuiltVersion();
    PlatformKind platform = PlatformKind::Linux;
    bool isEditor = false;
    bool isDebugBuild = BuiltForDebugging();
    /// Empty for the folder named `identifier` in the user's XDG data folder.
    std::filesystem::path dataFolder;
};

class AppInfo : public Service<AppInfo> {
public:
    /// Creates the data folder. One that cannot be written is reported, and the application runs all the same.
    explicit AppInfo(AppDetails given = {});

    const std::string& DeviceIdentifier();

    AppDetails details;
    bool quitRequested = false;

private:
    std::string deviceIdentifier;
};

}  // namespace Engine

namespace Engine::App {

inline const std::string& ProductName() { return AppInfo::Current().details.productName; }
inline const std::string& Identifier() { return AppInfo::Current().details.identifier; }
inline const std::string& Version() { return AppInfo::Current().details.version; }
inline PlatformKind Platform() { return AppInfo::Current().details.platform; }
inline bool IsEditor() { return AppInfo::Current().details.isEditor; }
/// A development build; the editor always is one.
inline bool IsDebugBuild() { return IsEditor() || AppInfo::Current().details.isDebugBuild; }
inline InstallMode GetInstallMode() { return IsEditor() ? InstallMode::Editor : InstallMode::DeveloperBuild; }

/// The persistent data folder; an absolute path.
inline const std::filesystem::path& DataFolder() { return AppInfo::Current().details.dataFolder; }
/// Where the editor keeps its files: the data folder, so that a run never writes among the sources.
inline const std::filesystem::path& ProjectFolder() { return DataFolder(); }

std::string DeviceName();
/// 32 hexadecimal digits, drawn at random once for each data folder: they tell nothing of the machine.
inline const std::string& DeviceIdentifier() { return AppInfo::Current().DeviceIdentifier(); }

/// The application quits after this frame.
inline void Quit() { AppInfo::Current().quitRequested = true; }
/// By Quit, or by a signal (see QuitSignals).
bool QuitRequested();

}  // namespace Engine::App
