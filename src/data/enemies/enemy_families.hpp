#pragma once

#include "data/enemies/enemy_data.hpp"

namespace Morvaine {

// The records that enemies of several areas share or derive from.

struct BaseAxeEnemySettings : EnemyData {
    DamageData ProjectileDamage;
    Vector2 AttackCooldownRange{2, 2.8f};
    float ProjectileDespawnTime = 5;
    float HatchetSpeedX = 6;
    Vector2 HatchetSpeedYLimit{1, 5};

    // Jump
    Vector2 WaitTimeBeforeJumpRange{1, 1.5f};
    Vector2 JumpVelocityXRange{3, 5};
    Vector2 JumpVelocityYRange{3, 5};

    FIELDS(BaseAxeEnemySettings, EnemyData, ProjectileDamage, AttackCooldownRange, ProjectileDespawnTime, HatchetSpeedX,
           HatchetSpeedYLimit, WaitTimeBeforeJumpRange, JumpVelocityXRange, JumpVelocityYRange)
};

struct BaseDeepOneSettings : EnemyData {
    Vector2 PatrolSpeedRange{2, 2.8f};
    Vector2 FollowSpeedRange{3, 4};
    float StopFollowDistance = 10;

    // Attack Damage
    DamageData AttackDamage;

    // Head Roll
    float HeadSpinTorque = 0.1f;
    Vector2 HeadVelocity{3, 2};

    // Body Death
    Vector2 BodyVelocity{2, 3};
    float TimeUntilDisappear = 3;

    FIELDS(BaseDeepOneSettings, EnemyData, PatrolSpeedRange, FollowSpeedRange, StopFollowDistance, AttackDamage,
           HeadSpinTorque, HeadVelocity, BodyVelocity, TimeUntilDisappear)
};

struct BaseGhostSettings : EnemyData {
    float StartFollowDistance = 4;
    float ChaseRangeExtraDistance = 2;
    TrailData trailData{0.075f, 1, 1.5f};

    // Times
    float MoveTime = 3;
    float SpellCooldown = 1;

    // Movement
    Vector2 AreaOffset{0, 1};
    Vector2 MoveAreaSize{3, 2};
    Curve CurveX = MoveCurves::EarlyRush();
    Curve CurveY = MoveCurves::LateRush();

    FIELDS(BaseGhostSettings, EnemyData, StartFollowDistance, ChaseRangeExtraDistance, trailData, MoveTime,
           SpellCooldown, AreaOffset, MoveAreaSize, CurveX, CurveY)
};

struct SlimeSettings : EnemyData {
    float MoveSpeed = 1;
    float RotationSpeed = 60;

    FIELDS(SlimeSettings, EnemyData, MoveSpeed, RotationSpeed)
};

}  // namespace Morvaine
