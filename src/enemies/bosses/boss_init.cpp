// The start-up tasks of the Cathedral's last bosses. Each lists its graph parameters; those named as a field of its
// record are copied by Copy, and Init writes only what is derived or armed.

#include <cmath>

#include "data/effects/looks.hpp"
#include "data/effects/spawners.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "enemies/tasks/chance_lists.hpp"
#include "enemies/tasks/init_enemy.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine::Graphs::AI {

using StartUp::Arm;

namespace {

// Ties a record type to its member of the cathedral settings, so that an init class names both
// once, in its base, and Record() gives it the right record.
template <class Settings, Ref<Settings> CathedralSettings::* Member>
using BossInit = InitFrom<Settings, &AreasSettings::cathedral, Member>;

// Arms the hit box that the parameter holds, then stores the same box back into the parameter. The
// parameter must already hold a box, since it is dereferenced directly.
void ArmInPlace(Param<Ref<HitBox>>& hitBox, const DamageData& damage, Transform* sender) {
    Arm(*hitBox.Get(), damage, sender);
    hitBox = hitBox.Get();
}

/// Two hit boxes of one blow: the damage learns its sender once, and both hold that same damage.
void ArmBoth(Param<Ref<HitBox>>& left, Param<Ref<HitBox>>& right, DamageData& damage, Transform* sender) {
    // The damage is a reference into the boss's record, so Setup is called on the record's own
    // value and not on a copy made for this fight.
    const DamageData& sent = damage.Setup(sender);
    left.Get()->SetDamage(sent, false);
    right.Get()->SetDamage(sent, false);
    left = left.Get();
    right = right.Get();
}

}  // namespace

/// Black Virtue, the winged lord of the black chapel: on foot and in the air, reddening and leaving after-images
/// once hurt deep enough.
class BlackVirtueInit : public BossInit<BlackVirtueSettings, &CathedralSettings::blackVirtue> {
public:
    // Filled by Copy, which matches them to the record by name: kickAngle takes KickAngle.
    // Renaming one here without its record field breaks that match.
    Param<float> healthPercentageSecondStage, idleTimeStageA, idleTimeStageB, deathGravity, dodgeChance,
        dodgeMinDistanceFromPlayer, dodgeTime, delayAfterDodge, drainDelay, drainDuration, kickUpSpeed, kickAngle,
        kickDownSpeed, kickLandingTime, featherShootPreparationStageA, featherShootPreparationStageB,
        featherShootMaxRotation, featherShootSpacing, featherShootSpeed, featherShootFinishingDelay,
        featherStormPreparation, featherStormOpeningAngle, featherStormDistance, featherStormSpeed,
        featherStormAttackDelay, featherStormLandingTime, shockWaveSpeed, shockSpawnFrequency;
    Param<int> strongDashCountStageA, strongDashCountStageB, kickCount, featherStormCount;
    Param<Vector2> averageDistance, deathVelocity;
    // The record holds plain numbers for these, and Init gives each its direction. All lie along
    // one axis except kickDisplacement, which is worked out from the kick's angle and height.
    Param<Vector2> moveSpeedStageA, moveSpeedStageB, dodgeSpeed, strongDashSpeed, kickYDistance, kickDisplacement,
        flyingSpeed, flyingToGroundSpeed;
    // Assigned by hand in Init, because the record's names for these counts differ from the names
    // here.
    Param<int> featherCountStageA, featherCountStageB;
    Param<ListRef> attackChancesStageA, attackChancesStageB;
    // Damage handed on as values, with the sender already set, in contrast to the hit boxes below,
    // which are armed directly.
    Param<DamageData> featherShootDamage, featherStormDamage, shockWaveDamage;
    // Both input and output: the scene's boxes come in, and Init stores them back once they are
    // armed.
    Param<Ref<HitBox>> punchHitBox, strongDashHitBox, drainHitBox, kickHitBox;
    Param<Ref<ColorLerp>> colorLerp;
    Param<Ref<TrailGenerator>> trailGenerator;
    Param<float> drainRadius;
    Param<Ref<Transform>> drainAreaEffect;

