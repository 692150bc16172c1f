/*
 * Keeps the list of slots the player has entered and answers questions about it. SetMapSettings
 * comes first: it stores the settings and the save's list, subscribes to index changes and cleans
 * the list; from then on each change of slot may add an entry. The exploration figures compare
 * only the sizes of lists, so they rely on each room being listed once.
 */
#include "world/map/map_manager.hpp"

#include <algorithm>
#include <set>

#include "engine/base/statics.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine::Level::MapManager {
namespace {

size_t slotsCount = 0;

RESET_ON_SHUTDOWN(OnSlotDiscovered, Settings, DiscoveredSlots, slotsCount);

std::vector<Vector2> OccupiedSlots() {
    std::vector<Vector2> occupied;
    for (const MapSlot& slot : Settings->mapData->AllChunk()) {
        if (!slot.IsEmpty()) occupied.push_back(slot.SlotIndex.ToVector());
    }
    return occupied;
}

// The check keeps the list free of duplicates. The event comes after the entry is added, so
// listeners already find the slot discovered.
void DiscoverSlot() {
    const SlotIndex slot = LevelManager::CurrentIndex();
    if (HasBeenDiscovered(slot)) return;
    DiscoveredSlots->push_back(slot.ToVector());
    OnSlotDiscovered.Invoke();
}

}  // namespace

void SetMapSettings(MapSettings& settings, std::shared_ptr<std::vector<Vector2>> discoveredSlotsSave) {
    Settings = &settings;
    DiscoveredSlots = std::move(discoveredSlotsSave);
    LevelPositionController::OnIndexChange.Subscribe(&DiscoverSlot);
    // Each slot once, and only those that this world has: in time that grows with the list, however long a file
    // made it.
    const std::vector<Vector2> occupied = OccupiedSlots();
    const auto key = [](SlotIndex slot) { return std::pair{slot.x, slot.y}; };
    std::set<std::pair<int, int>> unseen;
    for (const Vector2 slot : occupied) unseen.insert(key(SlotIndex::Truncate(slot)));
    // Each match takes its slot out of the set, so a repeated entry fails just as an unknown one
    // does. With rooms (1, 1) and (2, 1), a list of (1, 1), (1, 1), (9, 9) keeps only the first.
    std::erase_if(*DiscoveredSlots, [&](Vector2 saved) { return unseen.erase(key(SlotIndex::Truncate(saved))) == 0; });
    slotsCount = occupied.size();
}

// Stops the recording only; the settings and the list stay readable.
void Dispose() { LevelPositionController::OnIndexChange.Unsubscribe(&DiscoverSlot); }

bool HasBeenDiscovered(SlotIndex slot) { return std::ranges::count(*DiscoveredSlots, slot.ToVector()) > 0; }

// 3 of 12 rooms give 25.
float GetExplorationRate() {
    return slotsCount == 0 ? 0 : static_cast<float>(DiscoveredSlots->size()) / static_cast<float>(slotsCount) * 100;
}

bool MapIsCompletelyExplored() { return DiscoveredSlots->size() == slotsCount; }

// Points to a new list instead of filling the old one, and does not raise OnSlotDiscovered.
void ExploreAll() { DiscoveredSlots = std::make_shared<std::vector<Vector2>>(OccupiedSlots()); }

// Keeps the order of RoomsWithSavePoint.
std::vector<SlotIndex> GetDiscoveredSaveSlots() {
    std::vector<SlotIndex> slots;
    std::ranges::copy_if(LevelManager::RoomsWithSavePoint, std::back_inserter(slots), HasBeenDiscovered);
    return slots;
}

}  // namespace Morvaine::Level::MapManager
