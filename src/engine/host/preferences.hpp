#pragma once

#include <string>

/// Small values that outlast a run, in the data folder's preferences.json. They are kept in memory and written in
/// the background at the end of a frame that changed one. A value of another kind counts as absent.
namespace Morvaine::inline Engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

// The host's part.
/// A damaged file is reported and read as empty.
void Open(const std::string& path);
void WriteChanges();
/// Blocks until everything is on disk.
void Close();

}  // namespace Morvaine::inline Engine::Preferences
