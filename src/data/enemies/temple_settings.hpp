/*
 * Supplies the default tuning of the temple enemies, two of which have a second stage that starts
 * at a share of their health. Enemy code reaches the values through the references in
 * TempleSettings. Within a struct the defaults are matched to one another, as with attack chances
 * that total 100 or a follow range that begins where the patrol range ends. Changing one value
 * therefore calls for a look at the ones it is paired with.
 */
#pragma once

#include "data/enemies/enemy_families.hpp"

namespace Morvaine {

struct GuardianTotemSettings : EnemyData {
    Vector2 PatrolSpeedRange{2, 3};
    // Starts at 3, where the patrol range ends, so a totem in combat moves at least as fast as on
    // patrol.
    Vector2 CombatSpeedRange{3, 3.5f};

    // Movement
    float IdleTime = 1;
    float MoveToPlayerTime = 1;
    float MoveAwayTime = 1;
    float GoBackInsideTime = 0.5f;
    float AttackKnockbackDistance = 0.5f;
    // Spreads the 0.5 of AttackKnockbackDistance over 0.8 seconds, about 0.63 units a second. If
    // the speed is worked out from the two, this can't be zero.
    float AttackKnockbackTime = 0.8f;
    float PlayerMinDistance = 2;

    // Attack Percent Chances
    float BeamPercentage = 50;
    // Beam and orb share 100 between them, so raising one means lowering the other.
    float OrbPercentage = 50;

    // Beam Settings
    DamageData BeamDamage;
    float BeamCastTime = 1;
    float BeamCooldownTime = 3;
    float BeamDuration = 2;

    // Orb Settings
    DamageData OrbDamage;
    float OrbCastTime = 1;
    float OrbCooldownTime = 3;
    float OrbVelocity = 4;

    // Death
    float ExplosionRadius = 1;
    float SpawnExplosionWaitTime = 0.1f;

    FIELDS(GuardianTotemSettings, EnemyData, PatrolSpeedRange, CombatSpeedRange, IdleTime, MoveToPlayerTime,
           MoveAwayTime, GoBackInsideTime, AttackKnockbackDistance, AttackKnockbackTime, PlayerMinDistance,
           BeamPercentage, OrbPercentage, BeamDamage, BeamCastTime, BeamCooldownTime, BeamDuration, OrbDamage,
           OrbCastTime, OrbCooldownTime, OrbVelocity, ExplosionRadius, SpawnExplosionWaitTime)
};

// Has the same members and defaults as BigInsectSettings but is a type of its own, so a change to
// the forest insect doesn't carry over to this one.
struct DarkInsectSettings : EnemyData {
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

    FIELDS(DarkInsectSettings, EnemyData, Speed, AtkCooldown, MovementCooldown, DistanceToAttack, PatrolAreaRadius,
           PatrolWaitTime, PatrolMoveTime, RandomMovementRectSize, RandomMovementOffset, CurveX, CurveY)
};

struct HatchetManSettings : BaseAxeEnemySettings {
    Vector2 IdleJumpVelocityXRange{1, 3};
    // With X and Y drawn separately, a jump leaves at anything from about 18 degrees (3, 1) to
    // about 72 (1, 3).
    Vector2 IdleJumpVelocityYRange{1, 3};

    // Death
    float DeathWaitTime = 3;

    FIELDS(HatchetManSettings, BaseAxeEnemySettings, IdleJumpVelocityXRange, IdleJumpVelocityYRange, DeathWaitTime)
};

// Sets no patrol or follow speed: the values added here cover the snake's attack and death.
struct SnakeSettings : EnemyData {
    float AttackCooldown = 2.5f;
    DamageData AttackDamageData;
    float DeathWaitTime = 3;

    FIELDS(SnakeSettings, EnemyData, AttackCooldown, AttackDamageData, DeathWaitTime)
};

struct TaskMasterSettings : EnemyData {
    Vector2 PatrolSpeedRange{1, 2};
    Vector2 FollowSpeedRange{1.5f, 2.5f};

