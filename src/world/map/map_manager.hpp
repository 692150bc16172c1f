#pragma once

#include "engine/base/event.hpp"
#include "world/map/map_settings.hpp"

/// Remembers which slots the player has been in.
namespace Morvaine::Level::MapManager {

inline Event<> OnSlotDiscovered;
inline Ref<MapSettings> Settings;
/// The save's own list, so a discovery is written with the next save.
inline std::shared_ptr<std::vector<Vector2>> DiscoveredSlots;

/// Starts following the player, and drops the entries of an old save that name no room.
void SetMapSettings(MapSettings& settings, std::shared_ptr<std::vector<Vector2>> discoveredSlotsSave);
void Dispose();

bool HasBeenDiscovered(SlotIndex slot);
/// Percent; 0 for a map without rooms.
float GetExplorationRate();
bool MapIsCompletelyExplored();
/// Reveals everything for this visit: the save's list is left as it is, and gains nothing more.
void ExploreAll();
std::vector<SlotIndex> GetDiscoveredSaveSlots();

}  // namespace Morvaine::Level::MapManager
