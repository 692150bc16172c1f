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
        Log::Error("The Path '{}' was corrupted and is being deleted \nMessage: {}", key, error.what());
        SetAside(key, text);
        return {};
    }
    // The text null holds nothing to keep.
    if (StillHolds(key, text)) persistenceModule.ClearDataFromKey(key);
    return {};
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

void PersistenceManager::SaveSlot(int slot) { persistenceModule.WriteDataToKey(TakeSnapshot(slot), GetSlotPath(slot)); }

Async<> PersistenceManager::LoadSlotAsync(int slot) {
    currentSlot = slot;
    ReplaceSlotData(co_await TryLoadAsync(GetSlotPath(slot)));
}

void PersistenceManager::LoadSlot(int slot) {
    currentSlot = slot;
    ReplaceSlotData(TryLoad(GetSlotPath(slot)));
}

void PersistenceManager::ClearSlot(int slot) { persistenceModule.ClearDataFromKey(GetSlotPath(slot)); }

void PersistenceManager::SaveAllGlobalFiles() {
    persistenceModule.WriteDataToKey(encryptModule.Encrypt(GlobalData()), GlobalPath);
}

void PersistenceManager::ThrowNull(const std::string& key) {
    throw NullReferenceError(fmt::format("The saved value \"{}\" is null", key));
}

SaveData& PersistenceManager::SlotData() { return temporaryData; }

SaveData& PersistenceManager::GlobalData() {
    if (!globalData) globalData = TryLoad(GlobalPath);
    return *globalData;
}

std::string PersistenceManager::GetSlotPath(int slot) { return fmt::format("SaveSlot{0}", slot); }

SaveData PersistenceManager::TryLoad(const std::string& key) {
    return TryDecryptData(key, persistenceModule.LoadDataFromKey(key));
}

Async<SaveData> PersistenceManager::TryLoadAsync(std::string key) {
    co_return TryDecryptData(key, co_await persistenceModule.LoadDataFromKeyAsync(key));
}

}  // namespace Morvaine
