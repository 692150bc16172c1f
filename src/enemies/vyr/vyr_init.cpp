// The start-up tasks of Vyr's enemies. Each lists its graph parameters; those named as a field of its record are
// copied by Copy, and Init writes only what is derived or armed.

#include "data/enemies/morvaine_settings.hpp"
#include "enemies/tasks/chance_lists.hpp"
#include "enemies/tasks/family_init.hpp"

namespace Morvaine::Graphs::AI {

// Fixes the first step of the path through the settings, so that a class names just its record
// type and the member that holds it. ThulvarimosInit derives from it; the two flame enemies
// already have another base and borrow its static Record instead.
template <class Settings, Ref<Settings> MorvaineSettings::* Member>
using VyrInit = InitFrom<Settings, &AreasSettings::morvaine, Member>;

using StartUp::Arm;

// The shared deep one set-up stays in the base, and this class adds the fireball's parameters from
// its own record.
class FlameDeepOneInit : public Init::BaseDeepOneInit {
public:
    Param<float> fireballMinDistance, fireballCooldown, fireballSpeed, fireballLifetime;
    Param<DamageData> fireballDamage;

    // Calls VyrInit's static Record without deriving from it, so no second base class comes in.
    static FlameDeepOneSettings& Record() {
        return VyrInit<FlameDeepOneSettings, &MorvaineSettings::flameDeepOne>::Record();
    }
    EnemyData& Init() override {
        FlameDeepOneSettings& record = Record();
        // The base's set-up runs first, so where both steps write the same parameter, the value
        // from Copy below stands.
        SetupBaseVariables(record);
        Copy(*this, record);
        return record;
    }

    FIELDS(FlameDeepOneInit, Init::BaseDeepOneInit, fireballMinDistance, fireballCooldown, fireballSpeed,
           fireballLifetime, fireballDamage)
};

// Works in two steps on one record: the slime part through the base's SetupVariables, then the
// flame part through a method of its own.
class FlameSlimeInit : public SlimeInit {
public:
    Param<Vector2> FireballSpeedYLimitRange, FireballSpeedXRange;
    Param<float> FireballCooldown, FireballLifetime;
    Param<DamageData> FireballDamage;

    static FlameSlimeSettings& Record() { return VyrInit<FlameSlimeSettings, &MorvaineSettings::flameSlime>::Record(); }
    EnemyData& Init() override {
        FlameSlimeSettings& record = Record();
        SetupVariables(record);
        SetupFlameSlimeVariables(record);
        return record;
    }
    // Takes the record as an argument, so both steps of Init are sure to read the same one. Copy
    // is given this class's type here, which is how it comes to see the fireball parameters.
    void SetupFlameSlimeVariables(FlameSlimeSettings& record) { Copy(*this, record); }

    FIELDS(FlameSlimeInit, SlimeInit, FireballSpeedYLimitRange, FireballSpeedXRange, FireballCooldown, FireballLifetime,
           FireballDamage)
};

/// The lord of Vyr and his two hands, each with a hit box for resting, slapping and punching, and a trail.
class ThulvarimosInit : public VyrInit<ThulvarimosSettings, &MorvaineSettings::thulvarimos> {
public:
    Param<float> idleTime, deathWaitTime, slapMoveSpeed, slapPreparationTime, slapAttackSpeed, punchUpSpeed,
        punchPreparation, punchDownSpeed, punchMoveSpeed, shockWaveSpeed, shockSpawnFrequency, punchDelayOnGround,
        deathBeamPreparation, deathBeamSpeed, deathBeamRotation, deathBeamDelayAfterAttack, lightningMoveSpeed,
        lightningPreparation, lightningAttackSpeed, lightningStopDelay, handRotationSpeed, handRotationDegrees,
        snapDuration, spawnOrbsTime, orbSpeed, orbRotationSpeed, orbDisappearDistance;
    // DrainManaOrbs reads a pair of this name as the least and greatest share of the hero's
    // current mana that one orb takes: with {0.05, 0.1} and 80 mana, an orb takes 4 to 8.
    Param<Vector2> orbManaPercentAmount;
    Param<Vector2> leftHandStartPosition, rightHandStartPosition;
    // Derived in Init, like the snap scale, the attack weights and the two start positions, so a
    // change to the record's own fields reaches them just through the lines there.
    Param<float> negativeHandRotationDegrees;
    Param<Vector3> snapScale;
    Param<ListRef> attackChance;
    // Handed on as plain data, while the damage of the beam, the bolt and the hands goes onto hit
    // boxes in Init.
    Param<DamageData> shockWaveDamage;
    // Init reads through these hit boxes, the hands and the trails with no null check, so they
    // must be filled in before it runs.
    Param<Ref<HitBox>> deathBeamHitBox, lightningBoltHitBox;
    // Hit boxes, for all their names.
    Param<Ref<HitBox>> rightDefaultHandDamage, rightSlapDamage, rightPunchDamage, leftDefaultHandDamage, leftSlapDamage,
        leftPunchDamage;
    Param<Ref<Transform>> leftHand, rightHand;
    Param<Ref<TrailGenerator>> leftHandTrail, rightHandTrail;

