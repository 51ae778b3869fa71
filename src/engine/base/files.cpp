#include "engine/base/files.h"

#include <cerrno>
#include <csignal>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view AsideName = ".writing";

[[noreturn]] void Fail(const char* action, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string("Cannot ") + action + " " + path.string());
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll(uintmax_t maxBytes) const {
        struct stat status = {};
        if (fstat(descriptor, &status) != 0) Fail("read", path);
        if (!S_ISREG(status.st_mode)) Fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        if (uintmax_t(status.st_size) > maxBytes) Fail("read", path, EFBIG);

        std::string content;
        content.reserve(status.st_size);
        char block[16384];
        while (const ssize_t count = read(descriptor, block, sizeof block)) {
            if (count > 0) content.append(block, count);
            if (count < 0 && errno != EINTR) Fail("read", path);
            // It may grow while it is read.
            if (content.size() > maxBytes) Fail("read", path, EFBIG);
        }
        return content;
    }

    void Write(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(descriptor, content.data(), content.size());
            if (count > 0) content.remove_prefix(count);
            if (count < 0 && errno != EINTR) Fail("write", path);
        }
    }

    void MakeNewerThan(fs::file_time_type time) const {
        // The long step is for file systems that keep whole or even seconds.
        for (const std::chrono::milliseconds step : {std::chrono::milliseconds(1), std::chrono::milliseconds(2000)}) {
            if (fs::last_write_time(path) <= time) fs::last_write_time(path, time + step);
        }
    }

    /// Waits for other processes, and holds until the file is closed. Does nothing on a file system without locks.
    void Lock() const {
        while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) continue;
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(descriptor) != 0 && errno != EINVAL) Fail("sync", path);
    }

private:
    fs::path path;
    int descriptor;
};

fs::path CreateFolderOf(const fs::path& path) {
    fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    return folder;
}

void ReplaceIn(const fs::path& folder, const fs::path& path, std::string_view content,
               std::optional<fs::file_time_type> newerThan) {
    // All files of a folder share the name aside, so threads and processes take turns.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    const OpenFile openFolder(folder, O_RDONLY | O_DIRECTORY);
    openFolder.Lock();
    const fs::path aside = folder / AsideName;
    unlink(aside.c_str());
    try {
        const OpenFile file(aside, O_WRONLY | O_CREAT | O_EXCL);
        file.Write(content);
        if (newerThan) file.MakeNewerThan(*newerThan);
        file.Sync();
        if (rename(aside.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        unlink(aside.c_str());
        throw;
    }
    openFolder.Sync();
}

}  // namespace

std::string ReadAll(const fs::path& path, uintmax_t maxBytes) {
    return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(maxBytes);
}

void Replace(const fs::path& path, std::string_view content, std::optional<fs::file_time_type> newerThan) {
    ReplaceIn(CreateFolderOf(path), path, content, newerThan);
}

void ReplaceRegularFile(const fs::path& path, std::string_view content) {
    CheckReplaceable(path);
    ReplaceIn(fs::absolute(path).parent_path(), path, content, {});
}

void CheckReplaceable(const fs::path& path) {
    struct stat status = {};
    if (lstat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                    "Cannot replace " + path.string() + ", which is no regular file");
        }
    } else if (errno != ENOENT) {
        Fail("replace", path);
    }
    const fs::path folder = fs::absolute(path).parent_path();
    if (stat(folder.c_str(), &status) != 0) Fail("write into", folder);
    if (!S_ISDIR(status.st_mode)) Fail("write into", folder, ENOTDIR);
}

bool IsLeftAside(const fs::path& path) { return path.filename() == AsideName; }

void Append(const fs::path& path, std::string_view content) {
    CreateFolderOf(path);
    // A link in place of the file is taken away, as Replace would replace it; one that comes back before the open
    // makes the open fail, rather than be followed.
    std::error_code missing;
    if (fs::is_symlink(path, missing)) unlink(path.c_str());
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW).Write(content);
}

fs::path ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Ignored, the signal gives way to EFBIG from the write itself.
OversizedWritesFail::OversizedWritesFail() : former(std::signal(SIGXFSZ, SIG_IGN)) {}

OversizedWritesFail::~OversizedWritesFail() { std::signal(SIGXFSZ, former); }

}  // namespace Engine::Files
