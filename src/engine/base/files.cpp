#include "engine/base/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/base/errors.hpp"

namespace Morvaine::inline Engine {
namespace {

[[noreturn]] void Fail(const char* action, const std::string& path, int reason) {
    throw FileError(std::string("Cannot ") + action + " " + path + ": " + std::generic_category().message(reason));
}

/// Closes on every way out; Close() says whether the last of the bytes made it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    int Get() const { return fd; }
    /// The system's reason for a failure, or 0.
    int Close() { return close(std::exchange(fd, -1)) == 0 ? 0 : errno; }

private:
    int fd;
};

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

/// The system's reason why the folder of path cannot be made, or 0.
int MakeFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return 0;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? error.value() : 0;
}

/// Opens with these flags, never through a link, writes the bytes and waits until they are on disk. The system's
/// reason for a failure, or 0; EEXIST from an exclusive open is left for the caller to take another name.
int WriteToDisk(const std::string& path, int flags, std::string_view bytes) {
    if (const int reason = MakeFolderOf(path)) return reason;
    Descriptor file(open(path.c_str(), flags | O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644));
    if (file.Get() < 0) return errno;
    if (const int reason = WriteAll(file.Get(), bytes)) return reason;
    if (fsync(file.Get()) != 0) return errno;
    return file.Close();
}

/// So that a rename in it outlives a power cut.
int SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path();
    Descriptor directory(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0) return errno;
    // Some file systems cannot sync a folder, and say so with EINVAL; their renames are as safe as they get.
    if (fsync(directory.Get()) != 0 && errno != EINVAL) return errno;
    return 0;
}

std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> count = 0;
    return fmt::format("{}.{}-{}.tmp", path, getpid(), count++);
}

}  // namespace

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path, size_t limit) {
    // Not blocking, so that opening a pipe returns at once and is refused below.
    Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0 && errno == ENOENT) return {};
    if (file.Get() < 0) Fail("read", path, errno);
    struct stat status{};
    if (fstat(file.Get(), &status) != 0) Fail("read", path, errno);
    if (!S_ISREG(status.st_mode)) throw FileError("Cannot read " + path + ": it is not a regular file");
    const auto tooLarge = [&] {
        throw FileError(fmt::format("Cannot read {}: it is larger than the {} bytes that it may hold", path, limit));
    };
    if (static_cast<uintmax_t>(status.st_size) > limit) tooLarge();
    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t count = read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Fail("read", path, errno);
        if (count == 0) break;
        if (static_cast<size_t>(count) > limit - bytes.size()) tooLarge();
        bytes.append(buffer, static_cast<size_t>(count));
    }
    return bytes;
}

void Files::WriteSafely(const std::string& path, std::string_view bytes) {
    std::string temporary;
    int reason = EEXIST;
    for (int attempt = 0; reason == EEXIST && attempt < 100; ++attempt) {
        temporary = TemporaryName(path);
        reason = WriteToDisk(temporary, O_CREAT | O_EXCL, bytes);
    }
    if (reason == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) reason = errno;
    if (reason == 0) reason = SyncFolderOf(path);
    if (reason == 0) return;
    unlink(temporary.c_str());
    Fail("write", path, reason);
}

void Files::Append(const std::string& path, std::string_view bytes) {
    if (const int reason = WriteToDisk(path, O_CREAT | O_APPEND, bytes)) Fail("write", path, reason);
}

void Files::Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path, errno);
}

std::optional<std::string> Files::SetAside(const std::string& path, std::string_view suffix) {
    for (int number = 1; number < 10000; ++number) {
        const std::string target =
            number == 1 ? path + std::string(suffix) : fmt::format("{}{}.{}", path, suffix, number);
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            if (const int reason = SyncFolderOf(path)) Fail("keep", target, reason);
            return target;
        }
        if (errno == ENOENT) return {};
        if (errno == EEXIST) continue;
        // A file system that cannot refuse to replace: look first.
        if (errno != EINVAL && errno != ENOSYS) Fail("move aside", path, errno);
        struct stat status{};
        if (lstat(target.c_str(), &status) == 0) continue;
        if (std::rename(path.c_str(), target.c_str()) != 0) {
            if (errno == ENOENT) return {};
            Fail("move aside", path, errno);
        }
        return target;
    }
    throw FileError("Cannot move aside " + path + ": every name for it is taken");
}

}  // namespace Morvaine::inline Engine