    EnemyData& Init() override {
        BlackVirtueSettings& record = Record();
        // The colour change and the trail are components of the scene that take their settings
        // directly from the record, so they are not left to Copy.
        colorLerp.Get()->Setup(record.SecondStageColorLerp, record.ColorLerpDuration);
        trailGenerator.Get()->Init(record.TrailData);

        // Copy comes before the assignments below so that the derived values stand. DodgeSpeed,
        // for one, is a single number in the record but a vector under the same name here.
        Copy(*this, record);
        // Horizontal speeds go into x, with positive meaning forward: a record value of 4 becomes
        // (4, 0).
        moveSpeedStageA = Vector2(record.MoveSpeedStageA, 0);
        moveSpeedStageB = Vector2(record.MoveSpeedStageB, 0);
        // She dodges backwards: away from the way she faces.
        dodgeSpeed = Vector2(-record.DodgeSpeed, 0);
        strongDashSpeed = Vector2(record.StrongDashSpeed, 0);
        kickYDistance = Vector2(0, record.KickYDistance);
        // Along the kick's slant, as far as it takes to fall the kick's height. A flat kick never falls that far.
        const float angle = record.KickAngle * 3.14159265f / 180;
        // The absolute value keeps the length positive, so the angle's own sign decides between up
        // and down. A height of 3 at -30 degrees gives a sine of -0.5, a length of 6 and a
        // displacement of about (5.2, -3).
        const float along = record.KickYDistance / std::abs(std::sin(angle));
        kickDisplacement = Vector2(std::cos(angle) * along, std::sin(angle) * along);
        featherCountStageA = record.FeatherShootCountStageA;
        featherCountStageB = record.FeathersShootCountStageB;
        flyingSpeed = Vector2(0, record.FlyingSpeed);
        // The record states the descent as a positive speed, and the minus sign turns it
        // downwards: 12 becomes (0, -12).
        flyingToGroundSpeed = Vector2(0, -record.FlyingToGroundSpeed);

        // The list holds bare weights, so only their order tells the attacks apart: punch, strong
        // dash, feather shoot, feather storm, drain. A reader of the list has to use the same
        // order.
        attackChancesStageA =
            WeightList({record.PunchChanceStageA, record.StrongDashChanceStageA, record.FeatherShootChanceStageA,
                        record.FeatherStormChanceStageA, record.DrainChance});
        // The first four places match the first stage, but the fifth is now the kick instead of
        // the drain. The two lists therefore can't be read with one and the same table of attacks.
        attackChancesStageB =
            WeightList({record.PunchChanceStageB, record.StrongDashChanceStageB, record.FeathersShootChanceStageB,
                        record.FeatherStormChanceStageB, record.KickChance});

        // These follow Copy so that the versions carrying the sender are the ones that remain;
        // shockWaveDamage has the same name in the record and would otherwise be overwritten by
        // the plain one.
        featherShootDamage = record.FeathersShootDamage.Setup(Sender());
        featherStormDamage = record.FeathersStormDamage.Setup(Sender());
        shockWaveDamage = record.ShockWaveDamage.Setup(Sender());
        ArmInPlace(punchHitBox, record.PunchDamage, Sender());
        ArmInPlace(strongDashHitBox, record.StrongDashDamage, Sender());
        ArmInPlace(drainHitBox, record.DrainDamage, Sender());
        ArmInPlace(kickHitBox, record.KickDamage, Sender());

        // The drain's ring is as wide as the drain reaches; the graph reads the reach from the ring.
        drainAreaEffect.Get()->SetLocalScale(Vector3(record.DrainRadius, record.DrainRadius, 1));
        return record;
    }

    FIELDS(BlackVirtueInit, InitEnemy, healthPercentageSecondStage, idleTimeStageA, idleTimeStageB, deathGravity,
           dodgeChance, dodgeMinDistanceFromPlayer, dodgeTime, delayAfterDodge, drainDelay, drainDuration, kickUpSpeed,
           kickAngle, kickDownSpeed, kickLandingTime, featherShootPreparationStageA, featherShootPreparationStageB,
           featherShootMaxRotation, featherShootSpacing, featherShootSpeed, featherShootFinishingDelay,
           featherStormPreparation, featherStormOpeningAngle, featherStormDistance, featherStormSpeed,
           featherStormAttackDelay, featherStormLandingTime, shockWaveSpeed, shockSpawnFrequency, strongDashCountStageA,
           strongDashCountStageB, kickCount, featherStormCount, averageDistance, deathVelocity, moveSpeedStageA,
           moveSpeedStageB, dodgeSpeed, strongDashSpeed, kickYDistance, kickDisplacement, flyingSpeed,
           flyingToGroundSpeed, featherCountStageA, featherCountStageB, attackChancesStageA, attackChancesStageB,
           featherShootDamage, featherStormDamage, shockWaveDamage, punchHitBox, strongDashHitBox, drainHitBox,
           kickHitBox, colorLerp, trailGenerator, drainRadius, drainAreaEffect)
};

