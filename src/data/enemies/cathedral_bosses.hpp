/*
 * Holds the tunable numbers of the cathedral bosses and no behaviour. Each struct extends
 * EnemyData, declares its fields with defaults and names them again in FIELDS. Fields are mostly
 * grouped by attack: a chance, then timings, distances, speeds and a DamageData, which gets no
 * default here beyond its own. Amon and Black Virtue keep both stages in one record, while Danu
 * has a record for each stage.
 */
#pragma once

#include "data/enemies/enemy_data.hpp"

namespace Morvaine {

// The default chances of the four second-stage attacks add up to 100: Scratch 40, Thorn Rain 20,
// Ray 20 and Explosive Punch 20. Changing one alone breaks that total. ScratchComboChance is not
// part of it.
struct AmonSettings : EnemyData {
    // Written on a scale of 100, so 80 and not 0.8, like the chances below.
    float HealthPercentageSecondStage = 80;
    float Gravity = 7;

    // First Stage
    float IdleTimeStageA = 2;
    float TeleportTargetDistance = 5;
    float PushingOrbTime = 1.5f;
    float OrbWaitingTime = 1.5f;
    float OrbSpeed = 1.5f;
    float FalseOrbDuration = 1.5f;
    float TeleportDelay = 1;
    DamageData OrbDamage;

    // Second Stage
    float ChangeStageTime = 2;
    float IdleTimeStageB = 1;
    Vector2 AverageDistance{1, 5};
    Vector2 BackJumpDistance{1, 0};
    // Together with BackJumpDistance this sets the pace: 1 unit in 0.2 seconds averages 5 units a
    // second, so a longer jump with the same duration is also a faster one.
    float BackJumpDuration = 0.2f;

    // Scratch
    float ScratchChance = 40;
    float ScratchComboChance = 50;
    float ScratchDistanceToAttack = 1.25f;
    float DashSpeed = 20;
    DamageData OpenScratchDamage;
    DamageData CloseScratchDamage;

    // Thorn Rain
    float ThornRainChance = 20;
    float ThornRainJumpGravity = 4;
    float ThornRainJumpVelocity = 4;
    float ThornRainPreparation = 1.5f;
    float ThornRainDuration = 4;
    float ThornRainOpeningAngle = 50;
    float ThornRainAngleDirection = -45;
    // Zero, unlike the other speeds in this record, so by default this field gives the thorns no
    // motion of its own.
    float ThornSpeed = 0;
    // Read as seconds between thorns, the way FrequencyCall treats spawnFrequency, a smaller value
    // means more thorns: 0.02 over a ThornRainDuration of 4 makes about 200.
    float ThornFrequency = 0.02f;
    DamageData ThornDamage;
    DamageData ImpactLandingDamage;

    // Ray
    float RayChance = 20;
    float RayPreparation = 2;
    float RayDuration = 3;
    DamageData RayDamage;

    // Explosive Punch
    float ExplosivePunchChance = 20;
    float ExplosivePunchPreparation = 20;
    float ExplosivePunchDistance = 1;
    int ExplosionsCount = 4;
    // Four explosions have three gaps, so at this spacing the row is 3 units long. With a delay of
    // 0.02 from each to the next, the last comes 0.06 seconds after the first.
    float ExplosionsSpacing = 1;
    float ExplosionsDelay = 0.02f;
    float ExplosionsDuration = 20;
    DamageData ExplosivePunchDamage;

    // Death
    float DeathWaitTime = 3;

    // Repeats by hand every field declared above, so adding, renaming or removing one takes an
    // edit in both places.
    FIELDS(AmonSettings, EnemyData, HealthPercentageSecondStage, Gravity, IdleTimeStageA, TeleportTargetDistance,
           PushingOrbTime, OrbWaitingTime, OrbSpeed, FalseOrbDuration, TeleportDelay, OrbDamage, ChangeStageTime,
           IdleTimeStageB, AverageDistance, BackJumpDistance, BackJumpDuration, ScratchChance, ScratchComboChance,
           ScratchDistanceToAttack, DashSpeed, OpenScratchDamage, CloseScratchDamage, ThornRainChance,
           ThornRainJumpGravity, ThornRainJumpVelocity, ThornRainPreparation, ThornRainDuration, ThornRainOpeningAngle,
           ThornRainAngleDirection, ThornSpeed, ThornFrequency, ThornDamage, ImpactLandingDamage, RayChance,
           RayPreparation, RayDuration, RayDamage, ExplosivePunchChance, ExplosivePunchPreparation,
           ExplosivePunchDistance, ExplosionsCount, ExplosionsSpacing, ExplosionsDelay, ExplosionsDuration,
           ExplosivePunchDamage, DeathWaitTime)
};

// Fields ending in StageA and StageB tune the stages apart; those without a suffix hold one value
// for the whole fight. The default chances for either stage total 220 with Dodge, Drain and Kick
// counted, so they cannot be read as shares of 100 as Amon's can. The trail leaves an image every
// 0.02 seconds that fades in 0.1, about five at once; its scale of 1 means no growth, and with no
// material set HideEffect falls back on its standard one.
struct BlackVirtueSettings : EnemyData {
    float HealthPercentageSecondStage = 25;
    Vector2 AverageDistance{3, 5};

