// Feeds any bytes to the game as slot 0's save file, loads it as a game would, repairs the slot's record, saves it
// again and reads that back. A damaged save may be refused or repaired; it must never crash, hang or corrupt memory.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/persistence/persistence_manager.hpp"
#include "data/player_model/slot_data.hpp"
#include "fuzz_game.hpp"

using namespace Morvaine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Fuzz::FuzzGame game;
    std::filesystem::create_directories(game.DataFolder());
    // What the game kept aside from the inputs before.
    for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
        if (entry.path().string().find(".corrupt") != std::string::npos) std::filesystem::remove_all(entry.path());
    }
    std::ofstream(game.DataFolder() + "/SaveSlot0.morvaine", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));

    PersistenceManager::LoadSlot(0);
    try {
        const std::shared_ptr<GameSlotData> slot = GameSlotData::LoadCurrent();
        PersistenceManager::Save(slot);
        PersistenceManager::SaveSlot(1);
        PersistenceManager::LoadSlot(1);
        GameSlotData::LoadCurrent();
    } catch (const InvalidCastError&) {
        // The file held a value of another type under the record's key: the game reports that as it would any
        // other misuse, and starts afresh.
    }
    game.Frames(1);
    return 0;
}
