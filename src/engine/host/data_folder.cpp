/*
 * Reserves a data folder for one process by an exclusive flock on a file inside it. Take creates
 * the folder, locks the file and keeps its descriptor in held; Release closes it, which drops the
 * lock. The kernel does the same when the process dies, so a lock file left behind blocks nobody.
 */
#include "engine/host/data_folder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"

namespace Morvaine::inline Engine {
namespace {

// The locked descriptor, or -1 while no lock is held.
int held = -1;

std::string Reason(int error) { return std::generic_category().message(error); }

/// The temporary files of writes that never finished: a run that holds the folder has none of its own yet.
void ClearUnfinishedWrites(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".tmp" && entry.is_regular_file(error)) std::filesystem::remove(entry, error);
    }
}

}  // namespace

void DataFolder::Take(const std::string& folder) {
    Release();
    if (folder.empty()) throw FileError("No data folder is named: --data-dir needs a folder for the saves");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder)) {
        throw FileError(fmt::format("The data folder {} cannot be used: {}", folder,
                                    error ? error.message() : "it is not a folder"));
    }
    const std::string lock = folder + "/morvaine.lock";
    const int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0) {
        const int reason = errno;
        // These three mean that writing is refused, and the run goes on without a lock. Others
        // throw, such as ELOOP from O_NOFOLLOW when the lock file is a symbolic link.
        if (reason != EACCES && reason != EROFS && reason != EPERM) {
            throw FileError(fmt::format("The data folder {} cannot be used: {}", folder, Reason(reason)));
        }
        Log::Warning("The data folder {} cannot be written ({}): nothing will be saved", folder, Reason(reason));
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        const int reason = errno;
        close(fd);
        if (reason == EWOULDBLOCK) {
            throw FileError(
                fmt::format("Morvaine is already running on the data folder {}: close it first, or give "
                            "this one another folder with --data-dir",
                            folder));
        }
        throw FileError(fmt::format("The data folder {} cannot be used: {}", folder, Reason(reason)));
    }
    held = fd;
    // Only once the lock is won: until then a .tmp file may belong to a write that another run has
    // under way.
    ClearUnfinishedWrites(folder);
}

void DataFolder::Release() {
    if (held >= 0) close(std::exchange(held, -1));
}

}  // namespace Morvaine::inline Engine
