/*
 * Keeps one installation's record in memory and in a JSON file under the app's data folder. The
 * first Get lays the stored file over a freshly built record, and writes a new file if there is
 * none or it cannot be read. Later calls return the same object until Reset drops it. Callers
 * change that object in place and then save it.
 */
#include "vexel/user_data.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/app_info.h"
#include "engine/reflect/serializer.h"

namespace Morva::VexelSDK {

using namespace Engine;

namespace {

std::optional<UserData> cache;

// The record is a copy, so one half overwritten when the parser throws is dropped and the caller's
// fresh record stays whole.
std::optional<UserData> ReadOver(UserData record) {
    try {
        if (!std::filesystem::exists(UserData::FilePath())) return std::nullopt;
        FromJsonOverwrite(Files::ReadAll(UserData::FilePath()), record);
        return record;
    } catch (const std::exception& error) {
        Log::Error("[Vexel] {} is unreadable and is made anew: {}", UserData::FilePath().string(), error.what());
        return std::nullopt;
    }
}

std::optional<std::string> AndroidId() {
    try {
        AndroidBridge& android = Android::Bridge();
        const AndroidValue resolver = android.Call(android.CurrentActivity(), "getContentResolver", {});
        const AndroidValue id =
            android.CallStatic("android.provider.Settings$Secure", "getString", {resolver, "android_id"});
        return std::get<std::string>(id);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

UserData& UserData::Get() {
    if (cache) return *cache;
    const UserData fresh{.installVersion = App::Version(),
                         .installDateLong = LocalTime::Now().ticks,
                         .userId = DeviceIdUtils::GetDeviceId()};
    cache = ReadOver(fresh);
    // Cached before it is written, so a failed write still leaves this run with a record.
    if (!cache) Save(cache.emplace(fresh));
    return *cache;
}

void UserData::Save(const UserData& userData) {
    try {
        UserData written = userData;
        Files::Replace(FilePath(), ToJson(written, App::IsEditor()));
    } catch (const std::exception& error) {
        Log::Error("[Vexel] The user data could not be saved: {}", error.what());
    }
}

// Ends the life of the object that Get returned: references kept from before must not be used
// afterwards.
void UserData::Reset() { cache.reset(); }

int UserData::CountWatched(int UserData::*count) {
    int& watched = Get().*count;
    // Stops at the largest int, since one more would overflow.
    if (watched < std::numeric_limits<int>::max()) ++watched;
    Save();
    return watched;
}

std::filesystem::path UserData::DirectoryPath() { return App::DataFolder() / "Vexel"; }

int UserData::GetDaysSinceInstall(LocalTime now) const {
    // The file may hold any number; a negative one could overflow the difference.
    return static_cast<int>((now.ticks - std::max<int64_t>(installDateLong, 0)) / LocalTime::TicksPerDay);
}

std::string DeviceIdUtils::GetDeviceId() {
    const std::optional<std::string> id = App::Platform() == PlatformKind::Android ? AndroidId() : std::nullopt;
    return id ? *id : App::DeviceIdentifier();
}

}  // namespace Morva::VexelSDK
