// Loads and saves objects as JSON, each class in its own rotation of files.
#pragma once

#include <filesystem>

#include "morva/save/serialized_data.h"

namespace Morva::Save::SaveUtils {

using Factory = std::unique_ptr<ISerializedData> (*)();
ISerializedData& Load(const Engine::TypeInfo& type, Factory create);

/// The one object of the class: from the cache, else from its newest file that loads, else new.
template <class T>
T& Load() {
    return static_cast<T&>(
        Load(Engine::TypeOf<T>(), []() -> std::unique_ptr<ISerializedData> { return std::make_unique<T>(); }));
}

/// Writes the next file of the rotation, whole or not at all. Throws when it cannot.
void RawSave(ISerializedData& serializedDataObject);
inline void Save(ISerializedData& serializedData) { RawSave(serializedData); }
/// Every cached object, in the order they were loaded.
void SaveAll();

/// Empties the cache, and deletes the root folder with all that anyone keeps there. Objects that callers hold stay
/// valid.
void ResetAllData();
void DeleteAllSaveFiles();
/// A symbolic link is removed, and never followed.
void DeleteDirectory(const std::filesystem::path& directory);

std::filesystem::path RootPath();
std::filesystem::path GetDirectory(std::string_view directoryName);
std::filesystem::path GetFilePath(std::string_view fileName, int fileIdx);

/// Start-up hook of the first phase: forgets all objects.
void Reset();
/// Start-up hook: makes the object that saves everything on focus loss, pause and quit.
void Instantiate();

}  // namespace Morva::Save::SaveUtils
