#pragma once

#include "data/enemies/cathedral_bosses.hpp"
#include "data/enemies/cave_settings.hpp"
#include "data/enemies/city_settings.hpp"
#include "data/enemies/enemy_families.hpp"

namespace Morvaine {

struct DarkBeastSettings : EnemyData {
    DamageData AttackDamageData;
    float TentaclesDeathWaitTime = 0.05f;
    float AttackCooldown = 3;

    FIELDS(DarkBeastSettings, EnemyData, AttackDamageData, TentaclesDeathWaitTime, AttackCooldown)
};

struct EletricDeepOneSettings : BaseDeepOneSettings {
    float ShockDistance = 1.2f;
    float ShockCooldown = 3;
    DamageData ShockDamage;

    FIELDS(EletricDeepOneSettings, BaseDeepOneSettings, ShockDistance, ShockCooldown, ShockDamage)
};

struct FlameGhostSettings : BaseGhostSettings {
    DamageData FireballDamageData;
    float FireballSpeed = 6;
    float FireballLifetime = 10;
    float CastTime = 2;

    FIELDS(FlameGhostSettings, BaseGhostSettings, FireballDamageData, FireballSpeed, FireballLifetime, CastTime)
};

struct SwordKnightSettings : EnemyData {
    Vector2 PatrolSpeedRange{1, 1.5f};

    // Alert State
    Vector2 AlertSpeedRange{1, 1.5f};
    float AlertMoveTime = 2;
    float AlertIdleTime = 2;

    // Close Attack
    DamageData CloseAttackDamageData;
    float CloseAttackDistance = 2;
    float CloseAttackCooldown = 3;

    // Magic Attack
    DamageData MagicDamageData;
    float MagicAttackLifetime = 5;
    float MagicAttackSpeed = 6;
    float MagicAttackCooldown = 7;
    float MagicAttackMinDistance = 5;

    // Death
    float DeathWaitTime = 3;

    FIELDS(SwordKnightSettings, EnemyData, PatrolSpeedRange, AlertSpeedRange, AlertMoveTime, AlertIdleTime,
           CloseAttackDamageData, CloseAttackDistance, CloseAttackCooldown, MagicDamageData, MagicAttackLifetime,
           MagicAttackSpeed, MagicAttackCooldown, MagicAttackMinDistance, DeathWaitTime)
};

struct SpikeSlimeSettings : SlimeSettings {
    float SpikesCooldown = 3;
    DamageData SpikesDamage;

    FIELDS(SpikeSlimeSettings, SlimeSettings, SpikesCooldown, SpikesDamage)
};

struct OldLadySettings : EnemyData {
    DamageData FireDamageData;
    Vector2 PatrolSpeedRange{1.5f, 2};
    float FireLifetime = 3;
    float SpawnFireWaitTime = 0.1f;
    float DeathWaitTime = 3;

    FIELDS(OldLadySettings, EnemyData, FireDamageData, PatrolSpeedRange, FireLifetime, SpawnFireWaitTime, DeathWaitTime)
};

struct BowManSettings : EnemyData {
    Vector2 PatrolSpeedRange{1.5f, 2};
    Vector2 AttackSpeedRange{1.5f, 2};
    float MinimalDistance = 4;
    float AttackCooldown = 3;
    float DeathWaitTime = 3;

    // Arrow Settings
    DamageData ArrowDamageData;
    float ArrowLifetime = 10;
    float ArrowSpeed = 15;

    FIELDS(BowManSettings, EnemyData, PatrolSpeedRange, AttackSpeedRange, MinimalDistance, AttackCooldown,
           DeathWaitTime, ArrowDamageData, ArrowLifetime, ArrowSpeed)
};

struct SpearKnightSettings : EnemyData {
    DamageData AttackDamageData;
    Vector2 PatrolSpeedRange{0.5f, 1.5f};
    float HorCooldown = 2;
    float VerCooldown = 2;
    float IdleTime = 2;
    float DeathWaitTime = 3;

    // Walk Steps
    int MinSteps = 1;
    int MaxSteps = 3;

    FIELDS(SpearKnightSettings, EnemyData, AttackDamageData, PatrolSpeedRange, HorCooldown, VerCooldown, IdleTime,
           DeathWaitTime, MinSteps, MaxSteps)
};

struct BishopSettings : EnemyData {
    float StartFollowDistance = 4;
    float ChaseRangeExtraDistance = 2;

    // Chances
    float FleeChance = 50;

    // After Teleport Chances
    float StayIdleChance = 20;
    float CloseAttackChance = 40;
    float ThrowAttackChance = 40;

