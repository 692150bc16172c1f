// What is owned. The builds are in inventory_builds.cpp, ranks and damage in inventory_totals.cpp.

#include "data/player_model/inventory_controller.hpp"

#include <algorithm>

#include "data/player_model/player_reference.hpp"
#include "data/settings/general_settings.hpp"
#include "engine/base/log.hpp"

namespace Morvaine {

// Keeps what the player owns in the shared record that SetInventory takes over; until then nearly
// every call throws through Inventory(). AddItem sends counted items to one of two dictionaries of
// quantities and the others to lists that hold an item once. Limits are worked out on demand from
// the relics held and the knife bonus, which lives in this object and not in the record. The
// record is changed first and PlayerReference told afterwards, so listeners read the new state.
REGISTER(InventoryController);

using namespace ItemDataExtension;

namespace {

[[noreturn]] void ThrowNotKept(const ItemData* item) {
    throw NotImplementedError(item ? ShortTypeName(typeid(*item)) : "null");
}

/// Visits the dictionary that counts items of this kind.
template <class Visitor>
auto VisitStore(PlayerInventoryData& record, const ItemData* item, Visitor visit) {
    // A null item fails both casts and ends in the throw. The visitor is compiled for both
    // dictionaries and must return the same type for each.
    if (dynamic_cast<const ConsumableItemData*>(item)) return visit(record.ConsumableItems);
    if (dynamic_cast<const CraftItemData*>(item)) return visit(record.CraftItems);
    ThrowNotKept(item);
}

template <class T>
bool AddOnce(std::vector<Ref<T>>& items, T* item) {
    if (ContainsItem(items, item)) return false;
    items.push_back(item);
    return true;
}

void Complete(AchievementData* achievement) {
    if (achievement) achievement->Complete();
}

}  // namespace

void InventoryController::SetInventory(std::shared_ptr<PlayerInventoryData> record) {
    inventory = std::move(record);
    // Comes first because the next line already reads the current build. A shield without a weapon
    // stays, as WeaponWithShield is true for no weapon.
    Inventory().Repair();
    if (!WeaponWithShield()) CurrentBuild().Shield = nullptr;
}

PlayerInventoryData& InventoryController::Inventory() const {
    if (!inventory) throw NullReferenceError("The inventory has no record");
    return *inventory;
}

bool InventoryController::AddItem(ItemData* itemData, int quantity) {
    if (!itemData) {
        Log::Error("Null item");
        return false;
    }
    auto& ranks = Inventory().RefinableItemsRank;
    // UpgradeRank needs this entry. A rank already there is kept, so picking the item up again
    // does not undo its refinement.
    if (IsRefinable(itemData) && !ContainsKeyItem(ranks, itemData)) ranks[itemData] = 1;

    const bool added = IsCounted(itemData) ? AddQuantifiableItem(*itemData, quantity) : AddSingleItem(*itemData);
    if (!added) return false;
    // Done before the two announcements, so that their listeners see the build as this check
    // leaves it.
    if (auto* equipment = dynamic_cast<EquipmentItemData*>(itemData)) CheckNewItemForEquip(*equipment);
    PlayerReference::InvokeCollectItem(itemData);
    PlayerReference::InvokeUpdateArsenal();
    return true;
}

// False only when the limit was reached beforehand; a partial fit counts as added. With a limit of
// 10 and 8 held, adding 5 gives 13, is cut to 10 and returns true. The sum is made in 64 bits so
// that a huge quantity cannot overflow before the clamp.
bool InventoryController::AddQuantifiableItem(ItemData& item, int quantity) {
    const int limit = GetItemLimit(&item);
    return VisitStore(Inventory(), &item, [&]<class T>(OrderedMap<Ref<T>, int>& store) {
        auto* held = FindEntry(store, &item);
        if (held && held->second >= limit) return false;
        int& count = held ? held->second : store[static_cast<T*>(&item)];
        count = static_cast<int>(Clamp<int64_t>(int64_t{count} + quantity, 0, limit));
        return true;
    });
}

bool InventoryController::AddSingleItem(ItemData& item) {
    PlayerInventoryData& record = Inventory();
    bool added = false;
    if (auto* relic = dynamic_cast<RelicItemData*>(&item)) {
        added = AddOnce(record.RelicItems, relic);
        // Does not depend on added: meeting the relic again completes the achievement even when it
        // is owned already. The ring below works the same way.
        if (SameItem(relic, fastTravelRelic)) Complete(collectFastTravelAchievement);
    } else if (auto* gear = dynamic_cast<CombatItemData*>(&item)) {
        added = AddOnce(record.CombatItems, gear);
        if (SameItem(gear, titanRing)) Complete(collectTitanRingAchievement);
    } else if (auto* note = dynamic_cast<NoteItemData*>(&item)) {
        added = AddOnce(record.NoteItems, note);
        // Counted after the insertion, so the last note completes it; duplicates never enter the
        // list and do not count.
        if (std::ssize(record.NoteItems) >= GameSettings::General().notesCount) Complete(collectAllNotesAchievement);
    } else {
        ThrowNotKept(&item);
    }
    return added;
}

void InventoryController::RemoveItem(const ItemData* item, int amount) {
    if (IsCounted(item)) {
        const bool usedUp = VisitStore(Inventory(), item, [&](auto& store) {
            int& count = GetEntry(store, item).second;
            // Taking all or more drops the entry instead of leaving a zero. With 3 held, removing
            // 2 leaves 1, while removing 3 or 5 deletes the key and reports the item as used up.
            if (count <= amount) return store.Remove(GetKey(store, item));
            count -= amount;
            return false;
        });
        const auto* consumable = dynamic_cast<const ConsumableItemData*>(item);
        if (usedUp && consumable) CheckConsumableEquippedItems(consumable->EquipmentType());
    }
    PlayerReference::InvokeUpdateArsenal();
}

int InventoryController::GetQuantityOfItem(const ItemData* item) const {
    return VisitStore(Inventory(), item, [&](const auto& store) {
        const auto* held = FindEntry(store, item);
        return held ? held->second : 0;
    });
}

// The x of a limit is the normal one and y the one with the matching relic; the knife bonus goes
// on top of either. With limits of 10 and 20 and a bonus of 5, knives stop at 15, or at 25 with
// the relic.
int InventoryController::GetItemLimit(const ItemData* item) const {
    const auto* counted = dynamic_cast<const IQuantifiable*>(item);
    if (!counted) ThrowNotKept(item);
    const Vector2Int limit = counted->Limit();
    if (const auto* subWeapon = dynamic_cast<const SubWeaponItemData*>(item)) {
        const int bonus = subWeapon->subWeaponCategory == SubWeaponCategory::Knife ? bonusKnifes : 0;
        return (HasRelic(relicForSubWeaponsLimit) ? limit.y : limit.x) + bonus;
    }
    return dynamic_cast<const PotionItemData*>(item) && HasRelic(relicForPotionsLimit) ? limit.y : limit.x;
}

int InventoryController::GetAvailableStockSpace(const ItemData* item) const {
    // Goes below zero when more is held than the limit now allows, which RemoveBonusKnifes relies
    // on.
    return IsCounted(item) ? GetItemLimit(item) - GetQuantityOfItem(item) : 1;
}

bool InventoryController::HasIngredients(const std::vector<CraftIngredient>& ingredients) const {
    // An empty list is satisfied.
    return std::ranges::all_of(ingredients, [this](const CraftIngredient& ingredient) {
        return GetQuantityOfItem(ingredient.craftItem) >= ingredient.quantity;
    });
}

std::vector<Ref<ItemData>> InventoryController::GetAllSingleItem() const {
    const PlayerInventoryData& record = Inventory();
    std::vector<Ref<ItemData>> items(record.CombatItems.begin(), record.CombatItems.end());
    items.insert(items.end(), record.NoteItems.begin(), record.NoteItems.end());
    items.insert(items.end(), record.RelicItems.begin(), record.RelicItems.end());
    return items;
}

bool InventoryController::HasRelic(const ItemData* relic) const { return ContainsItem(Inventory().RelicItems, relic); }

void InventoryController::AddGold(int gold) {
    // Added as doubles, which hold every int exactly, so the sum is cut at the limits of an int
    // instead of overflowing.
    Inventory().Gold = TruncateToInt(static_cast<double>(Gold()) + gold);
    if (highGoldIntAchievement) {
        highGoldIntAchievement->AddAmount(gold);
        highGoldIntAchievement->CheckAmount(Gold());
    }
    PlayerReference::InvokeAddGold(gold);
    PlayerReference::InvokeUpdateGold(Gold());
}

bool InventoryController::RemoveGold(int gold) {
    if (Gold() < gold) return false;
    Inventory().Gold -= gold;
    PlayerReference::InvokeUpdateGold(Gold());
    return true;
}

void InventoryController::AddBonusKnifes(int value) {
    if (bonusKnifes <= 0) bonusKnifes += value;
}

void InventoryController::RemoveBonusKnifes(int value) {
    if (bonusKnifes == 0) return;
    // The bonus has to shrink before the space is measured. With a limit of 10, a bonus of 5 and
    // 14 knives, ending the bonus gives a space of -4, so 4 knives go. Without a surplus
    // RemoveItem is not called, as it would throw when no knife is held.
    bonusKnifes = std::max(bonusKnifes - value, 0);
    const int excess = knife ? -GetAvailableStockSpace(knife) : 0;
    if (excess > 0) RemoveItem(knife, excess);
}

}  // namespace Morvaine
