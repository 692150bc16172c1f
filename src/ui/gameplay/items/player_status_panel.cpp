/*
 * Shows the player's level, bars, attributes, damage, defence and critical chance, and overwrites
 * those texts with a preview when another item or one more attribute point is considered.
 * UpdatePoints writes the real figures, on enabling and whenever OnUpdateBaseAttributes fires. A
 * comparison builds a present and a next BaseAttributes, and the small helpers write the next
 * value and colour it by the difference. Previews live only in the texts, so ClearComparison
 * restores white and the real figures. PlayerReference's Attributes and Inventory must be set
 * before the panel is enabled or asked to compare.
 */
#include "ui/gameplay/items/player_status_panel.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/utils/string_utils.hpp"
#include "data/items/equipment.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/player_settings.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/base/errors.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(PlayerStatusPanel, &PlayerStatusPanel::ClearComparison, &PlayerStatusPanel::UpdatePoints);

namespace {

std::string Range(Vector2Int range) { return fmt::format("{} - {}", range.x, range.y); }

/// At most two decimals, and none that are zeros: "12.5%".
std::string Critical(float chance) {
    // The fixed two decimals put a point in the text of a finite number, so the loop stops there
    // at the latest: 10 goes from "10.00" to "10." to "10%", and 7.5 from "7.50" to "7.5%".
    std::string text = fmt::format("{:.2f}", chance);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + "%";
}

/// Halves go to the even neighbour, in single precision.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

BaseAttributes BaseAttributes::operator+(const BaseAttributes& other) const {
    return {Vitality + other.Vitality, Strength + other.Strength, Dexterity + other.Dexterity, Wisdom + other.Wisdom,
            CriticalChance + other.CriticalChance};
}

// Nothing is clamped, so a result may be negative and a sum such as totals + next - current comes
// out the same in whatever order the items are taken.
BaseAttributes BaseAttributes::operator-(const BaseAttributes& other) const {
    return {Vitality - other.Vitality, Strength - other.Strength, Dexterity - other.Dexterity, Wisdom - other.Wisdom,
            CriticalChance - other.CriticalChance};
}

void BaseAttributes::SubtractAttributes(const CombatItemData& combatItem) { *this = *this - Of(&combatItem); }

// No item counts as all zeros, which lets callers add or subtract an empty slot without a test of
// their own.
BaseAttributes BaseAttributes::Of(const CombatItemData* item) {
    if (!item) return {};
    return {item->vitality, item->strength, item->dexterity, item->wisdom, item->criticalChance};
}

// The figures are written before subscribing because changes made while the panel was disabled
// were not heard.
void PlayerStatusPanel::OnEnabled() {
    UpdatePoints();
    PlayerReference::OnUpdateBaseAttributes.Subscribe(this, &PlayerStatusPanel::UpdatePoints);
}

void PlayerStatusPanel::OnDisabled() {
    PlayerReference::OnUpdateBaseAttributes.Unsubscribe(this, &PlayerStatusPanel::UpdatePoints);
}

// The starting point of both the real display and the previews, so a comparison's "current" side
// matches what the panel shows.
BaseAttributes PlayerStatusPanel::Totals() {
    const PlayerAttributes& attributes = *PlayerReference::Attributes;
    return {attributes.Total(BaseAttribute::Vitality), attributes.Total(BaseAttribute::Strength),
            attributes.Total(BaseAttribute::Dexterity), attributes.Total(BaseAttribute::Wisdom),
            attributes.TotalCriticalChance()};
}

// Writes texts and bars but no colours. Called alone after a comparison it would leave the old
// colours on real figures, which is why ClearComparison resets them.
void PlayerStatusPanel::UpdatePoints() {
    const PlayerAttributes& attributes = *PlayerReference::Attributes;
    const InventoryController& inventory = *PlayerReference::Inventory;
    level->SetText(fmt::format("Lv. {}", attributes.Level));
    // At the top level there is no next threshold to show: the bar is simply full and the text is
    // the bare experience total.
    if (attributes.Level < PlayerAttributes::Settings().maxLevel) {
        experiencePoints->SetValue(attributes.XPPercentage());
        experienceValue->SetText(fmt::format("{}/{}", attributes.CurrentXP, attributes.NextLevelXP));
    } else {
        experiencePoints->SetValue(1);
        experienceValue->SetText(std::to_string(attributes.CurrentXP));
    }
    heathPoints->SetValue(attributes.HPPercentage());
    heathValue->SetText(fmt::format("{}/{}", attributes.CurrentHP, attributes.MaxHP()));
    manaPoints->SetValue(attributes.MPPercentage());
    // Mana and stamina are rounded for display only, so 12.5 reads 12 and 13.5 reads 14, while the
    // bar keeps the exact share.
    manaValue->SetText(fmt::format("{}/{}", RoundEven(attributes.CurrentMP), attributes.MaxMP()));
    staminaPoints->SetValue(attributes.SPPercentage());
    staminaValue->SetText(fmt::format("{}/{}", RoundEven(attributes.CurrentSP), attributes.MaxSP()));
    const BaseAttributes totals = Totals();
    vitality->SetText(std::to_string(totals.Vitality));
    strength->SetText(std::to_string(totals.Strength));
    dexterity->SetText(std::to_string(totals.Dexterity));
    wisdom->SetText(std::to_string(totals.Wisdom));
    physicalAttack->SetText(Range(inventory.GetPhysicalDamage()));
    magicAttack->SetText(Range(inventory.GetMagicDamage()));
    defense->SetText(std::to_string(attributes.Defense()));
    criticalChance->SetText(Critical(attributes.TotalCriticalChance()));
}

// Health, mana and stamina are missing from the list because their preview colours are tags inside
// the text itself, and UpdatePoints replaces that text.
void PlayerStatusPanel::ClearComparison() {
    for (const auto& text :
         {vitality, strength, dexterity, wisdom, physicalAttack, magicAttack, defense, criticalChance}) {
        text->color = Color::White;
    }
    UpdatePoints();
}

// Expects next minus current. An unchanged value gets white, the same colour ClearComparison
// restores.
Color PlayerStatusPanel::ColourOf(float difference) const {
    const UISettings& settings = GameSettings::UI();
    if (difference > 0) return settings.positiveAttributeColor;
    if (difference < 0) return settings.negativeAttributeColor;
    return Color::White;
}

// Takes the current value first, whereas RangeComparison takes the next one first. Both arguments
// share a type, so swapping them would still compile but show the old value with the colour
// reversed.
void PlayerStatusPanel::ValueComparison(Text& text, float current, float next) const {
    text.SetText(fmt::format("{}", next));
    text.color = ColourOf(next - current);
}

// For example 5 - 21 against 12 - 20 counts as a rise because 21 beats 20, while 10 - 20 against
// 12 - 20 is a fall of 2, decided by the minima.
void PlayerStatusPanel::RangeComparison(Text& text, Vector2Int next, Vector2Int current) const {
    text.SetText(Range(next));
    // The higher end decides, and the lower only between equal maxima.
    text.color = ColourOf(static_cast<float>(next.y != current.y ? next.y - current.y : next.x - current.x));
}

// Passes only the changes in dexterity and critical chance to the simulation, then colours by the
// gap to the real total, so a gain in dexterity can show here even when the item's own chance is
// unchanged.
void PlayerStatusPanel::CriticalComparison(int currentDex, int newDex, float currentCC, float newCC) {
    const PlayerAttributes& attributes = *PlayerReference::Attributes;
    const float next = attributes.SimulateCriticalChance(newDex - currentDex, newCC - currentCC);
    criticalChance->SetText(Critical(next));
    criticalChance->color = ColourOf(next - attributes.TotalCriticalChance());
}

// Shows "current/maximum" with the change coloured through tags. With canUpdateStatus the current
// figure keeps its share of the new maximum: 80/100 is 0.8, so a maximum of 120 previews 96/120.
// Without it only the maximum moves and the text reads 80/120.
void PlayerStatusPanel::PointsComparison(Text& text, int current, float currentPercentage, int oldMax, int newMax,
                                         bool canUpdateStatus) const {
    // An unchanged maximum is written without tags, which also wipes the colours of an earlier
    // preview.
    if (newMax == oldMax) {
        text.SetText(fmt::format("{}/{}", current, newMax));
        return;
    }
    const Color colour = ColourOf(static_cast<float>(newMax - oldMax));
    const std::string maximum = StringExtensions::AddRichTextColor(std::to_string(newMax), colour);
    const float scaled = static_cast<float>(newMax) * currentPercentage;
    const std::string now = canUpdateStatus
                                ? StringExtensions::AddRichTextColor(std::to_string(RoundEven(scaled)), colour)
                                : std::to_string(current);
    text.SetText(now + "/" + maximum);
}

// Vitality drives the health maximum, wisdom the mana and strength the stamina. Only the next
// attributes are passed for these; the old maxima come from the player as they are now.
void PlayerStatusPanel::CompareBaseAttributes(const BaseAttributes& current, const BaseAttributes& next,
                                              bool canUpdateStatus) {
    ValueComparison(*vitality, static_cast<float>(current.Vitality), static_cast<float>(next.Vitality));
    ValueComparison(*strength, static_cast<float>(current.Strength), static_cast<float>(next.Strength));
    ValueComparison(*dexterity, static_cast<float>(current.Dexterity), static_cast<float>(next.Dexterity));
    ValueComparison(*wisdom, static_cast<float>(current.Wisdom), static_cast<float>(next.Wisdom));
    CriticalComparison(current.Dexterity, next.Dexterity, current.CriticalChance, next.CriticalChance);
    const PlayerAttributes& attributes = *PlayerReference::Attributes;
    PointsComparison(*heathValue, attributes.CurrentHP, attributes.HPPercentage(), attributes.MaxHP(),
                     attributes.CalculateMaxHP(next.Vitality), canUpdateStatus);
    PointsComparison(*manaValue, RoundEven(attributes.CurrentMP), attributes.MPPercentage(), attributes.MaxMP(),
                     attributes.CalculateMaxMP(next.Wisdom), canUpdateStatus);
    PointsComparison(*staminaValue, RoundEven(attributes.CurrentSP), attributes.SPPercentage(), attributes.MaxSP(),
                     attributes.CalculateMaxSP(next.Strength), canUpdateStatus);
}

// Works out both damage ranges for a weapon under previewed attributes. Without a weapon both stay
// at their default and are compared as such with the present damage.
void PlayerStatusPanel::CompareDamage(const WeaponItemData* weapon, const BaseAttributes& attributes) {
    const InventoryController& inventory = *PlayerReference::Inventory;
    const PlayerAttributes& player = *PlayerReference::Attributes;
    Vector2Int physical, magic;
    if (weapon) {
        // The attribute bonus is one number added to both ends of the range: a basic 10 - 14 with
        // a scale of 3 becomes 13 - 17.
        const auto withAttributes = [&](const PlayerDamageData& damage) {
            const int scale =
                player.CalculateDamageScale(damage, attributes.Strength, attributes.Dexterity, attributes.Wisdom);
            return inventory.GetBasicWeaponDamage(weapon, damage) + Vector2Int{scale, scale};
        };
        physical = withAttributes(weapon->playerPhysicalDamage);
        if (weapon->MagicAvailable()) magic = withAttributes(weapon->magic.playerMagicDamage);
        // An equipped arrow adds to the physical range of a ranged weapon only; it is read from
        // the inventory because the arrow slot is not what changes here.
        if (weapon->weaponClass == WeaponClass::Range) {
            if (const auto arrow = inventory.GetEquippedItem(SlotType::Arrow).As<ArrowItemData>()) {
                physical = physical + arrow->damage.Value;
            }
        }
    }
    RangeComparison(*physicalAttack, physical, inventory.GetPhysicalDamage());
    RangeComparison(*magicAttack, magic, inventory.GetMagicDamage());
}

// Previews one point without spending it, by raising a copy of the totals and keeping the equipped
// weapon.
void PlayerStatusPanel::CompareLevelUpAttribute(BaseAttribute attribute) {
    const BaseAttributes current = Totals();
    BaseAttributes next = current;
    switch (attribute) {
        case BaseAttribute::Vitality: ++next.Vitality; break;
        case BaseAttribute::Strength: ++next.Strength; break;
        case BaseAttribute::Dexterity: ++next.Dexterity; break;
        case BaseAttribute::Wisdom: ++next.Wisdom; break;
        // Thrown before any text is written, so a wrong attribute leaves the panel as it was.
        default: throw NotImplementedError("Only the four attributes take points");
    }
    // False because a level-up preview leaves the present health, mana and stamina alone and
    // changes only their maxima.
    CompareBaseAttributes(current, next, false);
    const auto weapon = PlayerReference::Inventory->GetEquippedItem(SlotType::Weapon).As<WeaponItemData>();
    CompareDamage(weapon, next);
}

void PlayerStatusPanel::CompareItem(EquipmentItemData* newEquipmentItem, SlotType slotType) {
    // These slots have no preview, and the panel keeps whatever it shows.
    if (slotType == SlotType::SubWeapon || slotType == SlotType::PrimaryPotion ||
        slotType == SlotType::SecondaryPotion) {
        return;
    }
    const Ref<EquipmentItemData> current = PlayerReference::Inventory->GetEquippedItem(slotType);
    if (slotType == SlotType::Arrow) {
        // The cast turns both no item and an item of another type into null, which is then
        // previewed as an empty slot.
        CompareArrowItem(dynamic_cast<ArrowItemData*>(newEquipmentItem), current.As<ArrowItemData>());
    } else {
        CompareCombatItem(dynamic_cast<CombatItemData*>(newEquipmentItem), current.As<CombatItemData>(), slotType);
    }
}

// Swaps one arrow's share of the present damage for the other's: at 10 - 14 with a 1 - 2 arrow, a
// 3 - 5 arrow gives 12 - 17.
void PlayerStatusPanel::CompareArrowItem(const ArrowItemData* next, const ArrowItemData* current) {
    const InventoryController& inventory = *PlayerReference::Inventory;
    const auto weapon = inventory.GetEquippedItem(SlotType::Weapon).As<WeaponItemData>();
    // Arrows count only with a ranged weapon in hand, so otherwise the damage text is not touched.
    if (!weapon || weapon->weaponClass != WeaponClass::Range) return;
    const Vector2Int now = inventory.GetPhysicalDamage();
    const Vector2Int added = next ? next->damage.Value : Vector2Int{};
    const Vector2Int taken = current ? current->damage.Value : Vector2Int{};
    RangeComparison(*physicalAttack, now + added - taken, now);
}

// Builds the totals as they would be after the change, then hands them to the attribute and damage
// comparisons. With 20 strength, replacing a +3 item by a +5 one previews 22.
void PlayerStatusPanel::CompareCombatItem(const CombatItemData* next, const CombatItemData* current,
                                          SlotType slotType) {
    const InventoryController& inventory = *PlayerReference::Inventory;
    const BaseAttributes totals = Totals();
    // Taking the current item off relies on the totals already including what is equipped.
    BaseAttributes preview = totals + BaseAttributes::Of(next) - BaseAttributes::Of(current);
    const WeaponItemData* weapon = nullptr;
    if (slotType == SlotType::Weapon) {
        weapon = dynamic_cast<const WeaponItemData*>(next);
        const auto shield = inventory.GetEquippedItem(SlotType::Shield).As<CombatItemData>();
        // A weapon held in both hands lets the shield go, and "no weapon" is previewed the same way.
        if (shield && (!weapon || !InventoryController::IsClassWithShield(weapon))) preview.SubtractAttributes(*shield);
    } else {
        // Armour and other pieces leave the weapon as it is, but its damage is still compared
        // because their attributes feed its scale.
        weapon = inventory.GetEquippedItem(SlotType::Weapon).As<WeaponItemData>();
        if (slotType == SlotType::Armor || slotType == SlotType::Shield) {
            const PlayerAttributes& attributes = *PlayerReference::Attributes;
            // Anything that is not a defence item, an empty slot included, is worth 0. A defence
            // of 40 with an 8 piece replaced by a 12 one reads 44.
            const auto armourOf = [&](const CombatItemData* item) {
                const auto* defence = dynamic_cast<const DefenseItemData*>(item);
                return defence ? inventory.GetItemArmor(defence) : 0;
            };
            ValueComparison(*defense, static_cast<float>(attributes.Defense()),
                            static_cast<float>(attributes.Defense() + armourOf(next) - armourOf(current)));
        }
    }
    // Must follow the shield's removal above, since both calls read the finished preview.
    CompareBaseAttributes(totals, preview, true);
    CompareDamage(weapon, preview);
}

}  // namespace Morvaine::UI::Gameplay
