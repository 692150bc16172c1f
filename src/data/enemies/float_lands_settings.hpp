/*
 * Holds the tuning values of the Float Lands enemies as structs with default values and no logic
 * of their own. The initializers fill a new object, and FIELDS then names the direct base and the
 * members for reflection. FloatLandsSettings refers to the other records, so code that has it can
 * reach the rest. Ranges kept in a Vector2 give the lower bound first and the upper bound second.
 */
#pragma once

#include "data/enemies/arena_settings.hpp"
#include "data/enemies/enemy_families.hpp"

namespace Morvaine {

struct TribalWarriorSettings : EnemyData {
    Vector2 PatrolSpeedRange{1, 1.5f};
    DamageData AttackDamage;
    float Cooldown = 3;
    float IdleTime = 1;
    float PlayerMinDistance = 1.2f;

    // Forward Steps
    int MinSteps = 2;
    int MaxSteps = 5;

    // Backward Steps
    int MinStepsBack = 3;
    int MaxStepsBack = 7;

    // Death
    float HeadSpinTorque = -5;
    float DeathWaitTime = 3;

    // FIELDS can't see a member that isn't passed to it, so adding or renaming a setting means
    // changing this list as well.
    FIELDS(TribalWarriorSettings, EnemyData, PatrolSpeedRange, AttackDamage, Cooldown, IdleTime, PlayerMinDistance,
           MinSteps, MaxSteps, MinStepsBack, MaxStepsBack, HeadSpinTorque, DeathWaitTime)
};

struct TribalWomanSettings : BaseAxeEnemySettings {
    Vector2 PatrolSpeedRange{1, 2};

    // Death
    Vector2 DeathJumpVelocityXRange{2, 3};
    Vector2 DeathJumpVelocityYRange{0.5f, 1.5f};
    float TimeBeforeDespawn = 3;

    // Death Trail
    Morvaine::TrailData TrailData{0.075f, 1, 1};

    // The second argument is the direct base, so the axe settings stay listed in
    // BaseAxeEnemySettings and are not repeated here.
    FIELDS(TribalWomanSettings, BaseAxeEnemySettings, PatrolSpeedRange, DeathJumpVelocityXRange,
           DeathJumpVelocityYRange, TimeBeforeDespawn, TrailData)
};

struct WormBabySettings : EnemyData {
    float Gravity = 1;
    Vector2 PatrolSpeedRange{1, 2};
    float SlopeRotationSpeed = 30;
    float ImmersedTime = 1;
    float EmergeOffsetX = 3;
    float PredictionDurationToEmerge = 0.5f;
    Vector2 JumpVelocity{5, 5};
    // The turn is signed while its speed is positive. Read in degrees a second, 60 degrees at
    // JumpingRotationSpeed 70 take about 0.86 seconds.
    float DegreesOfJumpRotation = -60;
    float JumpingRotationSpeed = 70;
    float BrakingDuration = 1.2f;
    float TimeToImmerse = 8;

    FIELDS(WormBabySettings, EnemyData, Gravity, PatrolSpeedRange, SlopeRotationSpeed, ImmersedTime, EmergeOffsetX,
           PredictionDurationToEmerge, JumpVelocity, DegreesOfJumpRotation, JumpingRotationSpeed, BrakingDuration,
           TimeToImmerse)
};

struct TribalGiantSettings : EnemyData {
    float IdleTime = 2;
    Vector2 PatrolSpeedRange{1, 1.5f};
    float BattleAnimationSpeed = 1.5f;
    // The default distances form bands: the skull attack at 2, the retreat from 3.5 to 5 and the
    // jump from 5 to 8. Retreat and jump meet at 5, so moving one bound alone opens a gap or an
    // overlap.
    Vector2 RetreatRangeDistance{3.5f, 5};
    Vector2 BattleSpeedRange{2.5f, 3};

    // Skull Attack
    float SkullAttackDistanceToAttack = 2;
    float TimeBeforeSkullAttack = 1;
    DamageData SkullDamage;

    // Jump Attack
    Vector2 DistanceRangeToJump{5, 8};
    float Gravity = 5;
    float JumpXSpeed = 13;
    Vector2 JumpYSpeedRange{9.5f, 14};
    DamageData ImpactDamage;

    // Death
    Vector2 SkullVelocity{4, 4};
    // Longer than DeathWaitTime: if both clocks start at the death, the skull outlasts the 3
    // second wait by 4.5 seconds.
    float SkullLifetime = 7.5f;
    float SkullTorque = 300;
    Vector2 DeathVelocity{-7, 8};
    float DeathWaitTime = 3;

    FIELDS(TribalGiantSettings, EnemyData, IdleTime, PatrolSpeedRange, BattleAnimationSpeed, RetreatRangeDistance,
           BattleSpeedRange, SkullAttackDistanceToAttack, TimeBeforeSkullAttack, SkullDamage, DistanceRangeToJump,
           Gravity, JumpXSpeed, JumpYSpeedRange, ImpactDamage, SkullVelocity, SkullLifetime, SkullTorque, DeathVelocity,
           DeathWaitTime)
};

struct BirdSettings : EnemyData {
    float StartFollowDistance = 5;
    // Comes on top of StartFollowDistance: a chase that starts at 5 ends at 7. The gap keeps the
    // bird from switching back and forth when the player stays near 5.
    float StopFollowExtraDistance = 2;
    float CooldownTime = 5;
    Curve PatrolCurve = MoveCurves::EaseInOut();
    float MoveTime = 2.5f;
    float PatrolRadius = 2;
    float IdleTime = 1.5f;
    Vector2 FollowSpeedRange{2, 3};
    float AverageBirdHeight = 2.5f;
    float AverageBirdXDistance = 2;
    float RandomPositionRadius = 0.2f;
    float ScreamParticlesDuration = 2;
    float AttackSpeed = 5;
    // At AttackSpeed 5 a straight attack covers this distance in one second.
    float AttackDistance = 5;
    float FallGravity = 1;
    float DisappearTime = 10;

    // Trail
    Morvaine::TrailData TrailData{0.075f, 1, 1};

    FIELDS(BirdSettings, EnemyData, StartFollowDistance, StopFollowExtraDistance, CooldownTime, PatrolCurve, MoveTime,
           PatrolRadius, IdleTime, FollowSpeedRange, AverageBirdHeight, AverageBirdXDistance, RandomPositionRadius,
           ScreamParticlesDuration, AttackSpeed, AttackDistance, FallGravity, DisappearTime, TrailData)
};

struct FloatLandsSettings : Record {
    Ref<ArenaSettings> arena;
    Ref<TribalWarriorSettings> tribalWarrior;
    Ref<TribalWomanSettings> tribalWoman;
    Ref<WormBabySettings> wormBaby;
    Ref<TribalGiantSettings> tribalGiant;
    Ref<BirdSettings> bird;

    FIELDS(FloatLandsSettings, Record, arena, tribalWarrior, tribalWoman, wormBaby, tribalGiant, bird)
};

}  // namespace Morvaine
