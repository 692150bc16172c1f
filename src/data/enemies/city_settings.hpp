#pragma once

#include "data/enemies/enemy_families.hpp"

namespace Morvaine {

/// Which of its two records a gargoyle reads.
enum class GargoyleType { City, Cathedral };

struct GargoyleSettings : EnemyData {
    float IdleTime = 2;

    // Ground Chances
    float GroundFireballChance = 70;

    // Air Chances
    float MoveChance = 20;
    float ShortDiveChance = 30;
    float LongDiveChance = 20;
    float AirFireballChance = 20;
    float LandChance = 10;

    // Movement
    float HorizontalMovementDistance = 2;
    float FlightSpeed = 1.2f;
    float DescentSpeed = 3;
    float AscentSpeed = 3;

    // Short Dive
    float ShortDivePreparationSpeed = 3;
    float DelayBeforeShortDive = 0.25f;
    float ShortDiveSpeed = 5;

    // Long Dive
    float LongDiveAscentSpeed = 5;
    float DelayBeforeLongDive = 0.5f;
    float LongDiveSpeed = 5;

    // Air Fireball
    float AirFireballSpeed = 4;
    float AirFireballOpeningAngle = 70;
    DamageData AirFireballDamage;

    // Ground Fireball
    float GroundFireballSpeed = 4;
    float GroundFireballDelayToNext = 0.5f;
    int GroundFireballCount = 3;
    DamageData GroundFireballDamage;

    // Claw Attack
    float ClawMaxDistance = 1;
    DamageData ClawDamage;

    // Death
    Vector2 DeathExplosionArea{1.5f, 1.5f};
    float DeathFrequencyExplosion = 0.2f;
    float DeathDuration = 4;

    // VFX
    Morvaine::TrailData TrailData{0.2f, 0.1f, 1};

    FIELDS(GargoyleSettings, EnemyData, IdleTime, GroundFireballChance, MoveChance, ShortDiveChance, LongDiveChance,
           AirFireballChance, LandChance, HorizontalMovementDistance, FlightSpeed, DescentSpeed, AscentSpeed,
           ShortDivePreparationSpeed, DelayBeforeShortDive, ShortDiveSpeed, LongDiveAscentSpeed, DelayBeforeLongDive,
           LongDiveSpeed, AirFireballSpeed, AirFireballOpeningAngle, AirFireballDamage, GroundFireballSpeed,
           GroundFireballDelayToNext, GroundFireballCount, GroundFireballDamage, ClawMaxDistance, ClawDamage,
           DeathExplosionArea, DeathFrequencyExplosion, DeathDuration, TrailData)
};

struct ThiefSettings : EnemyData {
    Vector2 PatrolSpeedRange{2, 2.8f};

    // Thief Attack
    DamageData ProjectileDamage;
    Vector2 AttackCooldownRange{2, 2.8f};
    Vector2 ProjectileSpeedRange{5, 7};
    float ProjectileDespawnTime = 5;

    // Thief Jump
    Vector2 WaitTimeBeforeJumpRange{1, 1.5f};
    Vector2 JumpVelocityXRange{3, 5};
    Vector2 JumpVelocityYRange{3, 5};

    // Thief Death
    Vector2 DeathJumpVelocityXRange{2, 3};
    Vector2 DeathJumpVelocityYRange{0.5f, 1.5f};
    float TimeBeforeDespawn = 3;

    // Dead Thief Trail
    Morvaine::TrailData TrailData{0.075f, 1, 1};

    FIELDS(ThiefSettings, EnemyData, PatrolSpeedRange, ProjectileDamage, AttackCooldownRange, ProjectileSpeedRange,
           ProjectileDespawnTime, WaitTimeBeforeJumpRange, JumpVelocityXRange, JumpVelocityYRange,
           DeathJumpVelocityXRange, DeathJumpVelocityYRange, TimeBeforeDespawn, TrailData)
};

struct ScarecrowSettings : EnemyData {
    float DeathWaitTime = 3;
    Vector2 PatrolSpeedRange{2, 3};
    Vector2 FollowSpeedRange{2.5f, 3.5f};
    float UpdateFollowDirection = 0.6f;
    float RetreatTime = 2;

    // Attack
    float SpawnWaitTimeAfterSummon = 0.5f;
    float WaitTimeBetweenSpawns = 0;
    float CooldownTime = 5;

    // Crow Settings
    DamageData CrowDamageData;
    float CrowLifetime = 15;
    Vector2 CrowSpeedRange{6, 7};

    FIELDS(ScarecrowSettings, EnemyData, DeathWaitTime, PatrolSpeedRange, FollowSpeedRange, UpdateFollowDirection,
           RetreatTime, SpawnWaitTimeAfterSummon, WaitTimeBetweenSpawns, CooldownTime, CrowDamageData, CrowLifetime,
           CrowSpeedRange)
};

struct ShieldManSettings : EnemyData {
    float Speed = 3.5f;
    float SlowdownAceleration = 4;