    EnemyData& Init() override {
        ThulvarimosSettings& record = Record();
        leftHandTrail.Get()->Init(record.TrailData);
        rightHandTrail.Get()->Init(record.TrailData);

        // Comes before the derived values below, so that a record field of the same name cannot
        // overwrite them.
        Copy(*this, record);
        // Where the hands rest, taken once: the graph brings them back here between attacks.
        leftHandStartPosition = Vector2(leftHand.Get()->Position());
        // The world position with its z dropped, as for the left hand.
        rightHandStartPosition = Vector2(rightHand.Get()->Position());
        // The same turn the other way round: 90 in the record gives -90 here.
        negativeHandRotationDegrees = -record.HandRotationDegrees;
        // A radius of 3 gives the scale {3, 3, 1}. DrainManaOrbs takes a ring's x scale as its
        // reach, so a ring scaled like this under unscaled parents reaches exactly the radius.
        snapScale = Vector3(record.SnapRadius, record.SnapRadius, 1);
        // The weights carry no names, so their place is what tells the attacks apart: slap, punch,
        // death beam, lightning bolt, snap. A weight added in the middle would shift the ones
        // after it.
        attackChance = WeightList({record.SlapChance, record.PunchChance, record.DeathBeamChance,
                                   record.LightningBoltChance, record.SnapChance});

        // The beam and the bolt have one hit box each, with a damage of its own.
        ArmInPlace(deathBeamHitBox, record.DeathBeamDamage);
        ArmInPlace(lightningBoltHitBox, record.LightningBoltDamage);
        // One damage of each kind serves both hands, the right one armed first.
        for (auto* hand : {&rightDefaultHandDamage, &leftDefaultHandDamage})
            ArmInPlace(*hand, record.DefaultHandDamage);
        // The loop goes over pointers to the parameters, since ArmInPlace writes to the parameter
        // itself and a copy would lose that.
        for (auto* hand : {&rightSlapDamage, &leftSlapDamage}) ArmInPlace(*hand, record.SlapDamage);
        for (auto* hand : {&rightPunchDamage, &leftPunchDamage}) ArmInPlace(*hand, record.PunchDamage);
        return record;
    }

