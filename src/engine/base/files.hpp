#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, by path. Safe on any thread. Failures throw FileError with the path and the system's reason.
namespace Morvaine::inline Engine::Files {

inline constexpr size_t NoLimit = std::numeric_limits<size_t>::max();

bool Exists(const std::string& path);
/// Nothing when there is no such file. Only a regular file is read, and never waited on: a folder, a pipe or a
/// device in its place is an error, and so is a file of more than limit bytes.
std::optional<std::string> Read(const std::string& path, size_t limit = NoLimit);
/// Replaces the file in one step once the new bytes are on disk, making its folder if need be. Whatever happens,
/// the old file or the new one is there whole. The new bytes go first to a file of a name of their own beside it,
/// which is never a link, so that two writers of one file never mix their bytes.
void WriteSafely(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);
/// Harmless when there is no such file.
void Delete(const std::string& path);
/// Moves whatever is at path to path + suffix, or to path + suffix + ".2" and so on where that is taken, so that it
/// replaces nothing. The new path, or nothing when there was nothing at path.
std::optional<std::string> SetAside(const std::string& path, std::string_view suffix);

}  // namespace Morvaine::inline Engine::Files
