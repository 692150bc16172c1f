/*
 * Works out ranks, attribute bonuses, armor and damage afresh from the record and the current
 * build at each call. GetRank finds the rank, GetUpgrade turns it into an amount from the
 * settings, and that is added to the item's own value. Weapon damage grows in layers: the rank in
 * GetBasicWeaponDamage, the attributes in GetWeaponDamage, the arrow in GetPhysicalDamage. The
 * attributes come through PlayerReference::Attributes, which must be set before weapon damage is
 * asked for. Only UpgradeRank changes the record.
 */
#include "data/player_model/player_reference.hpp"
#include "data/settings/item_settings.hpp"

namespace Morvaine {

namespace {

// The table holds the whole gain at each rank, not the step, and starts at rank 2. With {3, 7,
// 12}, rank 1 adds 0, rank 2 adds 3 and rank 3 adds 7. A rank beyond the table throws
// std::out_of_range.
int GetUpgrade(const std::vector<int>& upgrades, int rank) {
    return rank <= 1 ? 0 : upgrades.at(static_cast<size_t>(rank - 2));
}

const std::vector<int>& DamageUpgrades(const PlayerDamageData& damage) {
    switch (damage.scaleAttribute) {
        case BaseAttribute::Strength: return GameSettings::Item().strengthDamageUpgrades;
        case BaseAttribute::Dexterity: return GameSettings::Item().dexterityDamageUpgrades;
        case BaseAttribute::Wisdom: return GameSettings::Item().wisdomDamageUpgrades;
        default: ThrowUnhandled(damage.scaleAttribute);
    }
}

/// A range and what adds to both its ends, which stop at the limits of an int however large the records make them.
Vector2Int Plus(Vector2Int range, Vector2Int added) {
    return {TruncateToInt(static_cast<double>(range.x) + added.x),
            TruncateToInt(static_cast<double>(range.y) + added.y)};
}
Vector2Int Plus(Vector2Int range, int added) { return Plus(range, Vector2Int{added, added}); }

}  // namespace

std::vector<Ref<CombatItemData>> InventoryController::GetRefinableItems() const {
    // A copy, so the erasing below leaves the record alone.
    auto items = Inventory().CombatItems;
    std::erase_if(items, [](const auto& item) { return !IsRefinable(item); });
    return items;
}

int InventoryController::GetRank(const ItemData* item) const {
    const auto* entry = ItemDataExtension::FindEntry(Inventory().RefinableItemsRank, item);
    // An item without an entry counts as rank 1, which adds nothing, so unrefinable equipment can
    // go through the same sums. GetEquipmentRank is the one that tells it apart with a 0.
    return entry ? entry->second : 1;
}

int InventoryController::GetEquipmentRank(const ItemData* item) const { return IsRefinable(item) ? GetRank(item) : 0; }

void InventoryController::UpgradeRank(const ItemData* combatItem) {
    // Relies on the entry that AddItem made. Nothing is announced here.
    ++ItemDataExtension::GetEntry(Inventory().RefinableItemsRank, combatItem).second;
}

UpgradeModifier InventoryController::GetModifierOfNextUpgrade(const ItemData* item) const {
    ItemExtensions::AsRefinable(item);
    // The table holds totals, so the gain is the difference of two neighbors: with {3, 7, 12},
    // going from rank 2 to 3 gains 7 - 3 = 4. The next rank must still be in the table.
    const auto gain = [rank = GetRank(item)](const std::vector<int>& upgrades) {
        return GetUpgrade(upgrades, rank + 1) - GetUpgrade(upgrades, rank);
    };
    const auto* weapon = dynamic_cast<const WeaponItemData*>(item);
    // Whatever is not a weapon gains armor only.
    if (!weapon) return {.ArmorUpgrade = gain(GameSettings::Item().armorUpgrades)};

    UpgradeModifier modifier{.PhysicalDamageUpgrade = gain(DamageUpgrades(weapon->playerPhysicalDamage))};
    // Each kind of damage may scale with another attribute and so use another table. A kind the
    // weapon lacks keeps its 0.
    if (weapon->MagicAvailable()) modifier.MagicDamageUpgrade = gain(DamageUpgrades(weapon->magic.playerMagicDamage));
    if (const auto* special = weapon->HasSpecialMove() ? weapon->specialMove->PlayerDamage() : nullptr) {
        modifier.SpecialDamageUpgrade = gain(DamageUpgrades(*special));
    }
    return modifier;
}

std::array<const CombatItemData*, 5> InventoryController::GetCombatEquippedCombatItems() const {
    const PlayerBuildData& build = CurrentBuild();
    // Empty slots are null here, so callers test each one. The arrow is not included and gives no
    // bonuses.
    return {build.Weapon, build.Armor, build.Shield, build.PrimaryAcessory, build.SecondaryAcessory};
}

int InventoryController::GetBaseAttributeBonus(BaseAttribute attribute) const {
    int sum = 0;
    for (const CombatItemData* item : GetCombatEquippedCombatItems()) sum += item ? item->Bonus(attribute) : 0;
    return sum;
}

float InventoryController::GetCriticalChance() const {
    float sum = 0;
    for (const CombatItemData* item : GetCombatEquippedCombatItems()) sum += item ? item->criticalChance : 0;
    return sum;
}

int InventoryController::GetArmor() const {
    return GetItemArmor(CurrentBuild().Armor) + GetItemArmor(CurrentBuild().Shield);
}

int InventoryController::GetItemArmor(const DefenseItemData* item) const {
    return item ? item->armor + GetUpgrade(GameSettings::Item().armorUpgrades, GetRank(item)) : 0;
}

Vector2Int InventoryController::GetBasicWeaponDamage(const ItemData* item, const PlayerDamageData& playerDamage) const {
    // With a table of {3, 7, 12}, a range of 10 to 14 at rank 3 becomes 17 to 21.
    const int upgrade = GetUpgrade(DamageUpgrades(playerDamage), GetRank(item));
    return Plus(playerDamage.damage.Value, upgrade);
}

Vector2Int InventoryController::GetWeaponDamage(const PlayerDamageData& playerDamage) const {
    // Both ends rise by the same amount: 17 to 21 with 5 from the attributes is 22 to 26.
    const int added = PlayerReference::Attributes->GetAttributeDamage(playerDamage);
    return Plus(GetBasicWeaponDamage(CurrentBuild().Weapon, playerDamage), added);
}

Vector2Int InventoryController::GetPhysicalDamage() const {
    const PlayerBuildData& build = CurrentBuild();
    if (!build.Weapon) return {};
    // An arrow left in its slot adds nothing while the weapon is of another class.
    const bool shoots = build.Weapon->weaponClass == WeaponClass::Range && build.Arrow;
    return Plus(GetWeaponDamage(build.Weapon->playerPhysicalDamage), shoots ? build.Arrow->damage.Value : Vector2Int{});
}

Vector2Int InventoryController::GetMagicDamage() const {
    const WeaponItemData* weapon = CurrentBuild().Weapon;
    return weapon && weapon->MagicAvailable() ? GetWeaponDamage(weapon->magic.playerMagicDamage) : Vector2Int{};
}

Vector2Int InventoryController::GetPhysicalDamage(DamageData& damageData) const {
    // This is the weapon's own data, without rank, attributes or arrow; only the returned range
    // has those.
    damageData = CurrentBuild().Weapon->playerPhysicalDamage.damage;
    return GetPhysicalDamage();
}

Vector2Int InventoryController::GetMagicDamage(DamageData& damageData) const {
    damageData = CurrentBuild().Weapon->magic.playerMagicDamage.damage;
    return GetMagicDamage();
}

}  // namespace Morvaine
