/*
 * Keeps one encoded file per key and runs the work on a key in the order of the calls. The async
 * calls queue a job that first waits for the key's previous one, while the synchronous calls go
 * through Settle, which waits for that chain to end and then lets the caller touch the file
 * itself. Both rely on lastJobs, which needs only the newest job of a key, since that one waits
 * for those before it.
 */
#include "core/persistence/local_stream_module.hpp"

#include <filesystem>

#include "core/persistence/save_encoding.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/host/application.hpp"

namespace Morvaine {

namespace {

std::string ReadText(const std::string& path) {
    return SaveEncoding::DecodeText(Files::Read(path, LocalStreamModule::LargestFile).value_or(""));
}

void WriteText(const std::string& path, const std::string& text) {
    Files::WriteSafely(path, SaveEncoding::EncodeText(text));
}

void WaitFor(const Job& job) {
    try {
        job.Join();
    } catch (const std::exception&) {
        // Whoever queued it hears of its failure.
    }
}

}  // namespace

std::string LocalStreamModule::GetPathFromKey(const std::string& key) {
    return Application::DataFolder() + "/" + key + ".morvaine";
}

Job LocalStreamModule::Queue(const std::string& key, FileWork work) {
    Job& last = lastJobs[key];
    // The capture copies the old job before the assignment replaces it, so each job holds its
    // predecessor. The exchange lets go of that predecessor once it is done; otherwise a key's
    // finished jobs would stay chained together.
    return last = Job([before = last, path = GetPathFromKey(key), work = std::move(work)]() mutable {
               WaitFor(std::exchange(before, {}));
               work(path);
           });
}

std::string LocalStreamModule::Settle(const std::string& key) {
    WaitFor(std::exchange(lastJobs[key], {}));
    return GetPathFromKey(key);
}

std::string LocalStreamModule::LoadDataFromKey(const std::string& key) { return ReadText(Settle(key)); }

// A full disk or a folder that cannot be written costs this write, not the game: the old file stays as it was.
bool LocalStreamModule::WriteDataToKey(std::string encryptedData, const std::string& key) {
    try {
        WriteText(Settle(key), encryptedData);
        return true;
    } catch (const FileError& error) {
        Log::Error("The Path '{}' could not be saved \nMessage: {}", key, error.what());
        return false;
    }
}

void LocalStreamModule::ClearDataFromKey(const std::string& key) { Files::Delete(Settle(key)); }

std::optional<std::string> LocalStreamModule::SetAsideDataFromKey(const std::string& key) {
    const std::optional<std::string> kept = Files::SetAside(Settle(key), ".corrupt");
    if (!kept) return std::nullopt;
    return std::filesystem::path(*kept).filename().string();
}

Async<std::string> LocalStreamModule::LoadDataFromKeyAsync(std::string key) {
    // Shared with the job, which fills it on a worker; it is read only after the job has finished.
    const auto text = std::make_shared<std::string>();
    co_await Queue(key, [text](const std::string& path) { *text = ReadText(path); }).Finished();
    co_return std::move(*text);
}

Async<bool> LocalStreamModule::WriteDataToKeyAsync(std::string encryptedData, std::string key) {
    co_await Queue(key, [text = std::move(encryptedData)](const std::string& path) {
        WriteText(path, text);
    }).Finished();
    co_return true;
}

}  // namespace Morvaine