    // Attack
    DamageData AttackDamageData;
    float AttackDistance = 2;
    float RetreatTime = 0.5f;
    float Cooldown = 1.5f;

    // Death
    float DeathWaitTime = 3;

    FIELDS(TaskMasterSettings, EnemyData, PatrolSpeedRange, FollowSpeedRange, AttackDamageData, AttackDistance,
           RetreatTime, Cooldown, DeathWaitTime)
};

struct GiantRatSettings : EnemyData {
    Vector2 PatrolSpeedRange{1, 1.5f};
    // Starts at the patrol maximum of 1.5, so a follow speed doesn't fall below a patrol speed. In
    // TaskMasterSettings the two ranges overlap instead.
    Vector2 FollowSpeedRange{1.5f, 2};

    // Attack
    DamageData AttackDamageData;
    float AttackDistance = 3;
    float RetreatTime = 1;
    float AttackCooldown = 1;

    // Stomp
    float StompDistance = 6;
    // Five times AttackCooldown, while StompDistance is twice AttackDistance: the stomp is the
    // rarer attack and reaches a player beyond 3 units.
    float StompCooldown = 5;

    // Rock Settings
    DamageData RockDamageData;
    float RockSpeedX = 4;
    // RockSpeedX is a single value, so Y is the part that varies between throws. Sideways, a
    // target 8 units away takes 2 seconds to reach.
    Vector2 RockSpeedYLimit{3, 6};

    // Death
    float ClubLifetime = 7.5f;
    float ClubTorque = 300;
    // Spans zero, so the club can fly to either side, whereas ClubYRange is positive throughout
    // and throws it upward.
    Vector2 ClubXRange{-4, 4};
    Vector2 ClubYRange{5, 8};
    float DeathWaitTime = 3;

    FIELDS(GiantRatSettings, EnemyData, PatrolSpeedRange, FollowSpeedRange, AttackDamageData, AttackDistance,
           RetreatTime, AttackCooldown, StompDistance, StompCooldown, RockDamageData, RockSpeedX, RockSpeedYLimit,
           ClubLifetime, ClubTorque, ClubXRange, ClubYRange, DeathWaitTime)
};

struct AberrationSettings : EnemyData {
    // Percent of full health: with 400 health the stage changes at 100.
    float HealthPercentageSecondStage = 25;
    int SpawnCount = 1;
    // Comes into play once SpawnCount is above 1: three spawns have two gaps, 0.3 seconds in
    // total.
    float DelayBetweenSpawn = 0.15f;
    float BellyRadius = 0.6f;
    float DelayAfterSpawn = 6;
    // With one spawn every 6 seconds and none killed, the cap of 5 is met 24 seconds after the
    // first spawn.
    int MaxEnemies = 5;
    std::vector<Ref<SceneObject>> Enemies;
    // Both lists start empty, and a random pick from an empty list has nothing to give, so the
    // data has to fill the ones in use.
    std::vector<Ref<SceneObject>> FinalEnemies;

    // Damage Forces
    Vector2 BodyDamageForce{250, 0};
    float BodyDamageTorque = 500;
    // A tenth of BodyDamageForce; both push along X with no lift.
    Vector2 StructureDamageForce{25, 0};

    FIELDS(AberrationSettings, EnemyData, HealthPercentageSecondStage, SpawnCount, DelayBetweenSpawn, BellyRadius,
           DelayAfterSpawn, MaxEnemies, Enemies, FinalEnemies, BodyDamageForce, BodyDamageTorque, StructureDamageForce)
};

struct SserthrisSettings : EnemyData {
    float HealthPercentageSecondStage = 25;
    Vector2 AverageDistance{2, 3};
    // Lies below the AverageDistance of 2 to 3, so Sserthris has to close in from its usual
    // distance before it can strike.
    float DistanceToAttack = 1.2f;

    // Stage A
    float VerticalAttackChanceStageA = 25;
    float HorizontalAttackChanceStageA = 25;
    float TailChanceStageA = 20;
    // Completes the attack shares of stage A: 25 + 25 + 20 + 30 is 100. Stage B has
    // ThrowBladeChance in its place with the same 30, which is why neither name carries a stage.
    float SpitChance = 30;
    float DodgeChanceStageA = 50;
    float MoveBackChanceStageA = 50;

