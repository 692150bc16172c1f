#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/persistence/local_stream_module.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "data/player_model/inventory_controller.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/player_model/slot_data.hpp"
#include "engine/base/files.hpp"
#include "engine/base/time.hpp"
#include "engine/content/json.hpp"
#include "engine/host/application.hpp"
#include "playthrough.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Play {

namespace {

/// room ADDRESS: the hero is in that room, it has finished loading and play goes on. An address may have blanks.
Verdict RoomIs(const Words& words) {
    const std::string& current = Level::LevelManager::CurrentRoomInfo.Address;
    const bool settled = !Level::LevelManager::IsLoading() && Time::Scale() > 0;
    return {current == fmt::format("{}", fmt::join(words.list, " ")) && settled,
            fmt::format("the room is \"{}\"{}", current, settled ? "" : ", still loading")};
}

/// loading: a change of room is under way.
Verdict Loading(const Words&) {
    const bool loading = Level::LevelManager::IsLoading();
    return {loading, loading ? "a room is loading" : "no room is loading"};
}

/// saves: what the data folder holds reads back whole. Slot 0, where there is one, is a journey with a room; the
/// options are there and were not thrown away as damaged; the preferences are whole JSON.
Verdict SavesRead(const Words&) {
    const std::string slotPath = LocalStreamModule::GetPathFromKey("SaveSlot0");
    if (Files::Exists(slotPath)) {
        const auto slot = PersistenceManager::LoadDataFromSlot<std::shared_ptr<GameSlotData>>(0, nullptr);
        if (!Files::Exists(slotPath)) return {false, "slot 0 was damaged, and has been moved aside"};
        if (!slot || slot->roomAddress.empty()) return {false, "slot 0 holds no journey"};
    }
    if (!Files::Exists(LocalStreamModule::GetPathFromKey("Global"))) return {false, "the options file is missing"};
    const auto preferences = Files::Read(Application::DataFolder() + "/preferences.json");
    try {
        if (preferences) Json::Parse(*preferences);
    } catch (const std::exception& error) {
        return {false, fmt::format("the preferences are damaged: {}", error.what())};
    }
    return {true, "every file reads back"};
}

/// gold COMPARISON AMOUNT: the hero's purse, as in "gold > 0" or "gold == 12".
Verdict GoldIs(const Words& words) {
    if (!PlayerReference::Inventory) return {false, "there is no hero"};
    const int gold = PlayerReference::Inventory->Gold();
    const int amount = RoundToInt(words.Number(1));
    const std::string& comparison = words.Text(0);
    const bool holds = comparison == "=="   ? gold == amount
                       : comparison == "!=" ? gold != amount
                       : comparison == ">"  ? gold > amount
                       : comparison == ">=" ? gold >= amount
                       : comparison == "<"  ? gold < amount
                       : comparison == "<=" ? gold <= amount
                                            : false;
    return {holds, fmt::format("the hero has {} gold", gold)};
}

}  // namespace

AT_STARTUP(AddCondition("gold COMPARISON AMOUNT", GoldIs));
AT_STARTUP(AddCondition("saves", SavesRead));
AT_STARTUP(AddCondition("room ADDRESS...", RoomIs));
AT_STARTUP(AddCondition("loading", Loading));

}  // namespace Morvaine::Play
