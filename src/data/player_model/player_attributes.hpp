#pragma once

#include "data/player_model/slot_data.hpp"

namespace Morvaine {

class InventoryController;
struct PlayerStatusSettings;

enum class BoostModifier { Physical, Magic, Heath, Mana, Stamina };

/// The player's level, points and meters, and the formulas that follow from them.
class PlayerAttributes : public Object {
public:
    /// The meters begin empty: the player's status fills them.
    PlayerAttributes(const PlayerStatusData& saved = {});
    /// The new record shares the orbs.
    std::shared_ptr<PlayerStatusData> ConvertToSerializedData() const;
    static const PlayerStatusSettings& Settings();

    int CurrentHP = 0;
    float CurrentMP = 0, CurrentSP = 0;

    // Only the calls below change these.
    int Level = 1;
    int CurrentXP = 0, NextLevelXP = 0;
    /// Not yet spent.
    int AttributePoints = 0;
    /// Health a second.
    float BonusHPRegen = 0;
    /// Factors on the normal regeneration.
    float BonusSPRegen = 1, BonusMPRegen = 1;
    int BonusHP = 0, BonusSP = 0, BonusMP = 0;
    float PhysicalBoost = 1, MagicBoost = 1;
    float ItemChanceMultiplier = 1, GoldChanceMultiplier = 1;

    /// The points spent on it.
    int Points(BaseAttribute attribute) const;
    /// With the points that everyone begins with.
    int TotalPoints(BaseAttribute attribute) const;
    /// With the equipment too.
    int Total(BaseAttribute attribute) const;
    bool IsMaxAttribute(BaseAttribute attribute) const;
    /// The caller sees to it that there is a point to spend.
    void AddAttribute(BaseAttribute attribute);
    /// Gives back a point for every level gained, and leaves the meters alone.
    void ResetAttributes();
    void AddOrb(OrbType type);

    /// Gains one level at most; the rest counts at the next call.
    void AddXP(int xp);
    void CalculateNextLevelXP();
    float XPPercentage() const;

    int MaxHP() const { return CalculateMaxHP(Total(BaseAttribute::Vitality)); }
    int MaxMP() const { return CalculateMaxMP(Total(BaseAttribute::Wisdom)); }
    int MaxSP() const { return CalculateMaxSP(Total(BaseAttribute::Strength)); }
    int CalculateMaxHP(int vitalityTotal) const;
    int CalculateMaxMP(int wisdomTotal) const;
    int CalculateMaxSP(int strengthTotal) const;
    // From 0 to 1.
    float HPPercentage() const;
    float MPPercentage() const;
    float SPPercentage() const;

    int Defense() const { return totalArmor; }
    /// Percent.
    float TotalCriticalChance() const { return SimulateCriticalChance(0, 0); }
    float SimulateCriticalChance(int dexDiference, float criticalDiference) const;
    /// What the attributes add to a weapon's or a spell's roll.
    int GetAttributeDamage(const PlayerDamageData& playerDamage) const;
    int CalculateDamageScale(const PlayerDamageData& playerDamage, int strength, int dexterity, int wisdom) const;

    /// Takes the bonuses of what is worn. Each meter keeps its share, and a living player stays alive.
    void UpdateArsenal(const InventoryController& inventory);

    // Effects apply a value when they start and its negative when they end.
    void ModifyMaxHPPercentage(float value);
    void ModifyRegen(Morvaine::AttributePoints attributeType, float percentage);
    /// Percent for damage, points for a meter.
    void ModifyAttributeBoost(BoostModifier boostModifier, int value);
    void ModifyItemDropChanceMultiplier(float value) { ItemChanceMultiplier += value; }
    void ModifyGoldDropChanceMultiplier(float value) { GoldChanceMultiplier += value; }

private:
    using PerAttribute = std::array<int, 4>;

    int OrbBonus(OrbType type, float multiplier) const;

    std::shared_ptr<std::vector<int>> orbs;
    PerAttribute spentPoints{}, equipmentBonus{};
    float maxHPMultiplier = 1;
    float criticalBonus = 0;
    int totalArmor = 0;
};

}  // namespace Morvaine