    // General
    float IdleTimeStageA = 2;
    float IdleTimeStageB = 1;
    float MoveSpeedStageA = 5;
    // Equal to stage A by default, but kept apart so that either stage can be tuned alone.
    float MoveSpeedStageB = 5;
    float DeathGravity = 0.5f;
    // Equal parts make a 45 degree launch, upwards and towards negative x, at a speed of about
    // 4.2.
    Vector2 DeathVelocity{-3, 3};

    // Dodge
    float DodgeChance = 20;
    float DodgeMinDistanceFromPlayer = 4;
    float DodgeTime = 0.5f;
    // Multiplied by DodgeTime this gives the reach of a dodge: 7 for 0.5 seconds covers 3.5 units.
    float DodgeSpeed = 7;
    float DelayAfterDodge = 1;

    // Punch
    float PunchChanceStageA = 50;
    float PunchChanceStageB = 50;
    DamageData PunchDamage;

    // Strong Dash
    float StrongDashChanceStageA = 35;
    int StrongDashCountStageA = 1;
    float StrongDashChanceStageB = 35;
    // By default the second stage differs from the first in this count, 3 against 1, and not in
    // the chance.
    int StrongDashCountStageB = 3;
    DamageData StrongDashDamage;
    float StrongDashSpeed = 20;

    // Drain
    float DrainChance = 20;
    float DrainRadius = 10;
    float DrainDelay = 0.5f;
    float DrainDuration = 3;
    DamageData DrainDamage;

    // Kick
    float KickChance = 20;
    float KickUpSpeed = 10;
    float KickYDistance = 4;
    // Written in the 0 to 360 form. It is the same direction as -45, the form used by Amon's
    // ThornRainAngleDirection, so wrap the two before comparing them.
    float KickAngle = 315;
    float KickDownSpeed = 10;
    float KickLandingTime = 0.5f;
    int KickCount = 3;
    DamageData KickDamage;

    // Feathers Shoot
    float FeatherShootChanceStageA = 40;
    int FeatherShootCountStageA = 1;
    float FeatherShootPreparationStageA = 1;
    // This chance and the count below are spelled FeathersShoot, while their stage A twins and
    // both preparation times use FeatherShoot. A search for one spelling misses the other.
    float FeathersShootChanceStageB = 40;
    int FeathersShootCountStageB = 3;
    float FeatherShootPreparationStageB = 1;
    float FeatherShootSpacing = 0.3f;
    float FeatherShootMaxRotation = 60;
    float FeatherShootSpeed = 20;
    float FeatherShootFinishingDelay = 1.5f;
    DamageData FeathersShootDamage;

    // Feathers Storm
    float FeatherStormChanceStageA = 35;
    float FeatherStormChanceStageB = 35;
    float FlyingSpeed = 10;
    float FeatherStormPreparation = 10;
    float FeatherStormOpeningAngle = 70;
    float FeatherStormDistance = 10;
    // Seven feathers across the opening angle of 70 leave six gaps, about 11.7 degrees each if
    // both edges are used.
    int FeatherStormCount = 7;
    float FeatherStormSpeed = 10;
    float FeatherStormAttackDelay = 0.5f;
    float FlyingToGroundSpeed = 10;
    float FeatherStormLandingTime = 1;
    DamageData FeathersStormDamage;

    // Shock Wave
    float ShockWaveSpeed = 3;
    float ShockSpawnFrequency = 0.1f;
    DamageData ShockWaveDamage;

    // Effects
    Morvaine::TrailData TrailData{0.02f, 0.1f, 1};

