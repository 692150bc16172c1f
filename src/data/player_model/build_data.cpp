/*
 * Gives access to a build's separately typed slots through a SlotType, and looks up what refining
 * an item costs. Reading, writing and listing all go through one switch, which hands the chosen
 * field to a visitor with its own type intact. A new slot needs a case there and an entry in the
 * table that maps slots to equipment types.
 */
#include "data/player_model/build_data.hpp"

#include "core/persistence/saved_types.hpp"

namespace Morvaine {

REGISTER_SAVED(PlayerBuildData, "Morvaine.Player.References.PlayerBuildData, Morvaine.Player.References");

namespace {

// Build is deduced as const or not, so the same switch serves Get and Set. The visitor must return
// the same type for all slots.
template <class Build, class Visitor>
auto VisitSlot(Build& build, SlotType slot, Visitor visit) {
    switch (slot) {
        case SlotType::Weapon: return visit(build.Weapon);
        case SlotType::SubWeapon: return visit(build.SubWeapon);
        case SlotType::Arrow: return visit(build.Arrow);
        case SlotType::Armor: return visit(build.Armor);
        case SlotType::Shield: return visit(build.Shield);
        case SlotType::PrimaryAcessory: return visit(build.PrimaryAcessory);
        case SlotType::SecondaryAcessory: return visit(build.SecondaryAcessory);
        case SlotType::PrimaryPotion: return visit(build.PrimaryPotion);
        case SlotType::SecondaryPotion: return visit(build.SecondaryPotion);
    }
    // Reached only by a value that is not one of the enumerators.
    ThrowUnhandled(slot);
}

}  // namespace

Ref<EquipmentItemData> PlayerBuildData::Get(SlotType slot) const {
    // Converts to the common base, which gives the branches of the switch one return type.
    return VisitSlot(*this, slot, [](const auto& held) { return Ref<EquipmentItemData>(held); });
}

void PlayerBuildData::Set(SlotType slot, EquipmentItemData* item) {
    // T is the slot's own item class. The cast yields null for a mismatch, so a shield put into
    // the Armor slot leaves it empty; a null item empties it too.
    VisitSlot(*this, slot, [item]<class T>(Ref<T>& held) { held = dynamic_cast<T*>(item); });
}

std::vector<Ref<EquipmentItemData>> PlayerBuildData::Equipped() const {
    std::vector<Ref<EquipmentItemData>> items;
    for (const EnumEntry& slot : EnumEntries<SlotType>()) {
        if (const auto item = Get(static_cast<SlotType>(slot.value))) items.push_back(item);
    }
    return items;
}

EquipmentType ItemExtensions::ConvertSlotToEquipment(SlotType slotType) {
    using enum EquipmentType;
    // Indexed by the slot's position, so it must follow the order of SlotType: SecondaryAcessory
    // is 6 and gives Acessory.
    return std::array{Weapon, SubWeapon, Arrow, Armor, Shield, Acessory, Acessory, Potion, Potion}[IndexOf(slotType)];
}

const IRefinable& ItemExtensions::AsRefinable(const ItemData* item) {
    // A cast across to an unrelated interface, which only works at run time. Null stays null and
    // ends in the throw below.
    const auto* refinable = dynamic_cast<const IRefinable*>(item);
    if (!refinable) throw InvalidCastError(item ? ShortTypeName(typeid(*item)) : "null");
    return *refinable;
}

const std::vector<CraftIngredient>& ItemExtensions::GetRefineIngredients(const ItemData* item, int rank) {
    // Ranks count from 1 and entries from 0: going from rank 2 to 3 reads entry 1. A rank without
    // an entry throws std::out_of_range.
    return AsRefinable(item).RefinementRecipe()[rank - 1]->ingredients;
}

}  // namespace Morvaine
