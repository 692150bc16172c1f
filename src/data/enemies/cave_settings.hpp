#pragma once

#include "data/enemies/enemy_families.hpp"

namespace Morvaine {

struct ShaknaSettings : EnemyData {
    float IdleTime = 0;
    float Gravity = 1;
    float HealthPercentageSecondStage = 25;

    // Paw Attack
    float PawAttackChance = 50;
    float WalkSpeed = 3;
    float RetreatTime = 1;
    float PawDistanceToAttack = 1.5f;
    DamageData PawAttackDamage;

    // Diagonal Jump
    float DiagonalJumpChance = 20;
    float DiagonalJumpDistance = 8;
    float DiagonalJumpXSpeed = 4;

    // WebSpit
    float WebSpitChance = 20;
    Vector2 WebSpitSpeedYLimit{1, 5};
    float WebMinDistance = 3.5f;
    float WebSpitSpeedX = 6;
    DamageData WebSpitDamage;

    // Sheeva Jump
    float SheevaChance = 30;
    int SheevaJumpsStageA = 0;
    int SheevaJumpsStageB = 0;
    float SheevaJumpDuration = 0.6f;
    Curve SheevaJumpCurve;
    Vector2 SheevaTimeRangeAfterJump{0.3f, 1};
    Vector2 SheevaTimeRangeBeforeFall{0.5f, 0.5f};
    float SheevaFallDuration = 0.6f;
    Curve SheevaFallCurve;
    float ShockWaveSpeed = 3;
    float ShockWaveFrequency = 0.3f;
    DamageData ShockWaveDamage;

    // Death
    Vector2 ExplosionAreaSize{1.8f, 1.5f};
    float SpawnExplosionTimer = 0.1f;
    float DeathDuration = 4;

    // Trail
    Morvaine::TrailData TrailData{0.04f, 0.3f, 1};

    // VFX
    Color SecondStageColorLerp{1, 0, 0, 1};
    float ColorLerpDuration = 0.2f;

    FIELDS(ShaknaSettings, EnemyData, IdleTime, Gravity, HealthPercentageSecondStage, PawAttackChance, WalkSpeed,
           RetreatTime, PawDistanceToAttack, PawAttackDamage, DiagonalJumpChance, DiagonalJumpDistance,
           DiagonalJumpXSpeed, WebSpitChance, WebSpitSpeedYLimit, WebMinDistance, WebSpitSpeedX, WebSpitDamage,
           SheevaChance, SheevaJumpsStageA, SheevaJumpsStageB, SheevaJumpDuration, SheevaJumpCurve,
           SheevaTimeRangeAfterJump, SheevaTimeRangeBeforeFall, SheevaFallDuration, SheevaFallCurve, ShockWaveSpeed,
           ShockWaveFrequency, ShockWaveDamage, ExplosionAreaSize, SpawnExplosionTimer, DeathDuration, TrailData,
           SecondStageColorLerp, ColorLerpDuration)
};

struct BatSettings : EnemyData {
    float Speed = 2;
    float EyeBlinkDelay = 3;

    FIELDS(BatSettings, EnemyData, Speed, EyeBlinkDelay)
};

struct SmallFishSettings : EnemyData {
    // General Settings
    float patrolSpeed = 1;
    float attackCooldown = 4;
    Vector2 jumpSpeedRange{3, 6};
    float jumpGravity = 1;
    float maxFallVelocity = -7;
    float fallGravity = 1;
    float bouyanceGravity = -3;

    FIELDS(SmallFishSettings, EnemyData, patrolSpeed, attackCooldown, jumpSpeedRange, jumpGravity, maxFallVelocity,
           fallGravity, bouyanceGravity)
};

struct DeepOneSettings : BaseDeepOneSettings {
    float SpitMinDistance = 3.5f;
    Vector2 SpitSpeedYLimit{1, 5};
    float SpitSpeedX = 6;
    float SpitCooldown = 3;
    DamageData SpitDamage;

    FIELDS(DeepOneSettings, BaseDeepOneSettings, SpitMinDistance, SpitSpeedYLimit, SpitSpeedX, SpitCooldown, SpitDamage)
};

struct SmallSpiderSettings : EnemyData {
    float Speed = 3;

    FIELDS(SmallSpiderSettings, EnemyData, Speed)
};

struct FrostGhostSettings : BaseGhostSettings {
    DamageData IceDamage;
    float CheckGroundDistance = 5;
    float CastTime = 2;
    float IceSpikeLifetime = 1;

    FIELDS(FrostGhostSettings, BaseGhostSettings, IceDamage, CheckGroundDistance, CastTime, IceSpikeLifetime)
};

struct LordFrostGhostSettings : BaseGhostSettings {
    DamageData IceDamage;
    float CheckGroundDistance = 5;
    float IceSpikeLifetime = 1;
    float TimeBetweenCasts = 0.4f;
    int SpikesAmount = 2;
    float SpikesDistance = 0.75f;

    FIELDS(LordFrostGhostSettings, BaseGhostSettings, IceDamage, CheckGroundDistance, IceSpikeLifetime,
           TimeBetweenCasts, SpikesAmount, SpikesDistance)
};

struct SpiderSettings : EnemyData {
    float GravityScale = 3;
    float ChaseRangeExtraDistance = 2;
    float FlipToPlayerTimer = 0.5f;

    // Patrol
    Vector2 PatrolSpeedRange{2, 2.8f};

    // Follow
    Vector2 FollowSpeedRange{3, 4};

    // Retreat
    Vector2 RetreatSpeedRange{3, 4};
    Vector2 RetreatCooldownRange{4, 6};
    float RetreatMinDistance = 0.6f;
    float RetreatDuration = 1;

    // Jump
    Vector2 JumpCooldownRange{4, 6};
    float JumpMaxDistance = 3;

    FIELDS(SpiderSettings, EnemyData, GravityScale, ChaseRangeExtraDistance, FlipToPlayerTimer, PatrolSpeedRange,
           FollowSpeedRange, RetreatSpeedRange, RetreatCooldownRange, RetreatMinDistance, RetreatDuration,
           JumpCooldownRange, JumpMaxDistance)
};

struct SeaSerpentSettings : EnemyData {
    float ReturnNextPositionWaitTime = 0.5f;
    Vector2 GrowlTimeRange{3, 8};
    Vector2 NewPositionRectSize{2, 2};
    float Speed = 3;
    float DeathTimeBetweenParts = 0.2f;
    int BodyPartsListDistance = 10;

    FIELDS(SeaSerpentSettings, EnemyData, ReturnNextPositionWaitTime, GrowlTimeRange, NewPositionRectSize, Speed,
           DeathTimeBetweenParts, BodyPartsListDistance)
};

struct CaveSettings : Record {
    Ref<ShaknaSettings> shakna;
    Ref<BatSettings> bat;
    Ref<SmallFishSettings> smallFish;
    Ref<DeepOneSettings> deepOne;
    Ref<SmallSpiderSettings> smallSpider;
    Ref<FrostGhostSettings> frostGhost;
    Ref<LordFrostGhostSettings> lordFrostGhost;
    Ref<SlimeSettings> slime;
    Ref<SpiderSettings> spider;
    Ref<SeaSerpentSettings> seaSerpent;

    FIELDS(CaveSettings, Record, shakna, bat, smallFish, deepOne, smallSpider, frostGhost, lordFrostGhost, slime,
           spider, seaSerpent)
};

}  // namespace Morvaine