    // Color Lerp
    Color SecondStageColorLerp{1, 0, 0, 1};
    float ColorLerpDuration = 0.2f;

    FIELDS(BlackVirtueSettings, EnemyData, HealthPercentageSecondStage, AverageDistance, IdleTimeStageA, IdleTimeStageB,
           MoveSpeedStageA, MoveSpeedStageB, DeathGravity, DeathVelocity, DodgeChance, DodgeMinDistanceFromPlayer,
           DodgeTime, DodgeSpeed, DelayAfterDodge, PunchChanceStageA, PunchChanceStageB, PunchDamage,
           StrongDashChanceStageA, StrongDashCountStageA, StrongDashChanceStageB, StrongDashCountStageB,
           StrongDashDamage, StrongDashSpeed, DrainChance, DrainRadius, DrainDelay, DrainDuration, DrainDamage,
           KickChance, KickUpSpeed, KickYDistance, KickAngle, KickDownSpeed, KickLandingTime, KickCount, KickDamage,
           FeatherShootChanceStageA, FeatherShootCountStageA, FeatherShootPreparationStageA, FeathersShootChanceStageB,
           FeathersShootCountStageB, FeatherShootPreparationStageB, FeatherShootSpacing, FeatherShootMaxRotation,
           FeatherShootSpeed, FeatherShootFinishingDelay, FeathersShootDamage, FeatherStormChanceStageA,
           FeatherStormChanceStageB, FlyingSpeed, FeatherStormPreparation, FeatherStormOpeningAngle,
           FeatherStormDistance, FeatherStormCount, FeatherStormSpeed, FeatherStormAttackDelay, FlyingToGroundSpeed,
           FeatherStormLandingTime, FeathersStormDamage, ShockWaveSpeed, ShockSpawnFrequency, ShockWaveDamage,
           TrailData, SecondStageColorLerp, ColorLerpDuration)
};

// The default chances of the four attacks add up to 100: Spheres, Spell and Roots Wave 30 each,
// Garden Growth 10. Raise one and another has to give way if the total is to stay.
struct EloriaSettings : EnemyData {
    float IdleTime = 2;
    Vector2 AverageDistance{2, 3};
    Vector2 DeathVelocity{-3, 3};

    // Spheres
    float SpheresChance = 30;
    float FlightSpeed = 10;
    float SpheresRadius = 1;
    int SpheresCount = 3;
    // A pair of times, the shorter first, and not a point or a direction.
    Vector2 SpheresRangeTimeMoving{5, 10};
    float SpheresDelayToAttack = 0.5f;
    // Radius and duration are the quantities RotateAroundPivot works with. One turn a second at a
    // radius of 1 moves a sphere at about 6.3 units a second, and a larger radius speeds it up
    // unless this grows too.
    float SpheresRotationDuration = 1;
    float SpheresSpeed = 5;
    float SpheresAttackSpeed = 1;
    DamageData SpheresDamage;

    // Spell
    float SpellChance = 30;
    float SpellSpeed = 10;
    DamageData SpellDamage;

    // Roots Wave
    float RootsWaveChance = 30;
    Vector2 BackJumpDistance{1, 0};
    // The jump is as long as Amon's by default but takes 0.5 seconds instead of 0.2, so it
    // averages 2 units a second.
    float BackJumpDuration = 0.5f;
    float DelayToSpawnRoots = 0.2f;
    float RootsWaveSpeed = 3;
    // At a speed of 3 this period puts the roots about 0.3 units apart, the same spacing as Black
    // Virtue's shock wave.
    float RootsWaveSpawnFrequency = 0.1f;
    DamageData RootsWaveDamage;

    // Garden Growth
    float GardenGrowthChance = 10;
    int GardenGrowthSafePoints = 2;
    // The spelling changes within this group, from GardenGrowth to GardenGrouwth and GardenGrouwt.
    // FIELDS uses the same forms, so a rename must cover both.
    float GardenGrouwthDistance = 1;
    float GardenGrouwthSpacing = 1;
    float GardenGrouwtPreparation = 2;
    float GardenGrouwthDuration = 2;
    DamageData GardenGrouwthDamage;

