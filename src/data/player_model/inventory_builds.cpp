/*
 * Manages the two builds of the inventory: which one is in use, what goes into their slots, and
 * what must leave them. Equipping by hand changes the current build, while a newly gained item may
 * fill free slots in both. Both paths end in Wear, which keeps the shield in line with the weapon.
 * Switching and equipping by hand then announce the new arsenal.
 */
#include "core/utils/collection_utils.hpp"
#include "data/player_model/player_reference.hpp"

namespace Morvaine {

namespace {

// Goes from a type back to its slots: two for an accessory or a potion, one for the rest.
std::vector<SlotType> SlotsFor(EquipmentType type) {
    auto slots = EnumUtils::CastEnum<SlotType>();
    std::erase_if(slots, [type](SlotType slot) { return ItemExtensions::ConvertSlotToEquipment(slot) != type; });
    return slots;
}

void Wear(PlayerBuildData& build, SlotType slot, EquipmentItemData* item) {
    build.Set(slot, item);
    // Tested after Set, so it judges the new weapon. Emptying the weapon slot keeps the shield, as
    // no weapon counts as a class with a shield.
    if (slot == SlotType::Weapon && !InventoryController::IsClassWithShield(build.Weapon)) build.Shield = nullptr;
}

/// False when the build has it already, or has no room for it.
bool WearIfFree(PlayerBuildData& build, EquipmentItemData& item) {
    const EquipmentType type = item.EquipmentType();
    if (type == EquipmentType::Shield && !InventoryController::IsClassWithShield(build.Weapon)) return false;
    // Looks in all slots, so a potion already in the primary slot doesn't fill the secondary one
    // as well.
    if (ItemDataExtension::ContainsItem(build.Equipped(), &item)) return false;
    for (SlotType slot : SlotsFor(type)) {
        if (build.Get(slot)) continue;
        Wear(build, slot, &item);
        return true;
    }
    return false;
}

}  // namespace

PlayerBuildData& InventoryController::CurrentBuild() const {
    return UsingPrimaryBuild() ? *Inventory().PrimaryBuild : *Inventory().SecondaryBuild;
}

void InventoryController::SwitchBuild() {
    // Flipped before the announcement, so that CurrentBuild() already gives the new build.
    Inventory().UsingPrimaryBuild = !UsingPrimaryBuild();
    PlayerReference::InvokeUpdateArsenal();
}

bool InventoryController::IsClassWithShield(const WeaponItemData* weapon) {
    using enum WeaponClass;
    return !weapon || weapon->weaponClass == LightMelee || weapon->weaponClass == HeavyMelee ||
           weapon->weaponClass == Scourge;
}

std::vector<Ref<EquipmentItemData>> InventoryController::GetEquipmentItems(EquipmentType equipmentType) const {
    std::vector<Ref<EquipmentItemData>> items;
    for (const auto& [item, count] : Inventory().ConsumableItems) items.push_back(item);
    for (const auto& item : Inventory().CombatItems) items.push_back(item);
    // Both lists were merged without regard to type; this keeps the wanted ones in order, counted
    // items first.
    std::erase_if(items, [&](const auto& item) { return item->EquipmentType() != equipmentType; });
    return items;
}

void InventoryController::SetEquippedItem(EquipmentItemData* equipment, SlotType slotType) {
    PlayerBuildData& build = CurrentBuild();
    for (SlotType twin : SlotsFor(ItemExtensions::ConvertSlotToEquipment(slotType))) {
        // Swaps rather than duplicates. With ring A in the primary slot and B in the secondary,
        // equipping A as secondary first moves B to primary, then Wear puts A in its place. It
        // must run before Wear, which overwrites the old item.
        if (equipment && SameItem(equipment, build.Get(twin))) build.Set(twin, build.Get(slotType));
    }
    Wear(build, slotType, equipment);
    PlayerReference::InvokeUpdateArsenal();
}

void InventoryController::CheckNewItemForEquip(EquipmentItemData& item) {
    PlayerBuildData& other = UsingPrimaryBuild() ? *Inventory().SecondaryBuild : *Inventory().PrimaryBuild;
    // A weapon goes into one build only; anything else into both.
    const bool worn = WearIfFree(CurrentBuild(), item);
    // A weapon tries the other build only if the current one did not take it. Other items try
    // both, and WearIfFree checks the shield rule against each build's own weapon.
    if (!worn || item.EquipmentType() != EquipmentType::Weapon) WearIfFree(other, item);
}

void InventoryController::CheckConsumableEquippedItems(EquipmentType type) {
    const PlayerInventoryData& record = Inventory();
    for (const auto& build : {record.PrimaryBuild, record.SecondaryBuild}) {
        for (SlotType slot : SlotsFor(type)) {
            // An item that is no longer a key in the inventory leaves both builds. An empty slot
            // is simply set to null again. Meant for consumable types, because combat items are
            // kept in another list and would not be found here.
            if (!ItemDataExtension::ContainsKeyItem(record.ConsumableItems, build->Get(slot)))
                build->Set(slot, nullptr);
        }
    }
}

}  // namespace Morvaine
