#pragma once

#include "data/battle/skill_effect.hpp"

namespace Morvaine {

/// Flags: the events that start a worn item's effect.
enum class EffectTrigger { Equip = 1, Dash = 2, Dodge = 4, TakeHit = 8, DealtDamage = 16, RangeSecondary = 32 };

/// The effect of wearing an item. The one object belongs to the item, and is prepared anew for every start.
class EquipmentEffect : public SkillEffect {
public:
    EffectTrigger effectTrigger{};

    FIELDS(EquipmentEffect, SkillEffect, effectTrigger)
};

/// The effect of drinking a potion.
class PotionEffect : public SkillEffect {
public:
    FIELDS(PotionEffect, SkillEffect)
};

}  // namespace Morvaine
