// Where replay files live, what they are called, and how many are kept.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/local_time.h"

namespace Morva::Replay::ReplayUtils {

/// `<data folder>/Morva/Replays` on a device; `<project folder>/Library/Morva/Replays` in the editor.
std::filesystem::path ReplayPath();
/// The same with a further "Saved" folder.
std::filesystem::path SavedReplayPath();

/// Newest write time first; empty when the folder does not exist.
std::vector<std::filesystem::path> GetReplayFiles();

/// "{name}_{width}x{height}_{scene}_{HH-mm_dd-MM}.replay", the scene being the file name of the path without extension.
std::string FileName(std::string_view randomName, int width, int height, std::string_view scenePath,
                     const Engine::LocalTime& time);

/// With 64 or more files in the folder (".meta" files aside), deletes the one written longest ago. One file a call.
void MakeRoomForOne(const std::filesystem::path& folder);

/// Saves the recording so far, or logs an error when nothing records.
void ForceSaveCurrentReplay();

}  // namespace Morva::Replay::ReplayUtils