/// Danu's first face: the great mask over the garden's gate, with its thorns, its decoy faces, the cross of rays from
/// its eyes and the head that it throws down and spreads.
class DanuStageAInit : public BossInit<DanuStageASettings, &CathedralSettings::danuStageA> {
public:
    // Taken from the record by Copy under matching names.
    Param<float> idleTime, thornsDelayAfterParticles, thornsDuration, thornsDelayNextAttack, thornsVerticalSpacing,
        thornsHorizontalSpacing, crossRayChargeDuration, crossRayDuration, crossRayDelayAfterAttack, fakeFacesWaitTime,
        fakeFacesSphereSpeed, fakeFacesDelayToShoot, fakeFacesDelayAfterShoot, headProjectionTelegraphSpeed,
        headProjectionTelegraphTime, headProjectionSpeed, headProjectionTransitionTime, headProjectionExpandedTime;
    // DanuThornPoints has parameters of the same names for the points. It draws distinct spots and
    // stops when they run out, so asking for 8 thorns among 6 points gives 6.
    Param<int> thornsAttacks, thornsInitialVertical, thornsVerticalPoints, thornsVerticalIncrement,
        thornsInitialHorizontal, thornsHorizontalPoints, thornsHorizontalIncrement;
    // The record spells these two differently (ThornsHeadMoveSpeed, ThornParticlesTime), so no
    // name match can fill them and Init assigns them itself.
    Param<float> thornsHeadSpeed, thornsParticlesTime;
    // Offsets built from three distances in the record; left and right share one of them.
    Param<Vector2> headProjectionTelegraphDistance, headProjectionDown, headProjectionLeft, headProjectionRight;
    Param<ListRef> attackChances;
    Param<DamageData> fakeFacesSphereDamage, thornsDamage;
    // A ray for each eye. The two are armed as a pair from a single damage value, so they can't
    // differ in strength.
    Param<Ref<HitBox>> leftRayHitBox, rightRayHitBox;

    EnemyData& Init() override {
        DanuStageASettings& record = Record();
        Copy(*this, record);
        thornsHeadSpeed = record.ThornsHeadMoveSpeed;
        thornsParticlesTime = record.ThornParticlesTime;
        // The wind-up is a move straight up, and headProjectionDown has to make up for it.
        headProjectionTelegraphDistance = Vector2(0, record.HeadProjectionTelegraphDistance);
        // From the top of the wind-up down to the floor: the rise is given back on the way down.
        headProjectionDown = Vector2(0, -record.HeadProjectionDownDistance - record.HeadProjectionTelegraphDistance);
        // One distance serves both sides, so the head spreads evenly: 4 gives (-4, 0) and (4, 0).
        headProjectionLeft = Vector2(-record.HeadProjectionHorizontalDistance, 0);
        headProjectionRight = Vector2(record.HeadProjectionHorizontalDistance, 0);
        // The order is thorns, fake faces, cross ray, head projection. The weights carry no names,
        // so moving one here hands its chance to another attack.
        attackChances = WeightList(
            {record.ThornsChance, record.FakeFacesChance, record.CrossRayChance, record.HeadProjectionChance});
        ArmBoth(leftRayHitBox, rightRayHitBox, record.CrossRayDamage, Sender());
        return record;
    }

    FIELDS(DanuStageAInit, InitEnemy, idleTime, thornsDelayAfterParticles, thornsDuration, thornsDelayNextAttack,
           thornsVerticalSpacing, thornsHorizontalSpacing, crossRayChargeDuration, crossRayDuration,
           crossRayDelayAfterAttack, fakeFacesWaitTime, fakeFacesSphereSpeed, fakeFacesDelayToShoot,
           fakeFacesDelayAfterShoot, headProjectionTelegraphSpeed, headProjectionTelegraphTime, headProjectionSpeed,
           headProjectionTransitionTime, headProjectionExpandedTime, thornsAttacks, thornsInitialVertical,
           thornsVerticalPoints, thornsVerticalIncrement, thornsInitialHorizontal, thornsHorizontalPoints,
           thornsHorizontalIncrement, thornsHeadSpeed, thornsParticlesTime, headProjectionTelegraphDistance,
           headProjectionDown, headProjectionLeft, headProjectionRight, attackChances, fakeFacesSphereDamage,
           thornsDamage, leftRayHitBox, rightRayHitBox)
};