    FIELDS(EloriaSettings, EnemyData, IdleTime, AverageDistance, DeathVelocity, SpheresChance, FlightSpeed,
           SpheresRadius, SpheresCount, SpheresRangeTimeMoving, SpheresDelayToAttack, SpheresRotationDuration,
           SpheresSpeed, SpheresAttackSpeed, SpheresDamage, SpellChance, SpellSpeed, SpellDamage, RootsWaveChance,
           BackJumpDistance, BackJumpDuration, DelayToSpawnRoots, RootsWaveSpeed, RootsWaveSpawnFrequency,
           RootsWaveDamage, GardenGrowthChance, GardenGrowthSafePoints, GardenGrouwthDistance, GardenGrouwthSpacing,
           GardenGrouwtPreparation, GardenGrouwthDuration, GardenGrouwthDamage)
};

// Has no attack fields, only an orbit. A radius of 2 with 2 seconds a turn gives about 6.3 units a
// second, the pace of Eloria's spheres at their defaults.
struct EloriaCorruptionSettings : EnemyData {
    float RadiusDistance = 2;
    float RotationDuration = 2;

    FIELDS(EloriaCorruptionSettings, EnemyData, RadiusDistance, RotationDuration)
};

// Default chances add up to 100: Thorns 10, the other three attacks 30 each. The Thorns fields
// have the same names in the stage B record but are separate values, so a change here does not
// reach the second stage.
struct DanuStageASettings : EnemyData {
    float IdleTime = 2;

    // Thorns
    float ThornsChance = 10;
    float ThornsHeadMoveSpeed = 3;
    float ThornParticlesTime = 1;
    float ThornsDelayAfterParticles = 1;
    float ThornsDuration = 1;
    float ThornsDelayNextAttack = 1;
    int ThornsAttacks = 3;
    int ThornsInitialVertical = 1;
    float ThornsVerticalSpacing = 1;
    int ThornsVerticalPoints = 1;
    // Zero adds nothing vertically, while the horizontal increment is 1. Stage B uses 1 and 2.
    int ThornsVerticalIncrement = 0;
    int ThornsInitialHorizontal = 1;
    float ThornsHorizontalSpacing = 1;
    int ThornsHorizontalPoints = 3;
    int ThornsHorizontalIncrement = 1;
    DamageData ThornsDamage;

    // Cross Ray
    float CrossRayChance = 30;
    // Charge, ray and closing delay take 1.5, 1 and 0.5 seconds, 3 in all when they run one after
    // another.
    float CrossRayChargeDuration = 1.5f;
    float CrossRayDuration = 1;
    float CrossRayDelayAfterAttack = 0.5f;
    DamageData CrossRayDamage;

    // Fake Faces
    float FakeFacesChance = 30;
    float FakeFacesWaitTime = 2;
    float FakeFacesSphereSpeed = 8;
    float FakeFacesDelayToShoot = 0.5f;
    float FakeFacesDelayAfterShoot = 1;
    float FakeFacesDamageDuration = 2;
    DamageData FakeFacesSphereDamage;

    // Head Projection
    float HeadProjectionChance = 30;
    float HeadProjectionTelegraphSpeed = 3;
    float HeadProjectionTelegraphDistance = 0.5f;
    float HeadProjectionTelegraphTime = 0.5f;
    float HeadProjectionSpeed = 5;
    // At HeadProjectionSpeed 5, a distance of 1.5 takes 0.3 seconds.
    float HeadProjectionDownDistance = 1.5f;
    float HeadProjectionHorizontalDistance = 2;
    float HeadProjectionTransitionTime = 1;
    float HeadProjectionExpandedTime = 2;

    FIELDS(DanuStageASettings, EnemyData, IdleTime, ThornsChance, ThornsHeadMoveSpeed, ThornParticlesTime,
           ThornsDelayAfterParticles, ThornsDuration, ThornsDelayNextAttack, ThornsAttacks, ThornsInitialVertical,
           ThornsVerticalSpacing, ThornsVerticalPoints, ThornsVerticalIncrement, ThornsInitialHorizontal,
           ThornsHorizontalSpacing, ThornsHorizontalPoints, ThornsHorizontalIncrement, ThornsDamage, CrossRayChance,
           CrossRayChargeDuration, CrossRayDuration, CrossRayDelayAfterAttack, CrossRayDamage, FakeFacesChance,
           FakeFacesWaitTime, FakeFacesSphereSpeed, FakeFacesDelayToShoot, FakeFacesDelayAfterShoot,
           FakeFacesDamageDuration, FakeFacesSphereDamage, HeadProjectionChance, HeadProjectionTelegraphSpeed,
           HeadProjectionTelegraphDistance, HeadProjectionTelegraphTime, HeadProjectionSpeed,
           HeadProjectionDownDistance, HeadProjectionHorizontalDistance, HeadProjectionTransitionTime,
           HeadProjectionExpandedTime)
};

// Default chances again add up to 100, with Thorns at 10 and the other three attacks at 30 each.
// The trail is sparser than Black Virtue's: an image every 0.1 seconds that fades in 0.2, so about
// two at once.
struct DanuStageBSettings : EnemyData {
    float IdleTime = 1;
    float MoveSpeed = 15;