    // Moving
    Vector2 MoveAreaSize{5, 0.5f};
    Vector2 AreaOffset{0, 1.5f};
    float MoveTime = 1.6f;
    Curve CurveX = MoveCurves::EarlyRush();
    Curve CurveY = MoveCurves::LateRush();

    // Close Attack
    float CloseAttackCooldown = 2;
    float DistanceFromPlayer = 1;
    float CloseAttackAfterMoveTime = 0.75f;

    // Close Attack Movement
    DamageData CloseAttackDamageData;
    Curve CloseAttackCurve = MoveCurves::SlowMiddle();
    float CloseAttackMoveDistance = 2;
    float CloseAttackTime = 0.5f;

    // Throw Attack
    DamageData ScytheAttackDamageData;
    float ThrowAttackCooldown = 3;
    float NewPositionAngle = 45;
    float NewPositionDistance = 4;
    float ScytheSpeed = 4.5f;

    // Trails
    TrailData BodyTrail{0.075f, 0.4f, 1};
    TrailData ScytheTrail{0.075f, 0.2f, 1};

    FIELDS(BishopSettings, EnemyData, StartFollowDistance, ChaseRangeExtraDistance, FleeChance, StayIdleChance,
           CloseAttackChance, ThrowAttackChance, MoveAreaSize, AreaOffset, MoveTime, CurveX, CurveY,
           CloseAttackCooldown, DistanceFromPlayer, CloseAttackAfterMoveTime, CloseAttackDamageData, CloseAttackCurve,
           CloseAttackMoveDistance, CloseAttackTime, ScytheAttackDamageData, ThrowAttackCooldown, NewPositionAngle,
           NewPositionDistance, ScytheSpeed, BodyTrail, ScytheTrail)
};

struct DiscKnightSettings : EnemyData {
    Vector2 PatrolSpeedRange{1, 1.5f};
    float DeathWaitTime = 3;

    // Alert State
    Vector2 AlertSpeedRange{1, 1.5f};
    float AlertMoveTime = 2;
    float AlertIdleTime = 2;

    // Attack
    DamageData DiscDamageData;
    float AttackDistance = 5;
    float AttackCooldown = 3;

    // Attack Disc
    Curve DiscCurve = MoveCurves::EaseOut();
    float DiscDistance = 1.5f;
    float MaxAngle = 30;
    float MinAngle = -30;
    float DiscMovementTime = 1;
    float DiscIdleTime = 1;

    // Disc Trail
    Morvaine::TrailData TrailData{0.075f, 0.5f, 1};

    FIELDS(DiscKnightSettings, EnemyData, PatrolSpeedRange, DeathWaitTime, AlertSpeedRange, AlertMoveTime,
           AlertIdleTime, DiscDamageData, AttackDistance, AttackCooldown, DiscCurve, DiscDistance, MaxAngle, MinAngle,
           DiscMovementTime, DiscIdleTime, TrailData)
};

struct LazyCultistSettings : EnemyData {
    DamageData AttackDamageData;
    Vector2 PatrolSpeedRange{1, 1.5f};
    Vector2 FollowSpeedRange{1.5f, 2};
    float RetreatDistance = 1.5f;
    float PatrolIdleTime = 2;
    float PatrolWalkTime = 5;
    float AttackCooldown = 3;
    float UpdateFlipTime = 1;

    FIELDS(LazyCultistSettings, EnemyData, AttackDamageData, PatrolSpeedRange, FollowSpeedRange, RetreatDistance,
           PatrolIdleTime, PatrolWalkTime, AttackCooldown, UpdateFlipTime)
};

struct GiantKnightSettings : EnemyData {
    float MoveSpeed = 0.45f;
    float MoveIdleTime = 2;
    float Cooldown = 3;

    // Attack
    DamageData AttackDamageData;
    int WavesAmount = 5;
    float TimeBetweenSpawns = 0.2f;
    float SpawnsDistance = 0.8f;
    float CheckGroundDistance = 6;

    // Forward Steps
    int MinSteps = 1;
    int MaxSteps = 3;

    // Backward Steps
    int MinStepsBack = 3;
    int MaxStepsBack = 7;

    // Death
    Vector2 ExplosionArea{2, 1.5f};
    float DeathWaitTime = 2;
    float TimeBetweenExplosions = 0.2f;

    // Sword Death Settings
    float SwordLifetime = 7.5f;
    float SwordTorque = 300;
    Vector2 SwordXRange{-4, 4};
    Vector2 SwordYRange{5, 8};

