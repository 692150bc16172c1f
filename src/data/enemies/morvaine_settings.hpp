/*
 * Defines the default tuning of the Morvaine enemies and the record, MorvaineSettings, that refers
 * to it. Two structs build on shared enemy families and add fireballs to what they inherit, while
 * the other enemies extend EnemyData directly. The values take effect when enemy behaviour reads
 * them. Attack chances use a scale of 0 to 100, whereas the mana amounts of the orbs are small
 * fractions.
 */
#pragma once

#include "data/enemies/enemy_families.hpp"

namespace Morvaine {

struct ThulvarimosSettings : EnemyData {
    float IdleTime = 2;
    DamageData DefaultHandDamage;
    float DeathWaitTime = 1;

    // Chances
    float SlapChance = 30;
    // The five chances add up to 100 (30 + 20 + 20 + 20 + 10), so they can serve as shares of one
    // draw. A change to one needs offsetting in another to keep that total.
    float PunchChance = 20;
    float DeathBeamChance = 20;
    float LightningBoltChance = 20;
    float SnapChance = 10;

    // Slap
    float SlapMoveSpeed = 5;
    float SlapAttackSpeed = 10;
    float SlapPreparationTime = 0.5f;
    Morvaine::TrailData TrailData{0.1f, 0.5f, 1};
    DamageData SlapDamage;

    // Punch
    float PunchUpSpeed = 2;
    float PunchPreparation = 0.5f;
    // Six times the speed of the rise, so the slow lift and the 0.5 second preparation are the
    // player's time to react.
    float PunchDownSpeed = 12;
    float PunchMoveSpeed = 5;
    float ShockWaveSpeed = 3;
    float ShockSpawnFrequency = 0.1f;
    float PunchDelayOnGround = 1;
    DamageData PunchDamage;
    DamageData ShockWaveDamage;

    // Death Beam
    float DeathBeamSpeed = 70;
    float DeathBeamPreparation = 2;
    // Sweep in degrees: a full turn at DeathBeamSpeed 70 takes about 5.1 seconds. With 2 seconds
    // of preparation and 1 of delay, the attack lasts a little over 8.
    float DeathBeamRotation = 360;
    float DeathBeamDelayAfterAttack = 1;
    DamageData DeathBeamDamage;

    // Lightning Bolt
    float LightningMoveSpeed = 3;
    float LightningPreparation = 1;
    float LightningAttackSpeed = 5;
    float LightningStopDelay = 1;
    float HandRotationSpeed = 100;
    // Takes 0.7 seconds at HandRotationSpeed 100, which is shorter than LightningPreparation.
    float HandRotationDegrees = 70;
    DamageData LightningBoltDamage;

    // Snap
    float SnapDuration = 3;
    float SnapRadius = 3;

    // Orbs
    Vector2 OrbManaPercentAmount{0.05f, 0.1f};
    float SpawnOrbsTime = 0.1f;
    float OrbSpeed = 4;
    // Read in degrees a second, this is 1.25 turns a second.
    float OrbRotationSpeed = 450;
    float OrbDisappearDistance = 1;

    FIELDS(ThulvarimosSettings, EnemyData, IdleTime, DefaultHandDamage, DeathWaitTime, SlapChance, PunchChance,
           DeathBeamChance, LightningBoltChance, SnapChance, SlapMoveSpeed, SlapAttackSpeed, SlapPreparationTime,
           TrailData, SlapDamage, PunchUpSpeed, PunchPreparation, PunchDownSpeed, PunchMoveSpeed, ShockWaveSpeed,
           ShockSpawnFrequency, PunchDelayOnGround, PunchDamage, ShockWaveDamage, DeathBeamSpeed, DeathBeamPreparation,
           DeathBeamRotation, DeathBeamDelayAfterAttack, DeathBeamDamage, LightningMoveSpeed, LightningPreparation,
           LightningAttackSpeed, LightningStopDelay, HandRotationSpeed, HandRotationDegrees, LightningBoltDamage,
           SnapDuration, SnapRadius, OrbManaPercentAmount, SpawnOrbsTime, OrbSpeed, OrbRotationSpeed,
           OrbDisappearDistance)
};

struct FlameDeepOneSettings : BaseDeepOneSettings {
    float FireballMinDistance = 3.5f;
    float FireballCooldown = 3;
    float FireballSpeed = 5;
    // At FireballSpeed 5 a straight shot covers 17.5 units before it expires. The lifetime exceeds
    // the cooldown, so a shot that hits nothing is still in the air for half a second after the
    // next one leaves.
    float FireballLifetime = 3.5f;
    DamageData FireballDamage;