    // Fireball Attack
    float AttackChance = 25;
    float TimeBetweenAttackChecks = 2;
    DamageData FireBallDamage;
    Vector2 FireBallVelocity{4, 0};

    // Death
    Vector2 ShieldParticleVelocity{1, 3};
    Vector2 WheelParticleVelocity{-1, 3};
    float DeathElementsLifetime = 3;

    FIELDS(ShieldManSettings, EnemyData, Speed, SlowdownAceleration, AttackChance, TimeBetweenAttackChecks,
           FireBallDamage, FireBallVelocity, ShieldParticleVelocity, WheelParticleVelocity, DeathElementsLifetime)
};

struct BigMouthSettings : EnemyData {
    float AttackCooldown = 0.1f;
    DamageData AttackDamageData;

    // Death
    Vector2 ExplosionAreaSize{4, 1};
    float SpawnExplosionWaitTime = 0.2f;
    float DeathDuration = 3;

    FIELDS(BigMouthSettings, EnemyData, AttackCooldown, AttackDamageData, ExplosionAreaSize, SpawnExplosionWaitTime,
           DeathDuration)
};

struct BanditSettings : EnemyData {
    float DeathDuration = 3;
    float PatrolTimeToTurn = 2.5f;
    float FlipUpdateTime = 0.2f;
    Vector2 PatrolSpeedRange{3, 4};
    Vector2 FollowSpeedRange{3.5f, 4.5f};
    Vector2 RunSpeedRange{3.5f, 4.5f};

    // Small Jumps
    int SmallJumpsAmount = 2;
    Vector2 SmallJumpXRange{-1, 1};
    Vector2 SmallJumpYRange{3, 4};

    // Big Jump
    Vector2 BigJumpXRange{-1, 1};
    Vector2 BigJumpYRange{4, 5};

    // Dash
    Curve DashCurve = MoveCurves::EaseOut();
    float DashDuration = 0.5f;
    float DashDistance = 4;

    // Steal
    Vector2 StealPercentage{0.15f, 0.2f};

    // Trail Generator
    Morvaine::TrailData TrailData{0.05f, 0.5f, 1};

    FIELDS(BanditSettings, EnemyData, DeathDuration, PatrolTimeToTurn, FlipUpdateTime, PatrolSpeedRange,
           FollowSpeedRange, RunSpeedRange, SmallJumpsAmount, SmallJumpXRange, SmallJumpYRange, BigJumpXRange,
           BigJumpYRange, DashCurve, DashDuration, DashDistance, StealPercentage, TrailData)
};

struct NinjaSettings : EnemyData {
    float PatrolTimeToTurn = 2.5f;
    Vector2 PatrolSpeedRange{2, 2.8f};
    float DelayToDeathParticle = 1;

    // Combat
    float IdleTime = 1;
    float ChaseDistance = 5;
    float DashSpeed = 6;
    float DashDuration = 0.25f;

    // Dagger Attack
    float MaxAttackDuration = 2;
    float DistanceToStartAttack = 3;
    float DistanceToExecuteAttack = 0.65f;
    DamageData DaggerAttackDamage;

    // Dodge
    float DodgeChance = 50;
    float DodgeChangeAfterAttack = 50;
    float DodgeMinTargetDistance = 2;
    float DodgeJumpDistance = -2;
    float DodgeJumpDuration = 0.2f;

    // VFX
    Morvaine::TrailData TrailData{0.01f, 0.1f, 1};
    float TrailFrequency = 0.01f;
    float TrailDuration = 0.1f;
    Ref<Engine::Material> Material;

    FIELDS(NinjaSettings, EnemyData, PatrolTimeToTurn, PatrolSpeedRange, DelayToDeathParticle, IdleTime, ChaseDistance,
           DashSpeed, DashDuration, MaxAttackDuration, DistanceToStartAttack, DistanceToExecuteAttack,
           DaggerAttackDamage, DodgeChance, DodgeChangeAfterAttack, DodgeMinTargetDistance, DodgeJumpDistance,
           DodgeJumpDuration, TrailData, TrailFrequency, TrailDuration, Material)
};

struct CitySettings : Record {
    Ref<GargoyleSettings> gargoyle;
    Ref<ThiefSettings> thief;
    Ref<ScarecrowSettings> scarecrow;
    Ref<ShieldManSettings> shieldMan;
    Ref<BigMouthSettings> bigMouth;
    Ref<BanditSettings> bandit;
    Ref<NinjaSettings> ninja;

    FIELDS(CitySettings, Record, gargoyle, thief, scarecrow, shieldMan, bigMouth, bandit, ninja)
};

}  // namespace Morvaine
