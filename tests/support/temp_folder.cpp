/*
 * Creates a uniquely named folder, fills it on request and removes it with its content at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "cordon-test-XXXXXX";
    // Replaces the six X in place, so the pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path TempFolder::Write(const fs::path& relativePath, std::string_view content) const {
    fs::path file = path / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace Testing
