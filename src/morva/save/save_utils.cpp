#include "morva/save/save_utils.h"

#include <fmt/ranges.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/app_info.h"
#include "engine/reflect/serializer.h"
#include "engine/scene/behaviour.h"

namespace Morva::Save::SaveUtils {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

std::vector<std::unique_ptr<ISerializedData>> cache;
std::vector<std::unique_ptr<ISerializedData>> dropped;  // out of the cache, but a caller may still hold them

class AutoSaveMono : public Behaviour {
public:
    void OnApplicationFocus(bool focused) override {
        if (!focused) SaveAll();
    }
    void OnApplicationPause(bool paused) override {
        if (paused) SaveAll();
    }
    void OnApplicationQuit() override { SaveAll(); }
};

const SaveSettingsAttribute& SettingsOf(const TypeInfo& type) {
    const auto* settings = type.markers.Find<SaveSettingsAttribute>();
    if (!settings || settings->backupNumber < 1) {
        throw std::logic_error(fmt::format("{} needs a SaveSettingsAttribute with at least one file", type.name));
    }
    return *settings;
}

struct ListedFile {
    fs::path path;
    fs::file_time_type writeTime;
};

std::vector<ListedFile> ListNewestFirst(const fs::path& folder) {
    std::vector<ListedFile> files;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (!Files::IsLeftAside(entry.path())) files.push_back({entry.path(), entry.last_write_time(ignored)});
    }
    std::ranges::stable_sort(files, std::greater(), &ListedFile::writeTime);
    return files;
}

std::unique_ptr<ISerializedData> ReadFile(const fs::path& path, Factory create) {
    std::unique_ptr<ISerializedData> data = create();
    const auto overlay = [&data](const std::string& text) {
        Deserialize(data->GetType(), dynamic_cast<void*>(data.get()), Json::Parse(text));
    };
    std::string text = Files::ReadAll(path);
    overlay(text);
    data->UpgradeExistingData(text, std::string(data->applicationVersionAtLastSave));
    overlay(text);
    data->applicationVersionAtLastSave = App::Version();
    return data;
}

/// The object is in the cache while its hook runs, and leaves it again when the hook throws.
ISerializedData& Adopt(std::unique_ptr<ISerializedData> data) {
    ISerializedData& adopted = *cache.emplace_back(std::move(data));
    try {
        adopted.OnAfterLoad();
    } catch (...) {
        std::erase_if(cache, [&adopted](const auto& cached) { return cached.get() == &adopted; });
        throw;
    }
    return adopted;
}

void WriteFile(ISerializedData& data, const fs::path& path) {
    // A load takes the newest file, so this one must be it: also within one tick of the clock, or after it was set
    // back.
    const std::vector<ListedFile> others = ListNewestFirst(path.parent_path());
    const auto newest = others.empty() ? std::nullopt : std::optional(others.front().writeTime);
    Files::Replace(path, Serialize(data.GetType(), dynamic_cast<void*>(&data)).Dump(App::IsEditor()), newest);
}

}  // namespace

ISerializedData& Load(const TypeInfo& type, Factory create) {
    for (const auto& cached : cache) {
        if (&cached->GetType() == &type) return *cached;
    }
    for (const ListedFile& file : ListNewestFirst(GetDirectory(SettingsOf(type).fileName))) {
        try {
            return Adopt(ReadFile(file.path, create));
        } catch (const std::exception& error) {
            Log::Error("File Corrupted {}", file.path.string());
            Log::Error("{}", error.what());
        }
    }
    std::unique_ptr<ISerializedData> fresh = create();
    fresh->SetupNewData();
    return Adopt(std::move(fresh));
}

void RawSave(ISerializedData& data) {
    const SaveSettingsAttribute& settings = SettingsOf(data.GetType());
    const int fileCount = App::IsEditor() ? 1 : settings.backupNumber;
    // The index comes from a file, so it may be anything.
    const int last = std::max(data.currentFileIdx, 0) % fileCount;
    data.applicationVersionAtLastSave = App::Version();
    data.OnBeforeSave();

    // A file that cannot be written (a folder in its place, a name the system refuses) passes the save on to the next
    // file of the rotation, so that it is written whole somewhere; only when none can be written does the save fail.
    std::vector<std::string> failures;
    for (int step = 1; step <= fileCount; ++step) {
        data.currentFileIdx = (last + step) % fileCount;
        const fs::path path = GetFilePath(settings.fileName, data.currentFileIdx);
        try {
            WriteFile(data, path);
        } catch (const std::system_error& error) {
            failures.emplace_back(error.what());
            continue;
        }
        for (const std::string& failure : failures)
            Log::Error("The save went to {} instead: {}", path.string(), failure);
        return;
    }
    throw std::system_error(
        std::make_error_code(std::errc::io_error),
        fmt::format("No file of {} can be written: {}", settings.fileName, fmt::join(failures, "; ")));
}

void SaveAll() {
    // By index: a hook may load another class.
    for (size_t i = 0; i < cache.size(); ++i) RawSave(*cache[i]);
}

void ResetAllData() {
    std::ranges::move(cache, std::back_inserter(dropped));
    cache.clear();
    DeleteAllSaveFiles();
}

void DeleteAllSaveFiles() { DeleteDirectory(RootPath()); }

void DeleteDirectory(const fs::path& directory) { fs::remove_all(directory); }

fs::path RootPath() { return App::DataFolder() / "VivirAdode"; }
fs::path GetDirectory(std::string_view directoryName) { return RootPath() / directoryName; }

fs::path GetFilePath(std::string_view fileName, int fileIdx) {
    return GetDirectory(fileName) / fmt::format("{}_{}.data", fileName, fileIdx);
}

void Reset() {
    cache.clear();
    dropped.clear();
}

void Instantiate() {
    GameObject& host = GameObject::Create("[Morva] Auto Save");
    DontDestroyOnLoad(host);
    host.AddComponent<AutoSaveMono>();
}

}  // namespace Morva::Save::SaveUtils