    FIELDS(GiantKnightSettings, EnemyData, MoveSpeed, MoveIdleTime, Cooldown, AttackDamageData, WavesAmount,
           TimeBetweenSpawns, SpawnsDistance, CheckGroundDistance, MinSteps, MaxSteps, MinStepsBack, MaxStepsBack,
           ExplosionArea, DeathWaitTime, TimeBetweenExplosions, SwordLifetime, SwordTorque, SwordXRange, SwordYRange)
};

struct MeteorMageSettings : EnemyData {
    float StartFollowDistance = 4;
    float ChaseRangeExtraDistance = 2;
    float UpdateFlipTimer = 0.5f;

    // Follow
    Curve CurveX = MoveCurves::EarlyRush();
    Curve CurveY = MoveCurves::LateRush();
    Vector2 AreaOffset{0, 1};
    Vector2 MoveAreaSize{5, 1};
    float MoveTime = 3;

    // Shot Attack
    DamageData ShotAttackDamageData;
    float ShotCooldown = 3;
    float ShotDuration = 5;
    float ShotSpeed = 2;
    float ShotCastTime = 2;

    // Shot Attack Knockback
    float KnockbackDistance = 2;
    float KnockbackTime = 1;
    Curve KnockbackCurve = MoveCurves::EaseOut();

    // Shot Knockback
    float ShotKnockbackDistance = 1;
    float ShotKnockbackTime = 1;
    Curve ShotKnockbackCurve = MoveCurves::EaseOut();

    // Meteor Attack
    DamageData MeteorAttackDamageData;
    Vector2 MeteorSpawnDistance{8, 8};
    Vector2 MeteorSpawnAreaSize{3, 3};
    float MeteorChance = 30;
    float MeteorSpeed = 5;
    int MeteorsAmount = 5;
    float MeteorCastTime = 4;
    float MeteorCooldown = 10;
    float TimeBetweenMeteors = 0.5f;

    // Return to Idle Point
    float ReturnSpeed = 1.5f;
    float WaitTime = 5;

    // Death
    float DeathSpeed = 5;
    float DeathGravity = 1;
    float DisappearTime = 5;

    // Death Trail Generator
    Morvaine::TrailData TrailData{0.075f, 1, 1};
    float TrailFrequency = 0.075f;
    float EffectDuration = 1;
    Ref<Engine::Material> Material;

    FIELDS(MeteorMageSettings, EnemyData, StartFollowDistance, ChaseRangeExtraDistance, UpdateFlipTimer, CurveX, CurveY,
           AreaOffset, MoveAreaSize, MoveTime, ShotAttackDamageData, ShotCooldown, ShotDuration, ShotSpeed,
           ShotCastTime, KnockbackDistance, KnockbackTime, KnockbackCurve, ShotKnockbackDistance, ShotKnockbackTime,
           ShotKnockbackCurve, MeteorAttackDamageData, MeteorSpawnDistance, MeteorSpawnAreaSize, MeteorChance,
           MeteorSpeed, MeteorsAmount, MeteorCastTime, MeteorCooldown, TimeBetweenMeteors, ReturnSpeed, WaitTime,
           DeathSpeed, DeathGravity, DisappearTime, TrailData, TrailFrequency, EffectDuration, Material)
};

struct CathedralSettings : Record {
    Ref<AmonSettings> amon;
    Ref<BlackVirtueSettings> blackVirtue;
    Ref<EloriaSettings> eloria;
    Ref<EloriaCorruptionSettings> eloriaCorruption;
    Ref<DanuStageASettings> danuStageA;
    Ref<DanuStageBSettings> danuStageB;
    Ref<DarkBeastSettings> darkBeast;
    Ref<EletricDeepOneSettings> eletricDeepOne;
    Ref<FlameGhostSettings> flameGhost;
    Ref<GargoyleSettings> gargoyle;
    Ref<SwordKnightSettings> swordKnight;
    Ref<SpikeSlimeSettings> spikeSlime;
    Ref<OldLadySettings> oldLady;
    Ref<BatSettings> bloodBat;
    Ref<BowManSettings> bowMan;
    Ref<SpearKnightSettings> spearKnight;
    Ref<BishopSettings> bishop;
    Ref<DiscKnightSettings> discKnight;
    Ref<LazyCultistSettings> lazyCultist;
    Ref<GiantKnightSettings> giantKnight;
    Ref<MeteorMageSettings> meteorMage;

    FIELDS(CathedralSettings, Record, amon, blackVirtue, eloria, eloriaCorruption, danuStageA, danuStageB, darkBeast,
           eletricDeepOne, flameGhost, gargoyle, swordKnight, spikeSlime, oldLady, bloodBat, bowMan, spearKnight,
           bishop, discKnight, lazyCultist, giantKnight, meteorMage)
};

}  // namespace Morvaine
