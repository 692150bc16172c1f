#pragma once

#include "data/battle/damage.hpp"
#include "data/battle/unhandled.hpp"

namespace Morvaine {

enum class BaseAttribute { Vitality, Strength, Dexterity, Wisdom };

/// The damage of one of the player's weapons, spells or effects, which grows with an attribute.
struct PlayerDamageData {
    /// Never Vitality.
    BaseAttribute scaleAttribute = BaseAttribute::Strength;
    float percentageScale = 100;
    DamageData damage;

    FIELDS(PlayerDamageData, void, scaleAttribute, percentageScale, damage)
};

/// Rolls a new hit with the player's present attributes.
using PlayerDamageGetter = std::function<SharedDamage(const PlayerDamageData&)>;

}  // namespace Morvaine
