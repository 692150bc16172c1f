#pragma once

#include "core/achievements/achievement_data.hpp"
#include "data/player_model/slot_data.hpp"

namespace Morvaine {

/// What the next rank of an item would add.
struct UpgradeModifier {
    int PhysicalDamageUpgrade = 0, MagicDamageUpgrade = 0, SpecialDamageUpgrade = 0, ArmorUpgrade = 0;
};

/// The rules over the saved inventory: what is owned, what is worn, and what that adds up to. Changes are announced
/// through PlayerReference.
class InventoryController : public Object {
public:
    static constexpr int MaxRank = RefinementRecipe::MaxRefinement;

    Ref<RelicItemData> airDashRelic, doubleJumpRelic, ropeRelic, fastTravelRelic, relicResetAttributes;
    Ref<RelicItemData> relicForSubWeaponsLimit, relicForPotionsLimit;
    Ref<AccessoryItemData> titanRing;
    Ref<SubWeaponItemData> knife;
    Ref<AchievementData> collectFastTravelAchievement, collectAllNotesAchievement, collectTitanRingAchievement;
    Ref<IntAchievementData> highGoldIntAchievement;

    /// Repairs the record and works on it in place from now on.
    void SetInventory(std::shared_ptr<PlayerInventoryData> record);
    const std::shared_ptr<PlayerInventoryData>& GetInventory() const { return inventory; }
    /// Throws before SetInventory.
    PlayerInventoryData& Inventory() const;

    // What is owned
    /// False when it is owned already, or at its limit. What is over the limit is lost.
    bool AddItem(ItemData* itemData, int quantity = 1);
    /// Only counted items can be removed; one that is not held throws std::out_of_range.
    void RemoveItem(const ItemData* item, int amount = 1);
    /// Of a counted item.
    int GetQuantityOfItem(const ItemData* item) const;
    int GetItemLimit(const ItemData* item) const;
    /// Always 1 for an item that is not counted.
    int GetAvailableStockSpace(const ItemData* item) const;
    bool HasIngredients(const std::vector<CraftIngredient>& ingredients) const;
    std::vector<Ref<ItemData>> GetAllSingleItem() const;
    const auto& GetAllNotes() const { return Inventory().NoteItems; }
    const auto& GetAllCraftItems() const { return Inventory().CraftItems; }
    const auto& GetAllRelics() const { return Inventory().RelicItems; }

    bool HasRelic(const ItemData* relic) const;
    bool HasAirDash() const { return HasRelic(airDashRelic); }
    bool HasDoubleJump() const { return HasRelic(doubleJumpRelic); }
    bool HasRope() const { return HasRelic(ropeRelic); }
    bool HasFastTravel() const { return HasRelic(fastTravelRelic); }
    bool HasResetAttributes() const { return HasRelic(relicResetAttributes); }

    int Gold() const { return Inventory().Gold; }
    void AddGold(int gold);
    /// False, and nothing changes, when there is not enough.
    bool RemoveGold(int gold);

    int BonusKnifes() const { return bonusKnifes; }
    /// Bonuses do not add up: a second is ignored.
    void AddBonusKnifes(int value);
    /// The knives that no longer fit are lost.
    void RemoveBonusKnifes(int value);

    // What is worn
    bool UsingPrimaryBuild() const { return Inventory().UsingPrimaryBuild; }
    PlayerBuildData& CurrentBuild() const;
    void SwitchBuild();
    Ref<EquipmentItemData> GetEquippedItem(SlotType slotType) const { return CurrentBuild().Get(slotType); }
    std::vector<Ref<EquipmentItemData>> GetAllEquippedItems() const { return CurrentBuild().Equipped(); }
    /// Everything owned of this kind, worn or not.
    std::vector<Ref<EquipmentItemData>> GetEquipmentItems(EquipmentType equipmentType) const;
    /// Null or an item of another kind empties the slot; one that is in the twin slot swaps places.
    void SetEquippedItem(EquipmentItemData* equipment, SlotType slotType);
    bool WeaponWithShield() const { return IsClassWithShield(CurrentBuild().Weapon); }
    /// True for no weapon too.
    static bool IsClassWithShield(const WeaponItemData* weapon);

    // Refinement
    std::vector<Ref<CombatItemData>> GetRefinableItems() const;
    /// 0 for an item that cannot be refined.
    int GetEquipmentRank(const ItemData* item) const;
    bool IsAtMaxRank(const ItemData* item) const { return GetEquipmentRank(item) == MaxRank; }
    // These two are for owned items below the highest rank.
    void UpgradeRank(const ItemData* combatItem);
    UpgradeModifier GetModifierOfNextUpgrade(const ItemData* item) const;

    // What it adds up to. A damage is a range.
    int GetBaseAttributeBonus(BaseAttribute attribute) const;
    float GetCriticalChance() const;
    int GetArmor() const;
    /// With its rank; 0 for none.
    int GetItemArmor(const DefenseItemData* item) const;
    /// With the item's rank.
    Vector2Int GetBasicWeaponDamage(const ItemData* item, const PlayerDamageData& playerDamage) const;
    /// With the rank of the weapon in hand and the player's attributes.
    Vector2Int GetWeaponDamage(const PlayerDamageData& playerDamage) const;
    /// A bow's includes its arrow's. Zero without a weapon.
    Vector2Int GetPhysicalDamage() const;
    Vector2Int GetMagicDamage() const;
    // The same, handing back the weapon's data; these need a weapon.
    Vector2Int GetPhysicalDamage(DamageData& damageData) const;
    Vector2Int GetMagicDamage(DamageData& damageData) const;

    FIELDS(InventoryController, void, airDashRelic, doubleJumpRelic, ropeRelic, fastTravelRelic, relicResetAttributes,
           relicForSubWeaponsLimit, relicForPotionsLimit, titanRing, knife, collectFastTravelAchievement,
           collectAllNotesAchievement, collectTitanRingAchievement, highGoldIntAchievement)

private:
    bool AddQuantifiableItem(ItemData& item, int quantity);
    bool AddSingleItem(ItemData& item);
    void CheckNewItemForEquip(EquipmentItemData& item);
    void CheckConsumableEquippedItems(EquipmentType type);
    std::array<const CombatItemData*, 5> GetCombatEquippedCombatItems() const;
    int GetRank(const ItemData* item) const;

    std::shared_ptr<PlayerInventoryData> inventory;
    int bonusKnifes = 0;
};

}  // namespace Morvaine
