// What a run leaves in its data folder, for tests that compare two runs.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Testing {

/// The saved progress by path within the folder, without the log, which holds the time of day.
std::map<std::string, std::string> SavedFiles(const std::filesystem::path& dataFolder);

}  // namespace Testing
