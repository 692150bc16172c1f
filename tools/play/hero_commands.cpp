#include <fmt/core.h>

#include "data/items/equipment.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/content/catalogue.hpp"
#include "playthrough.hpp"

namespace Morvaine::Play {

namespace {

/// The slot that the equipment screen would give an item of this kind; none for a relic or the like.
std::optional<SlotType> SlotOf(const ItemData& item) {
    if (dynamic_cast<const WeaponItemData*>(&item)) return SlotType::Weapon;
    if (dynamic_cast<const ShieldItemData*>(&item)) return SlotType::Shield;
    if (dynamic_cast<const ArrowItemData*>(&item)) return SlotType::Arrow;
    if (dynamic_cast<const SubWeaponItemData*>(&item)) return SlotType::SubWeapon;
    if (dynamic_cast<const ArmorItemData*>(&item)) return SlotType::Armor;
    if (dynamic_cast<const AccessoryItemData*>(&item)) return SlotType::PrimaryAcessory;
    if (dynamic_cast<const PotionItemData*>(&item)) return SlotType::PrimaryPotion;
    return std::nullopt;
}

/// Hands the hero an item, and wears it as the equipment screen would: `equip items/weapons/yew_bow`.
void Equip(Playthrough&, const Words& words) {
    if (!PlayerReference::Inventory) throw Failure("there is no hero to hand anything to");
    const Ref<ItemData> item = Catalogue::Load<ItemData>(words.Text(0));
    auto& inventory = *PlayerReference::Inventory;
    inventory.AddItem(item, 10);
    if (const auto slot = SlotOf(*item)) {
        inventory.SetEquippedItem(dynamic_cast<EquipmentItemData*>(item.Get()), *slot);
        PlayerReference::InvokeUpdateArsenal();
    }
}

}  // namespace

AT_STARTUP(AddCommand("equip ITEM", Equip));

}  // namespace Morvaine::Play
