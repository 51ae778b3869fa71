// The record of one installation. It lies apart from the game's saves, and survives their reset.
#pragma once

#include <filesystem>

#include "engine/base/local_time.h"
#include "engine/reflect/fields.h"

namespace Morva::VexelSDK {

/// Whoever changes it saves it.
struct UserData {
    std::string installVersion;
    int64_t installDateLong = 0;  // the ticks of a LocalTime
    std::string userId;
    std::string network = "none";
    std::string campaign = "none";
    std::string adgroup = "none";
    std::string creative = "none";
    double cpi = 0;
    int watchedInterCount = 0;
    int watchedRewardedCount = 0;
    ENGINE_FIELDS(UserData, installVersion, installDateLong, userId, network, campaign, adgroup, creative, cpi,
                  watchedInterCount, watchedRewardedCount)

    /// Read on first use. A file that is missing or unreadable is made anew, and fields that it lacks are a new
    /// record's.
    static UserData& Get();
    /// A failure is logged: it must not stop the game from starting.
    static void Save(const UserData& userData = Get());
    /// Start-up hook.
    static void Reset();

    /// Adds one to a count, and saves. Returns the new count.
    static int CountWatched(int UserData::*count);

    static std::filesystem::path DirectoryPath();
    static std::filesystem::path FilePath() { return DirectoryPath() / "user_data.json"; }

    Engine::LocalTime InstallDate() const { return {installDateLong}; }
    /// Whole days, rounded toward zero.
    int GetDaysSinceInstall(Engine::LocalTime now) const;
};

namespace DeviceIdUtils {

/// Android's own id; without one, the engine's.
std::string GetDeviceId();

}  // namespace DeviceIdUtils
}  // namespace Morva::VexelSDK
