#include "engine/base/files.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/base/errors.hpp"

namespace Morvaine::inline Engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* action, const std::string& path, int reason) {
    throw FileError(std::string("Cannot ") + action + " " + path + ": " + std::generic_category().message(reason));
}

/// Returns the system's reason for a failure, or 0.
int WriteToDisk(const std::string& path, const char* mode, std::string_view bytes) {
    std::error_code ignored;  // opening the file gives the reason
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const File file(std::fopen(path.c_str(), mode), std::fclose);
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? 0 : errno;
}

}  // namespace

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file && errno == ENOENT) return {};
    if (!file) Fail("read", path, errno);
    std::string bytes;
    char buffer[16384];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) bytes.append(buffer, count);
    if (std::ferror(file.get())) Fail("read", path, errno);
    return bytes;
}

void Files::WriteSafely(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    int reason = WriteToDisk(temporary, "wb", bytes);
    if (reason == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) reason = errno;
    if (reason == 0) return;
    unlink(temporary.c_str());
    Fail("write", path, reason);
}

void Files::Append(const std::string& path, std::string_view bytes) {
    if (const int reason = WriteToDisk(path, "ab", bytes)) Fail("write", path, reason);
}

void Files::Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path, errno);
}

}  // namespace Morvaine::inline Engine