    // Curve Movement
    float curveMovementDuration = 1;
    float CurveMovementYTargetOffset = 4;
    Vector2 CurveMovementMoveAreaSize{3, 2};
    // The two axes use different curves, which is what bends the path. With the same curve on
    // both, x and y would advance in step along a straight line.
    Curve CurveMovementXSpeed = MoveCurves::EarlyRush();
    Curve CurveMovementYSpeed = MoveCurves::LateRush();

    // Thorns
    float ThornsChance = 10;
    float ThornsHeadMoveSpeed = 3;
    float ThornParticlesTime = 1;
    float ThornsDelayAfterParticles = 1;
    float ThornsDuration = 1;
    float ThornsDelayNextAttack = 1;
    int ThornsAttacks = 3;
    // The thorn counts start far above those of stage A, 6 against 1 here and 10 against 1
    // horizontally, though the timings are equal.
    int ThornsInitialVertical = 6;
    float ThornsVerticalSpacing = 1;
    int ThornsVerticalPoints = 10;
    int ThornsVerticalIncrement = 1;
    int ThornsInitialHorizontal = 10;
    float ThornsHorizontalSpacing = 1;
    int ThornsHorizontalPoints = 20;
    int ThornsHorizontalIncrement = 2;
    DamageData ThornsDamage;

    // Horizontal Ray
    float HorizontalRayChance = 30;
    float HorizontalRayMoveSpeed = 2;
    // Unlike stage A's Cross Ray, this attack has a charge time but no field for the ray's
    // duration.
    float HorizontalRayChargeDuration = 1.5f;
    DamageData HorizontalRayDamage;

    // Follower Sphere
    float FollowerSphereChance = 30;
    float FollowerSphereDelayToAttack = 0.3f;
    float FollowerSphereSpeed = 3;
    // With FollowerSphereSpeed this bounds the chase: 3 units a second for 4 seconds is a path of
    // 12 units.
    float FollowerSphereDuration = 4;
    float FollowerSphereDelayAfterAttack = 2;
    DamageData FollowerSphereDamage;

    // Bomb Rain
    float BombRainChance = 30;
    float BombRainMoveSpeed = 2;
    float BombGravity = 3;
    float BombSpeed = 2;
    // Taken as seconds between bombs, 0.8 at a BombRainMoveSpeed of 2 drops them 1.6 units apart;
    // a higher value thins the rain.
    float BombFrequency = 0.8f;
    DamageData BombDamage;

    // VFX
    Morvaine::TrailData TrailData{0.1f, 0.2f, 1};

    FIELDS(DanuStageBSettings, EnemyData, IdleTime, MoveSpeed, curveMovementDuration, CurveMovementYTargetOffset,
           CurveMovementMoveAreaSize, CurveMovementXSpeed, CurveMovementYSpeed, ThornsChance, ThornsHeadMoveSpeed,
           ThornParticlesTime, ThornsDelayAfterParticles, ThornsDuration, ThornsDelayNextAttack, ThornsAttacks,
           ThornsInitialVertical, ThornsVerticalSpacing, ThornsVerticalPoints, ThornsVerticalIncrement,
           ThornsInitialHorizontal, ThornsHorizontalSpacing, ThornsHorizontalPoints, ThornsHorizontalIncrement,
           ThornsDamage, HorizontalRayChance, HorizontalRayMoveSpeed, HorizontalRayChargeDuration, HorizontalRayDamage,
           FollowerSphereChance, FollowerSphereDelayToAttack, FollowerSphereSpeed, FollowerSphereDuration,
           FollowerSphereDelayAfterAttack, FollowerSphereDamage, BombRainChance, BombRainMoveSpeed, BombGravity,
           BombSpeed, BombFrequency, BombDamage, TrailData)
};

}  // namespace Morvaine