    // Names InitEnemy as the base, past the InitFrom template that lies between. Derived
    // parameters are listed just like the copied ones.
    FIELDS(ThulvarimosInit, InitEnemy, idleTime, deathWaitTime, slapMoveSpeed, slapPreparationTime, slapAttackSpeed,
           punchUpSpeed, punchPreparation, punchDownSpeed, punchMoveSpeed, shockWaveSpeed, shockSpawnFrequency,
           punchDelayOnGround, deathBeamPreparation, deathBeamSpeed, deathBeamRotation, deathBeamDelayAfterAttack,
           lightningMoveSpeed, lightningPreparation, lightningAttackSpeed, lightningStopDelay, handRotationSpeed,
           handRotationDegrees, snapDuration, spawnOrbsTime, orbSpeed, orbRotationSpeed, orbDisappearDistance,
           orbManaPercentAmount, leftHandStartPosition, rightHandStartPosition, negativeHandRotationDegrees, snapScale,
           attackChance, shockWaveDamage, deathBeamHitBox, lightningBoltHitBox, rightDefaultHandDamage, rightSlapDamage,
           rightPunchDamage, leftDefaultHandDamage, leftSlapDamage, leftPunchDamage, leftHand, rightHand, leftHandTrail,
           rightHandTrail)

private:
    // Arms the hit box with this damage and the task's sender, then stores the same hit box in its
    // parameter again. The hit box must not be null.
    void ArmInPlace(Param<Ref<HitBox>>& hitBox, const DamageData& damage) {
        Arm(*hitBox.Get(), damage, Sender());
        hitBox = hitBox.Get();
    }
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine::Graphs::AI::Init {

// Nearly all of it is plain copying; just the claw and the beam need arming, each from its own
// damage in the record.
class KrakenInit : public InitFrom<KrakenSettings, &AreasSettings::morvaine, &MorvaineSettings::kraken> {
public:
    Param<Vector2> WaitTimeBeforeJumpRange, IdleJumpVelocityXRange, IdleJumpVelocityYRange, FollowJumpCooldownRange,
        ClawCooldownRange, BeamCooldownRange;
    Param<float> ClawMaxDistance, InitBeamAngle, BeamRotationSpeed, ExplosionRadius, ExplosionSpawnTime, DeathWaitTime;
    Param<Ref<HitBox>> ClawHitBox, BeamHitBox;

    EnemyData& Init() override {
        KrakenSettings& record = Record();
        Copy(*this, record);
        // The same two steps as ThulvarimosInit's ArmInPlace, which is private to that class: arm
        // the hit box, then set the parameter to it again.
        StartUp::Arm(*ClawHitBox.Get(), record.ClawDamageData, Sender());
        ClawHitBox = ClawHitBox.Get();
        StartUp::Arm(*BeamHitBox.Get(), record.BeamDamageData, Sender());
        BeamHitBox = BeamHitBox.Get();
        return record;
    }

    FIELDS(KrakenInit, InitEnemy, WaitTimeBeforeJumpRange, IdleJumpVelocityXRange, IdleJumpVelocityYRange,
           FollowJumpCooldownRange, ClawCooldownRange, BeamCooldownRange, ClawMaxDistance, InitBeamAngle,
           BeamRotationSpeed, ExplosionRadius, ExplosionSpawnTime, DeathWaitTime, ClawHitBox, BeamHitBox)
};

// Carries the same four orb parameters and mana share as ThulvarimosInit, here with capitals, and
// a single hit box for the explosion.
class EnergyZombieInit
    : public InitFrom<EnergyZombieSettings, &AreasSettings::morvaine, &MorvaineSettings::energyZombie> {
public:
    Param<float> PatrolSpeed, GruntWaitTime, IdleTime, MaxSteps, SpawnOrbsTime, OrbSpeed, OrbRotationSpeed,
        OrbDisappearDistance, DeathChargeTime, DeathWaitTime;
    Param<int> MinSteps;
    Param<Vector2> OrbManaPercentAmount;
    Param<Ref<HitBox>> explosionHitBox;

    // Returns the concrete record type, which C++ allows for an override, so a caller that knows
    // this class needs no cast.
    EnergyZombieSettings& Init() override {
        EnergyZombieSettings& record = Record();
        // Arming comes before Copy here. That holds as long as the record has no field named like
        // the hit box parameter, which Copy would then write over.
        StartUp::Arm(*explosionHitBox.Get(), record.explosionDamage, Sender());
        explosionHitBox = explosionHitBox.Get();
        Copy(*this, record);
        return record;
    }

    FIELDS(EnergyZombieInit, InitEnemy, PatrolSpeed, GruntWaitTime, IdleTime, MaxSteps, SpawnOrbsTime, OrbSpeed,
           OrbRotationSpeed, OrbDisappearDistance, DeathChargeTime, DeathWaitTime, MinSteps, OrbManaPercentAmount,
           explosionHitBox)
};

}  // namespace Morvaine::Graphs::AI::Init

namespace Morvaine {

// The string is the task's name for whatever looks it up, and it is kept apart from the C++ name.
// A renamed or moved class should keep its string, or data that uses the old one no longer finds
// it.
REGISTER_AS("Morvaine.Graphs.AI.FlameDeepOneInit", Graphs::AI::FlameDeepOneInit);
REGISTER_AS("Morvaine.Graphs.AI.FlameSlimeInit", Graphs::AI::FlameSlimeInit);
REGISTER_AS("Morvaine.Graphs.AI.ThulvarimosInit", Graphs::AI::ThulvarimosInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.KrakenInit", Graphs::AI::Init::KrakenInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.EnergyZombieInit", Graphs::AI::Init::EnergyZombieInit);

}  // namespace Morvaine
