/*
 * Rolls the coins of a chance-based drop, narrows a drop to chosen kinds of loot and registers the
 * drop types. The item and object getters throw, so callers have to roll those lists first.
 */
#include "data/items/drops.hpp"

#include "core/persistence/saved_types.hpp"
#include "core/utils/vector_utils.hpp"
#include "engine/base/errors.hpp"

namespace Morvaine {

REGISTER(ChestData);
// The string is a .NET-style type and assembly name, independent of the C++ name. Changing it
// would break the match with saves that hold it.
REGISTER_SAVED(ItemDropValue, "Morvaine.Data.ItemDropValue, Morvaine.Data");

// The full copy comes first and the flags then empty lists, so the coin ranges survive even when
// both flags are false.
DropChanceData::DropChanceData(const DropChanceData& copy, bool dropItems, bool dropObjects) : DropChanceData(copy) {
    if (!dropItems) droppedItems.clear();
    if (!dropObjects) droppedObjects.clear();
}

// Draws again on a call, so a caller that needs the same amount twice has to keep the first
// result.
int DropChanceData::BronzeCoins() const { return VectorExtensions::RandomRange(bronzeCoinsRange); }
int DropChanceData::SilverCoins() const { return VectorExtensions::RandomRange(silverCoinsRange); }
int DropChanceData::GoldCoins() const { return VectorExtensions::RandomRange(goldCoinsRange); }

// Throws rather than returning the stored entries, which are input for a roll and not its outcome.
const std::vector<ItemDropValue>& DropChanceData::DroppedItems() const {
    throw NotImplementedError("The items of a random drop must be rolled");
}

const std::vector<Ref<SceneObject>>& DropChanceData::DroppedObjects() const {
    throw NotImplementedError("The objects of a random drop must be rolled");
}

}  // namespace Morvaine
