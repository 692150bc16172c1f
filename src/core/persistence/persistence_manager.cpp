#include "core/persistence/persistence_manager.hpp"

#include <algorithm>

#include "core/persistence/local_stream_module.hpp"
#include "core/persistence/typed_json.hpp"
#include "engine/engine.hpp"

namespace Morvaine {

namespace {

constexpr const char* GlobalPath = "Global";

LocalStreamModule persistenceModule;
const TypedJsonEncryptModule encryptModule;

int currentSlot = -1;
uint64_t slotGeneration = 0;
SaveData temporaryData;
std::optional<SaveData> globalData;
RESET_ON_SHUTDOWN(persistenceModule, currentSlot, temporaryData, globalData);
AT_STARTUP(Statics::OnShutdown([] { PersistenceManager::onBeforeSaveSlot.Clear(); }));

void ReportCorrupted(const std::string& key, const std::string& message) {
    Log::Error("The Path '{}' was corrupted and is being deleted \nMessage: {}", key, message);
}

/// Whether the key still holds this text: a good save may have taken its place while it was being read.
bool StillHolds(const std::string& key, const std::string& text) {
    try {
        return persistenceModule.LoadDataFromKey(key) == text;
    } catch (const FileError&) {
        return false;
    }
}

/// The player's file is never deleted for what this build cannot read: it is moved out of the way, where a later
/// version of the game, or a patient player, may still find what it holds.
void SetAside(const std::string& key, const std::string& text) {
    if (!StillHolds(key, text)) return;
    try {
        if (const std::optional<std::string> kept = persistenceModule.SetAsideDataFromKey(key))
            Log::Warning("The Path '{}' is kept as {}", key, *kept);
    } catch (const FileError& error) {
        Log::Error("The Path '{}' could not be moved aside and stays as it is \nMessage: {}", key, error.what());
    }
}

SaveData TryDecryptData(const std::string& key, const std::string& text) {
    if (text.empty()) return {};
    try {
        if (std::optional<SaveData> data = encryptModule.Decrypt(text)) return std::move(*data);
    } catch (const std::exception& error) {
        ReportCorrupted(key, error.what());
        SetAside(key, text);
        return {};
    }
    // The text null holds nothing to keep.
    if (StillHolds(key, text)) persistenceModule.ClearDataFromKey(key);
    return {};
}

/// The options, one record at a time: a record that cannot be read takes its defaults and costs the others nothing.
/// The file as it was is kept aside, and what was kept of it is written back at once, so that the next launch finds
/// it too. Whatever stands in the file's place and cannot be read at all is moved aside the same way.
SaveData LoadGlobalData() {
    std::string text;
    try {
        text = persistenceModule.LoadDataFromKey(GlobalPath);
    } catch (const FileError& error) {
        ReportCorrupted(GlobalPath, error.what());
        try {
            if (const std::optional<std::string> kept = persistenceModule.SetAsideDataFromKey(GlobalPath))
                Log::Warning("The Path '{}' is kept as {}", GlobalPath, *kept);
        } catch (const FileError& stuck) {
            Log::Error("The Path '{}' could not be moved aside \nMessage: {}", GlobalPath, stuck.what());
        }
        return {};
    }
    bool damaged = false;
    const auto onBadRecord = [&](const std::string& key, const std::exception& error) {
        ReportCorrupted(GlobalPath, fmt::format("\"{}\": {}", key, error.what()));
        damaged = true;
    };
    SaveData data;
    try {
        if (text.empty()) return {};
        std::optional<SaveData> decoded = encryptModule.Decrypt(text, onBadRecord);
        if (!decoded) return TryDecryptData(GlobalPath, text);
        data = std::move(*decoded);
    } catch (const std::exception& error) {
        ReportCorrupted(GlobalPath, error.what());
        SetAside(GlobalPath, text);
        return {};
    }
    if (damaged) {
        SetAside(GlobalPath, text);
        persistenceModule.WriteDataToKey(encryptModule.Encrypt(data), GlobalPath);
    }
    return data;
}

std::string TakeSnapshot(int slot) {
    currentSlot = slot;
    PersistenceManager::onBeforeSaveSlot();
    std::ranges::sort(temporaryData.entries, {}, &SaveData::Entry::first);
    return encryptModule.Encrypt(temporaryData);
}

void ReplaceSlotData(SaveData data) {
    temporaryData = std::move(data);
    ++slotGeneration;
}

}  // namespace

int PersistenceManager::CurrentSlot() { return currentSlot; }

uint64_t PersistenceManager::SlotGeneration() { return slotGeneration; }

std::string PersistenceManager::GetTypeKey(const std::string& roomName, const SceneObject& object) {
    return roomName + "/" + object.name;
}

void PersistenceManager::NewSlot() {
    currentSlot = -1;
    ReplaceSlotData({});
}

Async<bool> PersistenceManager::SaveSlotAsync(int slot) {
    co_return co_await persistenceModule.WriteDataToKeyAsync(TakeSnapshot(slot), GetSlotPath(slot));
}

bool PersistenceManager::SaveSlot(int slot) {
    return persistenceModule.WriteDataToKey(TakeSnapshot(slot), GetSlotPath(slot));
}

Async<> PersistenceManager::LoadSlotAsync(int slot) {
    currentSlot = slot;
    ReplaceSlotData(co_await TryLoadAsync(GetSlotPath(slot)));
}

void PersistenceManager::LoadSlot(int slot) {
    currentSlot = slot;
    ReplaceSlotData(TryLoad(GetSlotPath(slot)));
}

void PersistenceManager::ClearSlot(int slot) { persistenceModule.ClearDataFromKey(GetSlotPath(slot)); }

bool PersistenceManager::SaveAllGlobalFiles() {
    return persistenceModule.WriteDataToKey(encryptModule.Encrypt(GlobalData()), GlobalPath);
}

void PersistenceManager::ThrowNull(const std::string& key) {
    throw NullReferenceError(fmt::format("The saved value \"{}\" is null", key));
}

SaveData& PersistenceManager::SlotData() { return temporaryData; }

SaveData& PersistenceManager::GlobalData() {
    if (!globalData) globalData = LoadGlobalData();
    return *globalData;
}

void PersistenceManager::DropGlobalRecord(const std::string& key, const std::exception& error) {
    ReportCorrupted(GlobalPath, fmt::format("\"{}\": {}", key, error.what()));
    try {
        if (const std::optional<std::string> kept = persistenceModule.SetAsideDataFromKey(GlobalPath))
            Log::Warning("The Path '{}' is kept as {}", GlobalPath, *kept);
    } catch (const FileError& stuck) {
        Log::Error("The Path '{}' could not be moved aside \nMessage: {}", GlobalPath, stuck.what());
    }
    GlobalData().Remove(key);
    SaveAllGlobalFiles();
}

std::string PersistenceManager::GetSlotPath(int slot) { return fmt::format("SaveSlot{0}", slot); }

SaveData PersistenceManager::TryLoad(const std::string& key) {
    return TryDecryptData(key, persistenceModule.LoadDataFromKey(key));
}

Async<SaveData> PersistenceManager::TryLoadAsync(std::string key) {
    co_return TryDecryptData(key, co_await persistenceModule.LoadDataFromKeyAsync(key));
}

}  // namespace Morvaine
