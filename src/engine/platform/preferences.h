// Small settings by key, integers and strings, that outlast the run.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/service.h"

namespace Engine {

/// Every change is written at once. When that fails it is logged, and the value lasts for this run.
class PreferenceStore : public Service<PreferenceStore> {
public:
    using Value = std::variant<int, std::string>;

    /// Reads "preferences.json" in the folder. A damaged file is logged and treated as empty.
    explicit PreferenceStore(const std::filesystem::path& dataFolder);

    /// Null for an absent key.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Clear();

private:
    void Load();
    void Save() const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace Engine

namespace Engine::Preferences {

bool HasKey(std::string_view key);

/// The fallback is also the answer for a key that holds the other type.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteAll();

}  // namespace Engine::Preferences
