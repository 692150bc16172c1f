#pragma once

#include "data/player_model/build_data.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/canvas/text.hpp"

namespace Morvaine {
struct CombatItemData;
struct ArrowItemData;
struct EquipmentItemData;
struct WeaponItemData;
}  // namespace Morvaine

namespace Morvaine::UI::Gameplay {

/// The four attributes and the critical chance that a preview works with.
struct BaseAttributes {
    int Vitality = 0, Strength = 0, Dexterity = 0, Wisdom = 0;
    float CriticalChance = 0;

    BaseAttributes operator+(const BaseAttributes& other) const;
    BaseAttributes operator-(const BaseAttributes& other) const;
    void SubtractAttributes(const CombatItemData& combatItem);
    static BaseAttributes Of(const CombatItemData* item);
};

/// The player's figures, and what they would become with another item in a slot or one more point in an attribute:
/// a rise in the positive colour, a fall in the negative one.
class PlayerStatusPanel : public Component {
public:
    Ref<Text> level;
    Ref<Slider> experiencePoints;
    Ref<Text> experienceValue;
    Ref<Slider> heathPoints;
    Ref<Text> heathValue;
    Ref<Slider> manaPoints;
    Ref<Text> manaValue;
    Ref<Slider> staminaPoints;
    Ref<Text> staminaValue;
    Ref<Text> vitality, strength, dexterity, wisdom, physicalAttack, magicAttack, defense, criticalChance;

    void ClearComparison();
    /// Throws NotImplementedError for anything but the four attributes.
    void CompareLevelUpAttribute(BaseAttribute attribute);
    /// None previews an empty slot.
    void CompareItem(EquipmentItemData* newEquipmentItem, SlotType slotType);
    void UpdatePoints();

    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(PlayerStatusPanel, Component, level, experiencePoints, experienceValue, heathPoints, heathValue, manaPoints,
           manaValue, staminaPoints, staminaValue, vitality, strength, dexterity, wisdom, physicalAttack, magicAttack,
           defense, criticalChance)

private:
    static BaseAttributes Totals();
    void CompareBaseAttributes(const BaseAttributes& current, const BaseAttributes& next, bool canUpdateStatus);
    void CompareDamage(const WeaponItemData* weapon, const BaseAttributes& attributes);
    void CompareArrowItem(const ArrowItemData* next, const ArrowItemData* current);
    void CompareCombatItem(const CombatItemData* next, const CombatItemData* current, SlotType slotType);
    void ValueComparison(Text& text, float current, float next) const;
    void RangeComparison(Text& text, Vector2Int next, Vector2Int current) const;
    void CriticalComparison(int currentDex, int newDex, float currentCC, float newCC);
    void PointsComparison(Text& text, int current, float currentPercentage, int oldMax, int newMax,
                          bool canUpdateStatus) const;
    Color ColourOf(float difference) const;
};

}  // namespace Morvaine::UI::Gameplay