/// Danu unmasked: a thorned spirit that sweeps the room on curves, with more thorns, a ray to each side that climbs
/// the walls, a sphere that follows the hero and a rain of seeds that burst.
class DanuStageBInit : public BossInit<DanuStageBSettings, &CathedralSettings::danuStageB> {
public:
    // Copied by name from the second stage's own record. Danu's two stages share many parameter
    // names but no values, so tuning one leaves the other as it was.
    Param<float> idleTime, moveSpeed, curveMovementDuration, thornsDelayAfterParticles, thornsDuration,
        thornsDelayNextAttack, thornsVerticalSpacing, thornsHorizontalSpacing, horizontalRayMoveSpeed,
        horizontalRayChargeDuration, followerSphereDelayToAttack, followerSphereSpeed, followerSphereDuration,
        bombRainMoveSpeed, bombGravity, bombSpeed, bombFrequency;
    Param<int> thornsAttacks, thornsInitialVertical, thornsVerticalPoints, thornsVerticalIncrement,
        thornsInitialHorizontal, thornsHorizontalPoints, thornsHorizontalIncrement;
    // Separate curves for the two axes, so that the sweep's horizontal and vertical speeds can be
    // shaped independently.
    Param<Curve> curveMovementXSpeed, curveMovementYSpeed;
    Param<Vector2> curveMovementMoveAreaSize;
    // The record has only the vertical part, as CurveMovementYTargetOffset; Init leaves the
    // horizontal part at 0.
    Param<Vector2> curveMovementTargetOffset;
    // Their record fields have other names, so each needs its own assignment after Copy.
    Param<float> thornsHeadSpeed, thornsParticlesTime, followerDelayAfterAttack;
    Param<ListRef> attackChances;
    Param<DamageData> followSphereDamage, thornsDamage, bombDamage;
    Param<Ref<HitBox>> leftRayHitBox, rightRayHitBox;
    Param<Ref<TrailGenerator>> trailGenerator;

    EnemyData& Init() override {
        DanuStageBSettings& record = Record();
        // The trail generator has to be set up from this record, as the first stage has no such
        // parameter.
        trailGenerator.Get()->Init(record.TrailData);
        Copy(*this, record);
        // A record value of 2 becomes (0, 2): the target is shifted in height only and keeps its
        // horizontal place.
        curveMovementTargetOffset = Vector2(0, record.CurveMovementYTargetOffset);
        thornsHeadSpeed = record.ThornsHeadMoveSpeed;
        thornsParticlesTime = record.ThornParticlesTime;
        followerDelayAfterAttack = record.FollowerSphereDelayAfterAttack;
        // Thorns, horizontal ray, follower sphere, bomb rain: only the first place means the same
        // as in the first stage's list.
        attackChances = WeightList(
            {record.ThornsChance, record.HorizontalRayChance, record.FollowerSphereChance, record.BombRainChance});
        // The parameter says follow where the record says Follower, so Copy finds no match; this
        // line both fills it and sets the sender.
        followSphereDamage = record.FollowerSphereDamage.Setup(Sender());
        ArmBoth(leftRayHitBox, rightRayHitBox, record.HorizontalRayDamage, Sender());
        return record;
    }

    FIELDS(DanuStageBInit, InitEnemy, idleTime, moveSpeed, curveMovementDuration, thornsDelayAfterParticles,
           thornsDuration, thornsDelayNextAttack, thornsVerticalSpacing, thornsHorizontalSpacing,
           horizontalRayMoveSpeed, horizontalRayChargeDuration, followerSphereDelayToAttack, followerSphereSpeed,
           followerSphereDuration, bombRainMoveSpeed, bombGravity, bombSpeed, bombFrequency, thornsAttacks,
           thornsInitialVertical, thornsVerticalPoints, thornsVerticalIncrement, thornsInitialHorizontal,
           thornsHorizontalPoints, thornsHorizontalIncrement, curveMovementXSpeed, curveMovementYSpeed,
           curveMovementMoveAreaSize, curveMovementTargetOffset, thornsHeadSpeed, thornsParticlesTime,
           followerDelayAfterAttack, attackChances, followSphereDamage, thornsDamage, bombDamage, leftRayHitBox,
           rightRayHitBox, trailGenerator)
};

