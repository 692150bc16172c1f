/*
 * Turns the saved level, spent points and orbs into totals, meter limits, critical chance and
 * damage. Points, base values and equipment add up in Total, which the formulas read at each call.
 * The equipment's share is a copy taken by UpdateArsenal, so that has to run whenever what is worn
 * changes. The constructor leaves NextLevelXP at 0, so CalculateNextLevelXP has to run before the
 * first AddXP. Changes to points, boosts and equipment are announced through PlayerReference.
 */
#include "data/player_model/player_attributes.hpp"

#include <algorithm>

#include "data/player_model/player_reference.hpp"
#include "data/settings/player_settings.hpp"

namespace Morvaine {

namespace {

constexpr float Percent = 0.01f;

// A save file may hold any number, so sums stop at the limits of an int.
int Sum(double a, double b) { return TruncateToInt(a + b); }

// An empty meter limit, or a level threshold not yet calculated, gives 0 instead of a division by
// zero.
float Share(float current, int maximum) { return maximum == 0 ? 0 : current / static_cast<float>(maximum); }

int Scaled(float multiplier, int points) { return TruncateToInt(multiplier * static_cast<float>(points)); }

}  // namespace

// The orbs are shared with the saved record, not copied, so AddOrb changes that record too. A
// record without orbs gets a new list.
PlayerAttributes::PlayerAttributes(const PlayerStatusData& saved)
    : Level(saved.level),
      CurrentXP(saved.currentXP),
      AttributePoints(saved.attributePoints),
      orbs(saved.orbs ? saved.orbs : std::make_shared<std::vector<int>>()),
      spentPoints{saved.vitalityPoints, saved.strengthPoints, saved.dexterityPoints, saved.wisdomPoints} {
    // Gives every orb type a slot, with zeros for those an older or damaged list lacks, so that
    // the at() calls below find each type.
    orbs->resize(static_cast<size_t>(OrbType::LENGTH));
}

std::shared_ptr<PlayerStatusData> PlayerAttributes::ConvertToSerializedData() const {
    const auto [vitality, strength, dexterity, wisdom] = spentPoints;
    // Filled by position, so the order has to follow the fields of PlayerStatusData.
    return std::make_shared<PlayerStatusData>(
        PlayerStatusData{Level, CurrentXP, AttributePoints, orbs, vitality, strength, dexterity, wisdom});
}

const PlayerStatusSettings& PlayerAttributes::Settings() { return GameSettings::Player().status; }

int PlayerAttributes::Points(BaseAttribute attribute) const { return spentPoints[IndexOf(attribute)]; }

int PlayerAttributes::TotalPoints(BaseAttribute attribute) const {
    const auto& settings = Settings();
    // Must keep the order of spentPoints and BaseAttribute, as all are read with the same index.
    const PerAttribute base{settings.baseVitality, settings.baseStrength, settings.baseDexterity, settings.baseWisdom};
    return Sum(base[IndexOf(attribute)], Points(attribute));
}

int PlayerAttributes::Total(BaseAttribute attribute) const {
    return Sum(TotalPoints(attribute), equipmentBonus[IndexOf(attribute)]);
}

bool PlayerAttributes::IsMaxAttribute(BaseAttribute attribute) const {
    // Equipment is left out, so a worn bonus does not use up room for points.
    return TotalPoints(attribute) >= Settings().maxAttributeLevel;
}

void PlayerAttributes::AddAttribute(BaseAttribute attribute) {
    ++spentPoints[IndexOf(attribute)];
    --AttributePoints;
    PlayerReference::InvokeUpdateAttributes();
}

void PlayerAttributes::ResetAttributes() {
    spentPoints = {};
    // Level 1 begins without points and each level gives one, so level 10 gets 9 back however they
    // were spent. Sum guards against a saved level at the lowest int.
    AttributePoints = Sum(Level, -1);
    PlayerReference::InvokeUpdateAttributes();
}

void PlayerAttributes::AddOrb(OrbType type) { ++orbs->at(static_cast<size_t>(type)); }

void PlayerAttributes::AddXP(int xp) {
    CurrentXP = Sum(CurrentXP, xp);
    // At the highest level experience still piles up but buys nothing.
    if (Level >= Settings().maxLevel || CurrentXP < NextLevelXP) return;
    // The surplus is kept. With 90 held and 100 needed, gaining 150 makes 240 and leaves 140 after
    // the level; even if that covers the next one, it waits for another call.
    CurrentXP -= NextLevelXP;
    ++Level;
    ++AttributePoints;
    // Comes before the announcement so that listeners see the new threshold.
    CalculateNextLevelXP();
    PlayerReference::InvokeLevelUp();
}

void PlayerAttributes::CalculateNextLevelXP() {
    const auto& settings = Settings();
    // The levels are 64 bits wide so that the product and the level minus one do not overflow an
    // int.
    const auto times = [&](int64_t levels) { return static_cast<float>(settings.baseExperience * levels); };
    // With a base of 100, a multiplier of 0.5, a power of 2 and level 3, this is 0.5 * 200 + 300 +
    // 9 = 409, and the threshold becomes 408.
    const float needed = settings.experienceMultiplier * times(int64_t{Level} - 1) + times(Level) +
                         std::pow(static_cast<float>(Level), settings.experiencePower);
    // However the settings and the level lie, a level takes some experience.
    NextLevelXP = std::max(Sum(TruncateToInt(needed), -1), 1);
}

float PlayerAttributes::XPPercentage() const { return Share(static_cast<float>(CurrentXP), NextLevelXP); }
float PlayerAttributes::HPPercentage() const { return Share(static_cast<float>(CurrentHP), MaxHP()); }
float PlayerAttributes::MPPercentage() const { return Share(CurrentMP, MaxMP()); }
float PlayerAttributes::SPPercentage() const { return Share(CurrentSP, MaxSP()); }

int PlayerAttributes::OrbBonus(OrbType type, float multiplier) const {
    return Scaled(multiplier, orbs->at(static_cast<size_t>(type)));
}

int PlayerAttributes::CalculateMaxHP(int vitalityTotal) const {
    const auto& settings = Settings();
    // Orbs and vitality are each cut to whole points before they are added.
    const int earned = Sum(OrbBonus(OrbType::Health, settings.healthOrbMultiplier),
                           Scaled(settings.vitalityMultiplier, vitalityTotal));
    // The multiplier covers everything, base and bonus included, and the result is rounded up: 150
    // points at 1.25 give 187.5, so 188.
    return CeilToInt(maxHPMultiplier * static_cast<float>(Sum(earned, settings.baseHP + BonusHP)));
}

// Unlike health, mana and stamina have no overall multiplier.
int PlayerAttributes::CalculateMaxMP(int wisdomTotal) const {
    const auto& settings = Settings();
    const int earned =
        Sum(OrbBonus(OrbType::Mana, settings.manaOrbMultiplier), Scaled(settings.wisdomMultiplier, wisdomTotal));
    return Sum(earned, settings.baseMP + BonusMP);
}

int PlayerAttributes::CalculateMaxSP(int strengthTotal) const {
    const auto& settings = Settings();
    const int earned = Sum(OrbBonus(OrbType::Stamina, settings.staminaOrbMultiplier),
                           Scaled(settings.strengthMultiplier, strengthTotal));
    return Sum(earned, settings.baseSP + BonusSP);
}

// The differences are added to the present values, so zeros give the current chance. With a
// multiplier of 0.5, 20 dexterity and a bonus of 3, differences of 4 and 2 give 0.5 * 24 + 3 + 2 =
// 17.
float PlayerAttributes::SimulateCriticalChance(int dexDiference, float criticalDiference) const {
    const auto dexterity = static_cast<float>(Sum(dexDiference, Total(BaseAttribute::Dexterity)));
    return Settings().dexterityMultiplier * dexterity + criticalBonus + criticalDiference;
}

int PlayerAttributes::GetAttributeDamage(const PlayerDamageData& playerDamage) const {
    using enum BaseAttribute;
    return CalculateDamageScale(playerDamage, Total(Strength), Total(Dexterity), Total(Wisdom));
}

int PlayerAttributes::CalculateDamageScale(const PlayerDamageData& playerDamage, int strength, int dexterity,
                                           int wisdom) const {
    // With a percentageScale of 100, 20 points, a damage multiplier of 0.5 and a boost of 1.5,
    // this gives 15. It is rounded only once, at the end.
    const auto scale = [&](int points, float boost) {
        return RoundToInt(boost * (playerDamage.percentageScale / 100 * static_cast<float>(points) *
                                   Settings().attributeDamageMultiplier));
    };
    switch (playerDamage.scaleAttribute) {
        // The boost follows the attribute, not the kind of damage: whatever scales with wisdom
        // takes MagicBoost, even a weapon's physical damage.
        case BaseAttribute::Strength: return scale(strength, PhysicalBoost);
        case BaseAttribute::Dexterity: return scale(dexterity, PhysicalBoost);
        case BaseAttribute::Wisdom: return scale(wisdom, MagicBoost);
        default: ThrowUnhandled(playerDamage.scaleAttribute);
    }
}

void PlayerAttributes::UpdateArsenal(const InventoryController& inventory) {
    // Taken before the bonuses change, because the limits depend on them. At 50 of 100 health, a
    // new limit of 120 gives 60.
    const float health = HPPercentage(), mana = MPPercentage(), stamina = SPPercentage();
    for (size_t i = 0; i < equipmentBonus.size(); ++i)
        equipmentBonus[i] = inventory.GetBaseAttributeBonus(static_cast<BaseAttribute>(i));
    criticalBonus = inventory.GetCriticalChance();
    totalArmor = inventory.GetArmor();

    const int scaledHealth = RoundToInt(health * static_cast<float>(MaxHP()));
    // Rounding could kill: 1 of 200 health under a new limit of 80 is 0.4, which rounds to 0 and
    // is raised to 1. A player at 0 stays there.
    CurrentHP = CurrentHP > 0 ? std::max(scaledHealth, 1) : scaledHealth;
    CurrentMP = mana * static_cast<float>(MaxMP());
    CurrentSP = stamina * static_cast<float>(MaxSP());
    PlayerReference::InvokeUpdateAttributes();
}

void PlayerAttributes::ModifyMaxHPPercentage(float value) {
    maxHPMultiplier += value * Percent;
    // A lower limit cuts the health, while a higher one does not heal.
    CurrentHP = std::min(CurrentHP, MaxHP());
}

// The array of pointers has to follow the order of the AttributePoints enum. A percentage of 25
// adds 0.25, and -25 takes it away again.
void PlayerAttributes::ModifyRegen(Morvaine::AttributePoints attributeType, float percentage) {
    *std::array{&BonusHPRegen, &BonusMPRegen, &BonusSPRegen}[IndexOf(attributeType)] += percentage * Percent;
}

void PlayerAttributes::ModifyAttributeBoost(BoostModifier boostModifier, int value) {
    switch (boostModifier) {
        // A value of 20 lifts a boost of 1 to 1.2.
        case BoostModifier::Physical: PhysicalBoost += static_cast<float>(value) * Percent; break;
        case BoostModifier::Magic: MagicBoost += static_cast<float>(value) * Percent; break;
        case BoostModifier::Heath:
            // The bonus changes first so that the meter is cut to the new limit; when a bonus
            // begins, the meter itself is not filled. Mana and stamina do the same.
            BonusHP += value;
            CurrentHP = std::min(CurrentHP, MaxHP());
            break;
        case BoostModifier::Mana:
            BonusMP += value;
            CurrentMP = std::min(CurrentMP, static_cast<float>(MaxMP()));
            break;
        case BoostModifier::Stamina:
            BonusSP += value;
            CurrentSP = std::min(CurrentSP, static_cast<float>(MaxSP()));
            break;
        default: ThrowUnhandled(boostModifier);
    }
    PlayerReference::InvokeUpdateAttributes();
}

}  // namespace Morvaine
