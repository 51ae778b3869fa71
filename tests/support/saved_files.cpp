/*
 * Reads the regular files of the saved game into a map keyed by their path within the data folder,
 * so that runs in different folders compare equal.
 */
#include "support/saved_files.h"

#include "engine/base/files.h"

namespace Testing {

namespace fs = std::filesystem;

std::map<std::string, std::string> SavedFiles(const fs::path& dataFolder) {
    std::map<std::string, std::string> files;
    // Only the direct parent's name counts: Logs/a.txt is left out, Logs/old/a.txt is not.
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder / "VivirAdode"))
        if (entry.is_regular_file() && entry.path().parent_path().filename() != "Logs")
            files[fs::relative(entry.path(), dataFolder)] = Engine::Files::ReadAll(entry.path());
    return files;
}

}  // namespace Testing