/// Eloria, bound in her garden: spheres that circle her and fly, a spell, a wave of roots, and the garden itself.
class EloriaInit : public BossInit<EloriaSettings, &CathedralSettings::eloria> {
public:
    // The spelling of the garden's parameters is part of the name match with the record, including
    // the one without an h. Correcting it here alone would leave them unfilled.
    Param<float> idleTime, flightSpeed, spheresRadius, spheresDelayToAttack, spheresRotationDuration, spheresSpeed,
        spheresAttackSpeed, spellSpeed, backJumpDuration, delayToSpawnRoots, rootsWaveSpeed, rootsWaveSpawnFrequency,
        gardenGrouwtPreparation, gardenGrouwthDistance, gardenGrouwthSpacing, gardenGrouwthDuration;
    // EloriaGardenGrowth takes a number of safe points off its shuffled spots: 10 spots with 3
    // safe ones leave 7 to grow, and as many safe ones as spots leave none.
    Param<int> spheresCount, gardenGrowthSafePoints;
    Param<Vector2> deathVelocity, averageDistance, spheresRangeTimeMoving, backJumpDistance;
    // Neither has a record field of its own: one is part of another setting and the other is read
    // from the body.
    Param<float> corneredDistance, gravity;
    Param<ListRef> attackChances;
    Param<DamageData> spheresDamage, spellDamage, rootsWaveDamage, gardenGrouwthDamage;
    Param<Ref<Rigidbody>> rigidbody2d;

    EnemyData& Init() override {
        EloriaSettings& record = Record();
        Copy(*this, record);
        // Only the x part of the average distance is used: (3, 7) gives 3. The whole pair still
        // reaches averageDistance through Copy.
        corneredDistance = record.AverageDistance.x;
        // Her weight is the scene's, not the record's: read, never written.
        gravity = rigidbody2d.Get()->gravityScale;
        // The order is spheres, spell, roots wave, garden growth, and it is all that links a
        // weight to its attack.
        attackChances =
            WeightList({record.SpheresChance, record.SpellChance, record.RootsWaveChance, record.GardenGrowthChance});
        return record;
    }

    FIELDS(EloriaInit, InitEnemy, idleTime, flightSpeed, spheresRadius, spheresDelayToAttack, spheresRotationDuration,
           spheresSpeed, spheresAttackSpeed, spellSpeed, backJumpDuration, delayToSpawnRoots, rootsWaveSpeed,
           rootsWaveSpawnFrequency, gardenGrouwtPreparation, gardenGrouwthDistance, gardenGrouwthSpacing,
           gardenGrouwthDuration, spheresCount, gardenGrowthSafePoints, deathVelocity, averageDistance,
           spheresRangeTimeMoving, backJumpDistance, corneredDistance, gravity, attackChances, spheresDamage,
           spellDamage, rootsWaveDamage, gardenGrouwthDamage, rigidbody2d)
};

/// Amon, on his throne: orbs and teleports first, then claws, thorns, a ray and his explosive punch.
class AmonInit : public BossInit<AmonSettings, &CathedralSettings::amon> {
public:
    // Filled by Copy, for both stages together: unlike Danu, Amon has one record for the whole
    // fight, and the stage is part of the name where the two differ.
    Param<float> scratchComboChance, healthPercentageSecondStage, gravity, idleTimeStageA, teleportTargetDistance,
        orbWaitingTime, orbSpeed, falseOrbDuration, pushingOrbTime, teleportDelay, changeStageTime, idleTimeStageB,
        backJumpDuration, scratchDistanceToAttack, thornRainJumpGravity, thornRainPreparation, thornRainDuration,
        thornRainOpeningAngle, thornSpeed, thornFrequency, rayPreparation, rayDuration, explosivePunchPreparation,
        explosivePunchDistance, deathWaitTime;
    Param<Vector2> averageDistance, backJumpDistance;
    // Plain speeds in the record, made into vectors by Init: the dash along x and the jump along
    // y.
    Param<Vector2> dashSpeed, thornRainJumpVelocity;
    // The record calls these Explosions rather than ExplosivePunch, so they are assigned by hand,
    // as is the count below.
    Param<float> explosivePunchDelay, explosivePunchSpacing, explosivePunchDuration;
    Param<int> explosivePunchCount;
    Param<ListRef> attackChances;
    Param<DamageData> orbDamage, thornDamage, explosivePunchDamage;
    Param<Ref<HitBox>> openScratchHitBox, closeScratchHitBox, rayHitBox, impactLandingHitBox;
    Param<Ref<Rigidbody>> rigidbody2d;

