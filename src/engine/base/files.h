// Whole-file reading and writing. Failures throw std::system_error, with the path in the message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// Far above anything the game writes to one file; a file larger than that is damaged, not data.
inline constexpr uintmax_t MaxDataFileBytes = uintmax_t{16} << 20;

/// Only regular files: a folder, a pipe or a device is an error, never a wait. So is a file of more than `maxBytes`,
/// with the code std::errc::file_too_large, before anything of it is read.
std::string ReadAll(const std::filesystem::path& path, uintmax_t maxBytes = MaxDataFileBytes);

/// The one way to store data: writes aside, syncs and renames, so that a crash at any moment leaves the old or the new
/// content, whole. Creates missing folders. With `newerThan`, the file's write time is later than that, whatever the
/// clock says.
void Replace(const std::filesystem::path& path, std::string_view content,
             std::optional<std::filesystem::file_time_type> newerThan = {});

/// As Replace, for a path that a person gave: it may replace a regular file only, and writes into a folder that exists.
/// Anything else at the path (a folder, a device, a pipe, a link) or a missing folder is an error, and nothing is
/// written.
void ReplaceRegularFile(const std::filesystem::path& path, std::string_view content);

/// The check of ReplaceRegularFile alone, for a path that is to be written later.
void CheckReplaceable(const std::filesystem::path& path);

/// True for the file that Replace writes aside. One is left over only by a crash, and the next Replace in that folder
/// takes it away; whoever lists a folder should pass it over.
bool IsLeftAside(const std::filesystem::path& path);

/// Creates the file and its folders when they are missing. Never writes through a symbolic link: one in place of the
/// file is replaced by a file of its own.
void Append(const std::filesystem::path& path, std::string_view content);

std::filesystem::path ExecutableFolder();

/// While one lives, a write past the process's limit on file sizes (RLIMIT_FSIZE) fails and throws, as a write to a
/// full disk does, where it would otherwise end the process with SIGXFSZ. The application holds one.
class OversizedWritesFail {
public:
    OversizedWritesFail();
    OversizedWritesFail(const OversizedWritesFail&) = delete;
    ~OversizedWritesFail();

private:
    void (*former)(int);
};

}  // namespace Engine::Files
