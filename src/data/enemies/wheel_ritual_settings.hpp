#pragma once

#include "data/battle/damage_data.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine {

/// What one section of the ritual wheel does to the player.
struct Penalty {
    enum class PenaltyType { Victory, RegularDamage, PercentageDamage, ManaRemoval, EnemySpawn };

    PenaltyType penaltyType = PenaltyType::Victory;
    std::vector<Ref<SceneObject>> enemyPrefabs;
    DamageData damage;
    /// From 0 to 100.
    float damagePercentage = 0, manaPercentage = 0;

    FIELDS(Penalty, void, penaltyType, enemyPrefabs, damage, damagePercentage, manaPercentage)
};

struct WheelRitualSettings : Record {
    /// The share of the gap to its target speed that the wheel closes in a second.
    float smoothness = 0;
    /// Degrees a second.
    float maximumVelocity = 0;
    int sectionCount = 0;
    std::vector<Ref<Sprite>> ritualSymbols;
    float interactionTime = 0;
    float stopVelocityOffset = 0;
    std::vector<Penalty> penalties;

    /// Gives both lists one entry a section.
    void OnValidate() override;

    FIELDS(WheelRitualSettings, Record, smoothness, maximumVelocity, sectionCount, ritualSymbols, interactionTime,
           stopVelocityOffset, penalties)
};

}  // namespace Morvaine
