#pragma once

// The start-up tasks that the kinds of several areas share: a kind of another area derives from its family's and
// calls the family's set-up over its own record.

#include "data/effects/spawners.hpp"
#include "data/enemies/cave_settings.hpp"
#include "enemies/tasks/init_enemy.hpp"

namespace Morvaine::Graphs::AI {

template <class Settings, Ref<Settings> CaveSettings::* Member>
using CaveInit = InitFrom<Settings, &AreasSettings::cave, Member>;

using StartUp::Arm;

class BatInit : public CaveInit<BatSettings, &CaveSettings::bat> {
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

class SlimeInit : public CaveInit<SlimeSettings, &CaveSettings::slime> {
public:
    Param<float> moveSpeed, rotationSpeed;

    EnemyData& Init() override { return SetupVariables(Record()); }
    SlimeSettings& SetupVariables(SlimeSettings& record) {
        Copy(*this, record);
        return record;
    }

    FIELDS(SlimeInit, InitEnemy, moveSpeed, rotationSpeed)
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
        Arm(*attackHitBox.Get(), record.AttackDamage, Sender());
        attackHitBox = attackHitBox.Get();
    }

    FIELDS(BaseDeepOneInit, InitEnemy, patrolSpeedRange, followSpeedRange, headVelocity, bodyVelocity,
           stopFollowDistance, headSpinTorque, timeUntilDisappear, attackDamage, attackHitBox)
};

}  // namespace Morvaine::Graphs::AI::Init

namespace Morvaine::Graphs::AI {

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