    EnemyData& Init() override {
        AmonSettings& record = Record();
        // Amon's weight comes from the record and is written to the body, the reverse of Eloria's
        // start-up, which reads it from the scene. A gravity scale set on his body in the scene is
        // therefore replaced.
        rigidbody2d.Get()->gravityScale = record.Gravity;

        Copy(*this, record);
        dashSpeed = Vector2(record.DashSpeed, 0);
        thornRainJumpVelocity = Vector2(0, record.ThornRainJumpVelocity);
        // AmonExplosivePunch shows how such values work together: with a distance of 2, a spacing
        // of 1.5 and a count of 3, pairs stand 2, 3.5 and 5 away on either side, one pair per
        // delay. A count below 1 ends the punch at once.
        explosivePunchDelay = record.ExplosionsDelay;
        explosivePunchCount = record.ExplosionsCount;
        explosivePunchSpacing = record.ExplosionsSpacing;
        explosivePunchDuration = record.ExplosionsDuration;
        // Scratch, thorn rain, ray, explosive punch, in that order. The orbs and teleports have no
        // weight here, and scratchComboChance is a separate value outside this draw.
        attackChances =
            WeightList({record.ScratchChance, record.ThornRainChance, record.RayChance, record.ExplosivePunchChance});

        // Setting the sender here, once for the fight, means that whatever spawns an orb, a thorn
        // or a pillar can pass the damage on as it is.
        orbDamage = record.OrbDamage.Setup(Sender());
        thornDamage = record.ThornDamage.Setup(Sender());
        explosivePunchDamage = record.ExplosivePunchDamage.Setup(Sender());
        // Each box has a damage of its own, so the opening and closing scratch can hit with
        // different strength; ArmBoth would give them the same.
        ArmInPlace(openScratchHitBox, record.OpenScratchDamage, Sender());
        ArmInPlace(closeScratchHitBox, record.CloseScratchDamage, Sender());
        ArmInPlace(rayHitBox, record.RayDamage, Sender());
        ArmInPlace(impactLandingHitBox, record.ImpactLandingDamage, Sender());
        return record;
    }

    FIELDS(AmonInit, InitEnemy, scratchComboChance, healthPercentageSecondStage, gravity, idleTimeStageA,
           teleportTargetDistance, orbWaitingTime, orbSpeed, falseOrbDuration, pushingOrbTime, teleportDelay,
           changeStageTime, idleTimeStageB, backJumpDuration, scratchDistanceToAttack, thornRainJumpGravity,
           thornRainPreparation, thornRainDuration, thornRainOpeningAngle, thornSpeed, thornFrequency, rayPreparation,
           rayDuration, explosivePunchPreparation, explosivePunchDistance, deathWaitTime, averageDistance,
           backJumpDistance, dashSpeed, thornRainJumpVelocity, explosivePunchDelay, explosivePunchSpacing,
           explosivePunchDuration, explosivePunchCount, attackChances, orbDamage, thornDamage, explosivePunchDamage,
           openScratchHitBox, closeScratchHitBox, rayHitBox, impactLandingHitBox, rigidbody2d)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

// The types are registered under the full names in the text, which are written out separately from
// the C++ names. Renaming a class therefore doesn't change its registered name unless the text is
// edited too.
REGISTER_AS("Morvaine.Graphs.AI.BlackVirtueInit", Graphs::AI::BlackVirtueInit);
REGISTER_AS("Morvaine.Graphs.AI.AmonInit", Graphs::AI::AmonInit);
REGISTER_AS("Morvaine.Graphs.AI.DanuStageAInit", Graphs::AI::DanuStageAInit);
REGISTER_AS("Morvaine.Graphs.AI.DanuStageBInit", Graphs::AI::DanuStageBInit);
REGISTER_AS("Morvaine.Graphs.AI.EloriaInit", Graphs::AI::EloriaInit);

}  // namespace Morvaine
