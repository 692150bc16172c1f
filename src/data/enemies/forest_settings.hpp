/*
 * Sets out the default tuning of the forest enemies, from small insects to the two-stage golem,
 * for enemy code to read. ForestSettings is the entry point and refers to the enemy records and to
 * the wheel ritual. The ritual's record sizes its lists in OnValidate, while the enemy structs
 * declare no check of their own. Totals of chances and the order of range bounds therefore rest on
 * whoever edits the values.
 */
#pragma once

#include "data/enemies/enemy_families.hpp"
#include "data/enemies/wheel_ritual_settings.hpp"

namespace Morvaine {

struct SmallInsectSettings : EnemyData {
    float StartFollowDistance = 2;
    // Comes on top of StartFollowDistance: the chase starts at 2 and holds up to 3, so a player
    // standing near 2 doesn't start and stop it repeatedly.
    float ChaseRangeExtraDistance = 1;
    float CollisionDistance = 1;

    // Idle Area Patrol
    float PatrolAreaRadius = 1.2f;
    float ReturnToOriginSpeed = 3;

    // Times
    float PatrolWaitTime = 2;
    float PatrolMoveTime = 1;
    float FarFromPlayerMoveTime = 1.5f;
    float CloseToPlayerMoveTime = 1;

    // Move Curves
    Curve CurveX = MoveCurves::EarlyRush();
    // X rushes early and Y late, so a move between two points bends. The same curve on both axes
    // would give a straight line.
    Curve CurveY = MoveCurves::LateRush();

    // Near Target Move Area
    Vector2 AreaOffset{0, 0};
    Vector2 MoveAreaSize{0.5f, 0.25f};

    // Runway Move Area
    Vector2 EscapeAreaOffset{0, 1};
    // With the offset as its centre, an area 2 high at height 1 reaches from 0 to 2 above the
    // reference point, so an escape doesn't lead below it.
    Vector2 EscapeMoveAreaSize{2, 2};

    FIELDS(SmallInsectSettings, EnemyData, StartFollowDistance, ChaseRangeExtraDistance, CollisionDistance,
           PatrolAreaRadius, ReturnToOriginSpeed, PatrolWaitTime, PatrolMoveTime, FarFromPlayerMoveTime,
           CloseToPlayerMoveTime, CurveX, CurveY, AreaOffset, MoveAreaSize, EscapeAreaOffset, EscapeMoveAreaSize)
};

struct MagicTotemSettings : EnemyData {
    float Gravity = 1;

    // Atk Settings
    float AttackCooldown = 3;
    float AttackkVelocity = 3;
    DamageData AttackDamage;

    FIELDS(MagicTotemSettings, EnemyData, Gravity, AttackCooldown, AttackkVelocity, AttackDamage)
};

// Has the same gravity and cooldown defaults as MagicTotemSettings but no attack velocity. The
// types are separate, so tuning one totem leaves the other alone.
struct FlameTotemSettings : EnemyData {
    float Gravity = 1;

    // Atk Settings
    float AttackCooldown = 3;
    DamageData AttackDamage;

    FIELDS(FlameTotemSettings, EnemyData, Gravity, AttackCooldown, AttackDamage)
};

struct TongueZombieSettings : EnemyData {
    // General Settings
    Vector2 PatrolSpeedRange{0.5f, 1};
    float GruntWaitTime = 4;

    // Attack
    float AttackCooldown = 3;
    DamageData AttackDamage;

    FIELDS(TongueZombieSettings, EnemyData, PatrolSpeedRange, GruntWaitTime, AttackCooldown, AttackDamage)
};

struct VomitZombieSettings : EnemyData {
    // General Settings
    Vector2 PatrolSpeedRange{0.5f, 1};
    float GruntWaitTime = 4;

    // Vomit
    Vector2 VomitSpeedYLimitRange{3, 6};
    // The highest X speed equals the lowest Y speed, so a pair from the two ranges launches at 45
    // degrees or steeper: (3, 3) gives 45 and (1, 6) about 80.
    Vector2 VomitSpeedXRange{1, 3};
    float VomitCooldown = 3;
    DamageData VomitDamage;

    FIELDS(VomitZombieSettings, EnemyData, PatrolSpeedRange, GruntWaitTime, VomitSpeedYLimitRange, VomitSpeedXRange,
           VomitCooldown, VomitDamage)
};

struct BigEyeSettings : EnemyData {
    float SleepCooldown = 2;
    float DeathDownfallSpeed = 1;
    float TentacleRotationSpeed = 20;

    // Attack
    DamageData HandAttackDamageData;