    FIELDS(FlameDeepOneSettings, BaseDeepOneSettings, FireballMinDistance, FireballCooldown, FireballSpeed,
           FireballLifetime, FireballDamage)
};

struct FlameSlimeSettings : SlimeSettings {
    Vector2 FireballSpeedYLimitRange{3, 6};
    // Ends at 3, where the Y range begins, so a pair from the two ranges launches at 45 degrees or
    // steeper.
    Vector2 FireballSpeedXRange{1, 3};
    float FireballCooldown = 3;
    // With a cooldown of 3, two fireballs can exist at once: one fired at 0 lasts until 5 and the
    // next leaves at 3.
    float FireballLifetime = 5;
    DamageData FireballDamage;

    FIELDS(FlameSlimeSettings, SlimeSettings, FireballSpeedYLimitRange, FireballSpeedXRange, FireballCooldown,
           FireballLifetime, FireballDamage)
};

struct KrakenSettings : EnemyData {
    Vector2 WaitTimeBeforeJumpRange{3, 5};
    Vector2 IdleJumpVelocityXRange{1, 3};
    Vector2 IdleJumpVelocityYRange{1, 3};
    DamageData ClawDamageData;
    DamageData BeamDamageData;

    // Battle Cooldown Ranges
    Vector2 FollowJumpCooldownRange{3, 4};
    Vector2 ClawCooldownRange{2, 3};
    Vector2 BeamCooldownRange{3, 4};

    // Claw Attack
    float ClawMaxDistance = 2;

    // Beam Attack
    float InitBeamAngle = -60;
    // Starting from InitBeamAngle -60 and turning toward positive angles, the beam reaches 0 after
    // 1 second and 60 after 2.
    float BeamRotationSpeed = 60;

    // Death
    float ExplosionRadius = 2;
    // Over a DeathWaitTime of 3 this leaves room for about 15 explosions; a shorter interval
    // raises the number of objects spawned.
    float ExplosionSpawnTime = 0.2f;
    float DeathWaitTime = 3;

    FIELDS(KrakenSettings, EnemyData, WaitTimeBeforeJumpRange, IdleJumpVelocityXRange, IdleJumpVelocityYRange,
           ClawDamageData, BeamDamageData, FollowJumpCooldownRange, ClawCooldownRange, BeamCooldownRange,
           ClawMaxDistance, InitBeamAngle, BeamRotationSpeed, ExplosionRadius, ExplosionSpawnTime, DeathWaitTime)
};

struct EnergyZombieSettings : EnemyData {
    float PatrolSpeed = 0.5f;
    float GruntWaitTime = 5;
    float IdleTime = 3;
    int MinSteps = 3;
    float MaxSteps = 5;

    // Orbs
    Vector2 OrbManaPercentAmount{0.05f, 0.1f};
    // The orb defaults match those of ThulvarimosSettings but are held apart, so tuning one enemy
    // doesn't touch the other.
    float SpawnOrbsTime = 0.1f;
    float OrbSpeed = 4;
    float OrbRotationSpeed = 450;
    float OrbDisappearDistance = 1;

    // Death
    DamageData explosionDamage;
    // The charge gives the player 3 seconds to get clear before the explosion deals its damage.
    float DeathChargeTime = 3;
    float DeathWaitTime = 3;

    FIELDS(EnergyZombieSettings, EnemyData, PatrolSpeed, GruntWaitTime, IdleTime, MinSteps, MaxSteps,
           OrbManaPercentAmount, SpawnOrbsTime, OrbSpeed, OrbRotationSpeed, OrbDisappearDistance, explosionDamage,
           DeathChargeTime, DeathWaitTime)
};

struct MorvaineSettings : Record {
    Ref<ThulvarimosSettings> thulvarimos;
    Ref<FlameDeepOneSettings> flameDeepOne;
    Ref<FlameSlimeSettings> flameSlime;
    Ref<KrakenSettings> kraken;
    Ref<EnergyZombieSettings> energyZombie;

    FIELDS(MorvaineSettings, Record, thulvarimos, flameDeepOne, flameSlime, kraken, energyZombie)
};

}  // namespace Morvaine
