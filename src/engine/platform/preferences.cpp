/*
 * Mirrors one JSON file in a sorted map: the constructor loads it, and a change rewrites the whole
 * file. The functions of Preferences are a thin layer over the current PreferenceStore, which adds
 * the choice of type and the fallback.
 */
#include "engine/platform/preferences.h"

#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/reflect/json.h"

namespace Engine {
namespace {

PreferenceStore::Value ReadValue(const Json& json) {
    if (json.IsString()) return json.AsString();
    // AsInteger has already refused fractions and other types. 3000000000 passes it but does not
    // fit a 32-bit int, so it is refused here.
    if (!std::in_range<int>(json.AsInteger())) throw JsonError("the number is too large");
    return static_cast<int>(json.AsInteger());
}

template <class T>
const T* FindAs(std::string_view key) {
    // std::get_if gives null for a null pointer as well as for the other type, so an absent key
    // needs no check of its own.
    return std::get_if<T>(PreferenceStore::Current().Find(key));
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& dataFolder) : file(dataFolder / "preferences.json") {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        // Load may have stopped halfway, so the entries read before the bad one are dropped too.
        values.clear();
        Log::Warning("Ignoring the damaged preferences in {}: {}", file.string(), error.what());
    }
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // An unchanged value costs no write to the disk. Variants of different types are unequal, so
    // replacing the number 1 by the text "1" does save.
    if (const Value* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void PreferenceStore::Clear() {
    values.clear();
    Save();
}

void PreferenceStore::Load() {
    std::error_code unreachable;  // a data folder that cannot be used is reported by AppInfo
    // On a first run there is no file, and the map stays empty without a warning. The overload
    // with an error code returns false where the other would throw.
    if (!std::filesystem::exists(file, unreachable)) return;
    const Json json = Json::Parse(Files::ReadAll(file));
    // When a key occurs twice in the file, the last value wins.
    for (const auto& [key, value] : json.AsObject()) values[key] = ReadValue(value);
}

void PreferenceStore::Save() const {
    Json::Members members;
    for (const auto& [key, value] : values)
        members.push_back({key, std::visit([](const auto& held) { return Json(held); }, value)});
    try {
        Files::Replace(file, Json(std::move(members)).Dump(/*indented=*/true));
    } catch (const std::system_error& error) {
        Log::Error("Cannot save the preferences: {}", error.what());
    }
}

bool Preferences::HasKey(std::string_view key) { return PreferenceStore::Current().Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { PreferenceStore::Current().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    PreferenceStore::Current().Set(key, std::string(value));
}

void Preferences::DeleteAll() { PreferenceStore::Current().Clear(); }

}  // namespace Engine
