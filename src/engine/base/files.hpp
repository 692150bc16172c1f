#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, by path. Safe on any thread. Failures throw FileError with the path and the system's reason.
namespace Morvaine::inline Engine::Files {

bool Exists(const std::string& path);
/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// Replaces the file in one step once the new bytes are on disk, making its folder if need be. Whatever happens,
/// the old file or the new one is there whole.
void WriteSafely(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);
/// Harmless when there is no such file.
void Delete(const std::string& path);

}  // namespace Morvaine::inline Engine::Files
