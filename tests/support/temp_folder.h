// A folder that exists for the length of a test.
#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Creates the folders on the way, and returns the full path.
    std::filesystem::path Write(const std::filesystem::path& relativePath, std::string_view content) const;

private:
    std::filesystem::path path;
};

}  // namespace Testing
