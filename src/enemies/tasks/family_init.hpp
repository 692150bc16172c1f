#pragma once

// The start-up tasks that enemies of several areas build on: a member of another area extends one of these and runs
// its set-up first, over its own record seen as the family's.

#include "data/effects/spawners.hpp"
#include "data/enemies/cave_settings.hpp"
#include "enemies/tasks/init_enemy.hpp"

namespace Morvaine::Graphs::AI {

/// The cave's bat, and the base of the bats of other areas.
class BatInit : public InitFrom<BatSettings, &AreasSettings::cave, &CaveSettings::bat> {
public:
    Param<float> speed, eyeBlinkDelay;

    EnemyData& Init() override { return SetupVariables(Record()); }
    /// Also for the bats of other areas, over their own record.
    virtual BatSettings& SetupVariables(BatSettings& record) {
        Copy(*this, record);
        return record;
    }

    FIELDS(BatInit, InitEnemy, speed, eyeBlinkDelay)
};

/// The cave's slime, and the base of the slimes of other areas.
class SlimeInit : public InitFrom<SlimeSettings, &AreasSettings::cave, &CaveSettings::slime> {
public:
    Param<float> moveSpeed, rotationSpeed;

    EnemyData& Init() override { return SetupVariables(Record()); }
    SlimeSettings& SetupVariables(SlimeSettings& record) {
        Copy(*this, record);
        return record;
    }

    FIELDS(SlimeInit, InitEnemy, moveSpeed, rotationSpeed)
};

class BaseGhostInit : public InitEnemy {
public:
    Param<float> startFollowDistance, chaseRangeExtraDistance, moveTime, spellCooldown, chaseRange;
    Param<Curve> curveX, curveY;
    Param<Vector2> areaOffset, moveAreaSize;
    Param<Ref<TrailGenerator>> trailGenerator;

    void SetupBaseVariables(BaseGhostSettings& record) {
        Copy(*this, record);
        chaseRange = startFollowDistance.Get() + chaseRangeExtraDistance.Get();
        // The ghosts are the only ones that leave a trail from the start.
        trailGenerator.Get()->Init(record.trailData);
        trailGenerator.Get()->SetEnabled(true);
    }

    FIELDS(BaseGhostInit, InitEnemy, startFollowDistance, chaseRangeExtraDistance, moveTime, spellCooldown, chaseRange,
           curveX, curveY, areaOffset, moveAreaSize, trailGenerator)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine::Graphs::AI::Init {

class BaseDeepOneInit : public InitEnemy {
public:
    Param<Vector2> patrolSpeedRange, followSpeedRange, headVelocity, bodyVelocity;
    Param<float> stopFollowDistance, headSpinTorque, timeUntilDisappear;
    Param<DamageData> attackDamage;
    Param<Ref<HitBox>> attackHitBox;

    void SetupBaseVariables(BaseDeepOneSettings& record) {
        Copy(*this, record);
        StartUp::Arm(*attackHitBox.Get(), record.AttackDamage, Sender());
        attackHitBox = attackHitBox.Get();
    }

    FIELDS(BaseDeepOneInit, InitEnemy, patrolSpeedRange, followSpeedRange, headVelocity, bodyVelocity,
           stopFollowDistance, headSpinTorque, timeUntilDisappear, attackDamage, attackHitBox)
};

}  // namespace Morvaine::Graphs::AI::Init