    // Variables Stage A
    float IdleTimeStageA = 4;
    float ForwardSpeedStageA = 7;
    float BackwardSpeedStageA = 7;

    // Chances Stage B
    float VerticalAttackChanceStageB = 25;
    float HorizontalAttackChanceStageB = 25;
    float TailChanceStageB = 20;
    float ThrowBladeChance = 30;
    // Dodging and moving back add up to 125 in this stage, so unlike the attack chances they can't
    // be two shares of one draw from 100.
    float DodgeChanceStageB = 75;
    float MoveBackChanceStageB = 50;

    // Variables Stage B
    float IdleTimeStageB = 3;
    float ForwardSpeedStageB = 7;
    float BackwardSpeedStageB = 7;

    // Dodge
    float DodgeMinDistanceFromPlayer = 4;
    float DodgeSpeed = 7;
    // At DodgeSpeed 7 a dodge covers 3.5 units, so changing either value changes how far it
    // carries.
    float DodgeDuration = 0.5f;
    float DelayAfterDodge = 1;

    // Dash
    float CorneredDistance = 2;
    float DelayAfterDash = 1;
    float DashSpeed = 16;

    // Spit
    float SpitGravity = 2;
    float SpitSpeed = 8;
    Vector2 SpitYRange{1, 5};

    // Blade
    float BladeSpeed = 2;
    float BladeWaitingTime = 2;

    // Damage
    DamageData VerticalDamage;
    DamageData HorizontalDamage;
    DamageData TailDamage;
    DamageData SpitDamage;
    // The five damage entries match the five attacks, with spit in stage A and the blade in stage
    // B, so those two can be balanced separately.
    DamageData BladeDamage;

    // VFX
    Morvaine::TrailData TrailData{0.02f, 0.1f, 1};
    Color SecondStageColorLerp{1, 0, 0, 1};
    float ColorLerpDuration = 0.2f;

    FIELDS(SserthrisSettings, EnemyData, HealthPercentageSecondStage, AverageDistance, DistanceToAttack,
           VerticalAttackChanceStageA, HorizontalAttackChanceStageA, TailChanceStageA, SpitChance, DodgeChanceStageA,
           MoveBackChanceStageA, IdleTimeStageA, ForwardSpeedStageA, BackwardSpeedStageA, VerticalAttackChanceStageB,
           HorizontalAttackChanceStageB, TailChanceStageB, ThrowBladeChance, DodgeChanceStageB, MoveBackChanceStageB,
           IdleTimeStageB, ForwardSpeedStageB, BackwardSpeedStageB, DodgeMinDistanceFromPlayer, DodgeSpeed,
           DodgeDuration, DelayAfterDodge, CorneredDistance, DelayAfterDash, DashSpeed, SpitGravity, SpitSpeed,
           SpitYRange, BladeSpeed, BladeWaitingTime, VerticalDamage, HorizontalDamage, TailDamage, SpitDamage,
           BladeDamage, TrailData, SecondStageColorLerp, ColorLerpDuration)
};

struct TempleSettings : Record {
    Ref<GuardianTotemSettings> hakkug;
    Ref<DarkInsectSettings> darkInsect;
    Ref<HatchetManSettings> hatchetMan;
    Ref<SnakeSettings> snake;
    Ref<TaskMasterSettings> taskMaster;
    Ref<GiantRatSettings> giantRat;
    // The worm is tuned as a plain slime. A setting added to SlimeSettings shows up here and also
    // in FlameSlimeSettings, which derives from it.
    Ref<SlimeSettings> aberrationWorm;
    Ref<AberrationSettings> aberration;
    Ref<SserthrisSettings> sserthris;

    FIELDS(TempleSettings, Record, hakkug, darkInsect, hatchetMan, snake, taskMaster, giantRat, aberrationWorm,
           aberration, sserthris)
};

}  // namespace Morvaine