    // Movement
    float MoveSpeed = 3;
    // Not a lower and an upper bound, as 4 comes before 1: X and Y give the reach on the two axes,
    // wide sideways and shallow in height.
    Vector2 RandomMovementRange{4, 1};
    Vector2 RandomMovementOffset{0, 2.25f};

    // Death
    float DeathGravityScale = 0.4f;
    // A distance and not a time, so a slower fall also keeps the dead body around for longer.
    float DeathDistanceToDisappear = 40;
    float SpawnExplosionWaitTime = 0.2f;
    float ExplosionRadius = 1;

    FIELDS(BigEyeSettings, EnemyData, SleepCooldown, DeathDownfallSpeed, TentacleRotationSpeed, HandAttackDamageData,
           MoveSpeed, RandomMovementRange, RandomMovementOffset, DeathGravityScale, DeathDistanceToDisappear,
           SpawnExplosionWaitTime, ExplosionRadius)
};

struct BigInsectSettings : EnemyData {
    float Speed = 3;
    float AtkCooldown = 1;
    float MovementCooldown = 1;
    float DistanceToAttack = 2;

    // Idle Area Patrol
    float PatrolAreaRadius = 1.2f;
    float PatrolWaitTime = 2;
    float PatrolMoveTime = 1;

    // Random Movement
    Vector2 RandomMovementRectSize{2, 1};
    Vector2 RandomMovementOffset{0, 1.5f};

    // Move Curves
    Curve CurveX = MoveCurves::EarlyRush();
    Curve CurveY = MoveCurves::LateRush();

    FIELDS(BigInsectSettings, EnemyData, Speed, AtkCooldown, MovementCooldown, DistanceToAttack, PatrolAreaRadius,
           PatrolWaitTime, PatrolMoveTime, RandomMovementRectSize, RandomMovementOffset, CurveX, CurveY)
};

struct PlantWomanSettings : EnemyData {
    // Root Attack
    float RootParticlesPreDelay = 1;
    float RootAttackCooldown = 3;
    float DelayBeginRootAttack = 0.5f;
    // Gap between one root and the next: at 0.5 the third root comes 1 second after the first.
    float DelayBetweenRoots = 0.5f;
    DamageData RootDamage;

    // Spit Attack
    float SpitAttackCooldown = 2;
    float SpitAttackDistance = 3.5f;
    // The horizontal speed is a single value, so flight time grows with distance: the 3.5 units of
    // SpitAttackDistance take about 0.58 seconds.
    float SpitSeedX = 6;
    Vector2 SpitSeedYLimit{1, 5};
    DamageData SpitDamage;

    // Death
    float DeathWaitTime = 3;

    FIELDS(PlantWomanSettings, EnemyData, RootParticlesPreDelay, RootAttackCooldown, DelayBeginRootAttack,
           DelayBetweenRoots, RootDamage, SpitAttackCooldown, SpitAttackDistance, SpitSeedX, SpitSeedYLimit, SpitDamage,
           DeathWaitTime)
};

struct InsectHiveSettings : EnemyData {
    float EnemyVision = 4;
    int MaxEnemiesAmount = 3;
    float SpawnCooldown = 2;

    FIELDS(InsectHiveSettings, EnemyData, EnemyVision, MaxEnemiesAmount, SpawnCooldown)
};

struct GolemSettings : EnemyData {
    // On a scale of 0 to 100: a golem with 200 health would change stage at 60.
    float HealthPercentageSecondStage = 30;
    float IdleTimeStageA = 4;
    float IdleTimeStageB = 3;
    float MoveSpeedStageA = 2.5f;
    float MoveSpeedStageB = 3.25f;

    // Stones
    int StonesCountStageA = 2;
    // Spread evenly, the 2 stones of stage A sit 180 degrees apart and these 3 sit 120 degrees
    // apart.
    int StonesCountStageB = 3;
    float StonesAngleReference = 0;
    // Seconds for a full circle: 360 / 5 is 72 degrees a second at whatever radius, so a larger
    // StonesRadiusDistance makes the stones travel faster.
    float StonesLapDuration = 5;
    float StonesRadiusDistance = 1.5f;
    float StonesScreamingTime = 1.5f;
    DamageData StonesDamage;

    // Punch
    float PunchChanceStageA = 30;
    // The chances for punch, flamethrower, stake and mouth beam add up to 100 in both stages: 30 +
    // 30 + 30 + 10. Raising one without lowering another breaks that total. The skip beam chances
    // stand outside it.
    float PunchChanceStageB = 30;
    float PunchDelayToAttack = 3;
    float PunchBackwardSpeed = 5;
    // Covered in 0.2 seconds at PunchBackwardSpeed 5, a short pull back ahead of the strike at 12.
    float PunchBackwardDistance = 1;
    float PunchDelayBeforeAttack = 1;
    float PunchForwardSpeed = 12;
    float PunchDelayAfterAttack = 1;
    float PunchDelayToMove = 3;
    DamageData PunchDamage;

