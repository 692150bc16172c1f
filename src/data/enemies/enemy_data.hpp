#pragma once

#include "data/battle/damage_data.hpp"
#include "data/effects/trail_data.hpp"
#include "data/items/drops.hpp"
#include "engine/base/curve.hpp"
#include "engine/text/localization.hpp"

namespace Morvaine {

/// Which of the general settings' distances a hit pushes an enemy.
enum class Knockback { Disable, Weak, Medium, Strong };

/// What every enemy has. In the records derived from it times are seconds, speeds units a second and angles degrees;
/// a Chance weighs one action against the others, and a Range is mostly (least, most).
struct EnemyData : Record {
    bool displayNameInNotification = true;
    LocalizedString enemyName;
    /// On hard: read it through MaxHealth.
    int maxHealth = 1;
    bool displayHealth = false;
    bool boss = false;
    int xp = 0;
    DropChanceData dropValueData;
    Knockback knockback = Knockback::Disable;
    std::vector<DamageType> hitEffectImmunity;
    Gradient hitParticleGradient{{{Color(1, 0, 0), 0}}};
    DamageData bodyDamage;

    /// At the present difficulty, rounded up.
    int MaxHealth() const;

    FIELDS(EnemyData, Record, displayNameInNotification, enemyName, maxHealth, displayHealth, boss, xp, dropValueData,
           knockback, hitEffectImmunity, hitParticleGradient, bodyDamage)
};

/// The curves that enemies move by unless their record says otherwise. Each goes from (0, 0) to (1, 1).
namespace MoveCurves {
Curve EarlyRush();
Curve LateRush();
Curve EaseOut();
Curve SlowMiddle();
Curve EaseInOut();
}  // namespace MoveCurves

}  // namespace Morvaine
