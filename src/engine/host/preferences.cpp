/*
 * Keeps the preferences in memory as JSON and writes them out whole through a background job.
 * Setters only mark the values as changed; WriteChanges turns that mark into a job with its own
 * copy of the text, so the values may change while it runs. One write is under way at a time, and
 * its failure is logged when it is joined.
 */
#include "engine/host/preferences.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math.hpp"
#include "engine/base/workers.hpp"
#include "engine/content/json.hpp"

namespace Morvaine::inline Engine {
namespace {

std::string filePath;
Json values;
bool changed = false;
Job writing;

void Set(const std::string& key, Json value) {
    // Setting 5 over 5 gives equal text and asks for no write; an earlier mark is kept.
    changed = changed || values.Get(key).Dump() != value.Dump();
    values[key] = std::move(value);
}

void FinishWriting() {
    try {
        // Moved out before the join, so that a failed job is gone afterwards and is not reported
        // again.
        std::exchange(writing, {}).Join();
    } catch (const FileError& error) {
        Log::Error("The preferences were not saved. {}", error.what());
    }
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    return values.Get(key).IsInteger() ? TruncateToInt(values.Get(key).AsNumber()) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return values.Get(key).GetKind() == Json::Kind::Real ? static_cast<float>(values.Get(key).AsNumber()) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return values.Get(key).IsString() ? values.Get(key).AsString() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool Preferences::HasKey(const std::string& key) { return values.Find(key) != nullptr; }
void Preferences::DeleteKey(const std::string& key) { changed |= !values.Take(key).IsNull(); }

void Preferences::DeleteAll() {
    values = Json::MakeObject();
    changed = true;
}

void Preferences::Open(const std::string& path) {
    filePath = path;
    values = Json::MakeObject();
    changed = false;
    try {
        if (const auto text = Files::Read(path)) values = Json::Parse(*text);
    } catch (const std::runtime_error& error) {
        Log::Warning("Ignoring the preferences in {}: {}", path, error.what());
    }
}

void Preferences::WriteChanges() {
    // A running write is not waited for: changed stays set, and a later call writes the newest
    // values.
    if (!writing.IsDone()) return;
    FinishWriting();
    if (std::exchange(changed, false))
        writing = Job([path = filePath, text = values.Dump(2) + "\n"] { Files::WriteSafely(path, text); });
}

void Preferences::Close() {
    // This wait clears the way for WriteChanges, which would otherwise return early; the second
    // wait is for the job it starts.
    FinishWriting();
    WriteChanges();
    FinishWriting();
}

}  // namespace Morvaine::inline Engine
