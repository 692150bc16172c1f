#pragma once

#include "data/items/equipment.hpp"

namespace Morvaine {

enum class SlotType {
    Weapon,
    SubWeapon,
    Arrow,
    Armor,
    Shield,
    PrimaryAcessory,
    SecondaryAcessory,
    PrimaryPotion,
    SecondaryPotion
};

/// One set of equipment.
struct PlayerBuildData {
    Ref<WeaponItemData> Weapon;
    Ref<SubWeaponItemData> SubWeapon;
    Ref<ArrowItemData> Arrow;
    Ref<ArmorItemData> Armor;
    Ref<ShieldItemData> Shield;
    Ref<AccessoryItemData> PrimaryAcessory, SecondaryAcessory;
    Ref<PotionItemData> PrimaryPotion, SecondaryPotion;

    Ref<EquipmentItemData> Get(SlotType slot) const;
    /// An item of another kind empties the slot.
    void Set(SlotType slot, EquipmentItemData* item);
    /// In the order of the slots, without the empty ones.
    std::vector<Ref<EquipmentItemData>> Equipped() const;

    FIELDS(PlayerBuildData, void, Weapon, SubWeapon, Arrow, Armor, Shield, PrimaryAcessory, SecondaryAcessory,
           PrimaryPotion, SecondaryPotion)
};

/// What a new game begins with: the first build, its consumables at their limits, and whatever else is listed.
struct DefaultInventory : PlayerBuildData {
    int Gold = 0;
    std::vector<Ref<ItemData>> Items;

    FIELDS(DefaultInventory, PlayerBuildData, Gold, Items)
};

namespace ItemExtensions {

/// What the slot takes.
EquipmentType ConvertSlotToEquipment(SlotType slotType);
/// Throws InvalidCastError with the name of any other class.
const IRefinable& AsRefinable(const ItemData* item);
/// What it costs to raise a refinable item from this rank to the next.
const std::vector<CraftIngredient>& GetRefineIngredients(const ItemData* item, int rank);

}  // namespace ItemExtensions

}  // namespace Morvaine
