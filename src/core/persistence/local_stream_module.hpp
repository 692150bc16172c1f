#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/workers.hpp"

namespace Morvaine {

/// Keeps texts by key. The operations on one key take effect in the order of the calls. Failures are FileError.
class IPersistenceStreamModule {
public:
    virtual ~IPersistenceStreamModule() = default;

    /// Empty when nothing is stored.
    virtual std::string LoadDataFromKey(const std::string& key) = 0;
    virtual bool WriteDataToKey(std::string encryptedData, const std::string& key) = 0;
    virtual void ClearDataFromKey(const std::string& key) = 0;
    /// Moves what is stored under the key out of its way, replacing nothing, and gives the name that it is kept
    /// under; nothing when nothing is stored.
    virtual std::optional<std::string> SetAsideDataFromKey(const std::string& key) = 0;
    virtual Async<std::string> LoadDataFromKeyAsync(std::string key) = 0;
    virtual Async<bool> WriteDataToKeyAsync(std::string encryptedData, std::string key) = 0;
};

/// One file a key in the data folder. A write replaces the file only once the new one is on disk.
class LocalStreamModule final : public IPersistenceStreamModule {
public:
    /// Bytes. A whole world's journey takes well under a megabyte; a file far past this is no save, and reading it
    /// would hold the game for as long as it takes.
    static constexpr size_t LargestFile = 16 << 20;

    static std::string GetPathFromKey(const std::string& key);

    std::string LoadDataFromKey(const std::string& key) override;
    bool WriteDataToKey(std::string encryptedData, const std::string& key) override;
    void ClearDataFromKey(const std::string& key) override;
    /// Beside it, as "SaveSlot1.morvaine.corrupt", then ".corrupt.2" and so on.
    std::optional<std::string> SetAsideDataFromKey(const std::string& key) override;
    Async<std::string> LoadDataFromKeyAsync(std::string key) override;
    Async<bool> WriteDataToKeyAsync(std::string encryptedData, std::string key) override;

private:
    using FileWork = std::function<void(const std::string& path)>;

    /// Runs on a worker, after all that was queued for the key before.
    Job Queue(const std::string& key, FileWork work);
    /// The key's path, once nothing is queued for it any more.
    std::string Settle(const std::string& key);

    std::map<std::string, Job> lastJobs;
};

}  // namespace Morvaine