    // Flamethrower
    float FlamethrowerChanceStageA = 30;
    float FlamethrowerChanceStageB = 30;
    int FireballCount = 6;
    // Total spread in degrees of the FireballCount shots. If the first and last shots lie on the
    // edges, 6 shots leave five gaps of 14 degrees, and a count of 1 would leave no gap to divide
    // by.
    float FlamethrowerOpeningAngle = 70;
    float FireballSpawnFrequency = 2;
    float FireballSpeed = 5;
    DamageData FlamesDamage;

    // Stake
    float StakeChanceStageA = 30;
    float StakeChanceStageB = 30;
    float SkipBeamChanceStageA = 30;
    // Zero against 30 in stage A, so chance doesn't skip the beam in the second stage.
    float SkipBeamChanceStageB = 0;
    float StakesDuration = 12;
    float StakesHorizontalSpeed = 4;
    float StakesDistanceToAttack = 0.5f;
    float StakesDescentSpeed = 7;
    float StakesAscentSpeed = 4;
    float StakesCooldown = 3;
    DamageData StakeDamage;

    // Mouth Beam
    float MouthBeamChanceStageA = 10;
    float MouthBeamChanceStageB = 10;
    float MouthBeamDescentSpeed = 10;
    float MouthBeamDelayBeforeAttack = 1;
    // With the delays before and after it, the beam takes 3 seconds, not counting the descent.
    float MouthBeamDuration = 1;
    float MouthBeamDelayAfterAttack = 1;
    DamageData MouthBeamDamage;

    // Death
    float DeathGravity = 0.1f;
    Vector2 DeathExplosionArea{1.5f, 1.5f};
    float DeathFrequencyExplosion = 0.2f;
    float DeathDuration = 4;

    // Mouth Beam
    Color SecondStageColorLerp{0, 1, 1, 1};
    float ColorLerpFrequency = 0.2f;
    // The type carries its namespace because the member has the same name: inside the struct,
    // plain TrailData would come to mean the member.
    Morvaine::TrailData TrailData{0.02f, 0.1f, 1};

    FIELDS(GolemSettings, EnemyData, HealthPercentageSecondStage, IdleTimeStageA, IdleTimeStageB, MoveSpeedStageA,
           MoveSpeedStageB, StonesCountStageA, StonesCountStageB, StonesAngleReference, StonesLapDuration,
           StonesRadiusDistance, StonesScreamingTime, StonesDamage, PunchChanceStageA, PunchChanceStageB,
           PunchDelayToAttack, PunchBackwardSpeed, PunchBackwardDistance, PunchDelayBeforeAttack, PunchForwardSpeed,
           PunchDelayAfterAttack, PunchDelayToMove, PunchDamage, FlamethrowerChanceStageA, FlamethrowerChanceStageB,
           FireballCount, FlamethrowerOpeningAngle, FireballSpawnFrequency, FireballSpeed, FlamesDamage,
           StakeChanceStageA, StakeChanceStageB, SkipBeamChanceStageA, SkipBeamChanceStageB, StakesDuration,
           StakesHorizontalSpeed, StakesDistanceToAttack, StakesDescentSpeed, StakesAscentSpeed, StakesCooldown,
           StakeDamage, MouthBeamChanceStageA, MouthBeamChanceStageB, MouthBeamDescentSpeed, MouthBeamDelayBeforeAttack,
           MouthBeamDuration, MouthBeamDelayAfterAttack, MouthBeamDamage, DeathGravity, DeathExplosionArea,
           DeathFrequencyExplosion, DeathDuration, SecondStageColorLerp, ColorLerpFrequency, TrailData)
};

struct ForestSettings : Record {
    // This record holds one symbol and one penalty for a section, and its validation rejects a
    // negative section count.
    Ref<WheelRitualSettings> wheelRitual;
    Ref<SmallInsectSettings> smallInsect;
    Ref<MagicTotemSettings> magicTotem;
    Ref<FlameTotemSettings> flameTotem;
    Ref<TongueZombieSettings> tongueZombie;
    Ref<VomitZombieSettings> vomitZombie;
    Ref<BigEyeSettings> bigEye;
    Ref<BigInsectSettings> bigInsect;
    Ref<PlantWomanSettings> plantWoman;
    Ref<InsectHiveSettings> insectHive;
    Ref<GolemSettings> golem;

    FIELDS(ForestSettings, Record, wheelRitual, smallInsect, magicTotem, flameTotem, tongueZombie, vomitZombie, bigEye,
           bigInsect, plantWoman, insectHive, golem)
};

}  // namespace Morvaine
