/*
 * Groups the tuning of things placed in rooms and offers each value through a flat accessor. The
 * groups are plain structs held by value inside one record, so they live and die with it. A reader
 * gets the record from GameSettings::SceneObjects and calls an accessor, which returns a const
 * reference straight into a group. Nothing is computed or checked on the way, so a value arrives
 * exactly as it was set.
 */
#pragma once

#include "data/battle/damage_data.hpp"
#include "data/items/drops.hpp"
#include "data/settings/game_settings.hpp"

namespace Morvaine {

// The offset is negative by default, so the rope comes out shorter than the ring's radius: a
// radius of 3 gives 3 + (-0.5) = 2.5. A radius of 0.5 or less would leave no length at all.
struct RopeRingSettings {
    /// Added to a ring's radius to give the rope's length.
    float swingRadiusOffset = -0.5f;
    float swingAngle = 110;
    float swingMinDistance = 1;

    FIELDS(RopeRingSettings, void, swingRadiusOffset, swingAngle, swingMinDistance)
};

// Each kind of trap has its own DamageData, so one can be tuned without touching another. They are
// held by value, which is why the header includes the full type and does not just declare it.
struct ObstaclesSettings {
    DamageData spikesDamageData;
    DamageData lavaDamageData;
    float gasDelayToEnableHitBox = 0.5f;
    float gasDelayToDisableHitBox = 0.5f;
    // A pair, like gasWaitDuration. Both numbers are 2 by default, so the two ends agree until one
    // of them is changed.
    Vector2 gasDuration{2, 2};
    Vector2 gasWaitDuration{2, 2};
    DamageData gasDamageData;
    float pendulumMaxAngle = 50;
    float pendulumVelocity = 2;
    DamageData greatAxeDamage;
    DamageData rockHammerDamage;
    DamageData ballDamage;
    // Zero by default, unlike pendulumVelocity, so a ball has a speed only where the record sets
    // one.
    float ballVelocity = 0;
    DamageData trolleyDamage;

    FIELDS(ObstaclesSettings, void, spikesDamageData, lavaDamageData, gasDelayToEnableHitBox, gasDelayToDisableHitBox,
           gasDuration, gasWaitDuration, gasDamageData, pendulumMaxAngle, pendulumVelocity, greatAxeDamage,
           rockHammerDamage, ballDamage, ballVelocity, trolleyDamage)
};

// One set of drop chances for each weight of pot. None has a default here, so what a pot drops
// comes from the record's own data.
struct PotDrop {
    DropChanceData potLightDrop;
    DropChanceData potMediumDrop;
    DropChanceData potHeavyDrop;

    FIELDS(PotDrop, void, potLightDrop, potMediumDrop, potHeavyDrop)
};

struct AnimalSettings {
    float frogJumpDistance = 1;
    float frogJumpDuration = 1;
    // This and runDistanceRange have no default of their own, while the rat's wait does, so their
    // useful values have to come from the record.
    Vector2 frogIdleWaitRange;
    /// The rat.
    Vector2 runDistanceRange;
    Vector2 ratIdleWaitRange{1, 1.5f};
    float runSpeed = 2;
    float findGroundRaycastDistance = 5;
    float actionChance = 50;
    /// The raven.
    Vector2 xVelocityRange{-4, 4};
    // Both ends are above zero, while the x range runs from -4 to 4. A flight can therefore go to
    // either side, but its vertical part keeps one sign.
    Vector2 yVelocityRange{1, 3};
    float timeToDisable = 8;
    float DogWaitTime = 1;
    float DogFollowStopDistance = 1;
    Vector2 DogThrowBallVelocity{1.5f, 2};
    float DogIdleSitTime = 3;
    float DogIdleStandTime = 3;
    Vector2 DogIdleWalkSpeedRange{0.5f, 0.6f};
    // Two numbers although the name does not say Range, so a reader gets a pair from 1 to 1.1 and
    // not one speed.
    Vector2 DogFollowRunSpeed{1, 1.1f};

    FIELDS(AnimalSettings, void, frogJumpDistance, frogJumpDuration, frogIdleWaitRange, runDistanceRange,
           ratIdleWaitRange, runSpeed, findGroundRaycastDistance, actionChance, xVelocityRange, yVelocityRange,
           timeToDisable, DogWaitTime, DogFollowStopDistance, DogThrowBallVelocity, DogIdleSitTime, DogIdleStandTime,
           DogIdleWalkSpeedRange, DogFollowRunSpeed)
};

struct MiscellaneousSettings {
    float cocoonShakeForce = 5;
    float smallBoxMass = 20;
    float bigBoxMass = 25;

    // The groups pass void where SceneObjectsSettings passes Record, because they have no base.
    FIELDS(MiscellaneousSettings, void, cocoonShakeForce, smallBoxMass, bigBoxMass)
};

/// The tuning of rope rings, traps, pots, harmless animals and boxes.
struct SceneObjectsSettings : Record {
    RopeRingSettings ropeRingSettings;
    ObstaclesSettings objectsSettings;
    PotDrop potDrop;
    AnimalSettings animalSettings;
    MiscellaneousSettings miscellaneousSettings;

    // What the readers use, so that they never name the groups. The rat's have the animal's name in front.
    // Rope rings
    const auto& SwingRadiusOffset() const { return ropeRingSettings.swingRadiusOffset; }
    // The return types are deduced from the fields. Changing a field from float to Vector2 changes
    // its accessor without an edit here, and the callers are what stop compiling.
    const auto& SwingAngle() const { return ropeRingSettings.swingAngle; }
    const auto& SwingMinDistance() const { return ropeRingSettings.swingMinDistance; }
    // Obstacles
    const auto& SpikesDamageData() const { return objectsSettings.spikesDamageData; }
    const auto& LavaDamageData() const { return objectsSettings.lavaDamageData; }
    const auto& GasDelayToEnableHitBox() const { return objectsSettings.gasDelayToEnableHitBox; }
    const auto& GasDelayToDisableHitBox() const { return objectsSettings.gasDelayToDisableHitBox; }
    // The reference points into this record. Code that keeps it goes on reading this record even
    // after GameSettings has switched to another set; copying the value avoids the tie to the
    // record's lifetime.
    const auto& GasDuration() const { return objectsSettings.gasDuration; }
    const auto& GasWaitDuration() const { return objectsSettings.gasWaitDuration; }
    const auto& GasDamageData() const { return objectsSettings.gasDamageData; }
    const auto& PendulumMaxAngle() const { return objectsSettings.pendulumMaxAngle; }
    const auto& PendulumVelocity() const { return objectsSettings.pendulumVelocity; }
    const auto& GreatAxeDamage() const { return objectsSettings.greatAxeDamage; }
    const auto& RockHammerDamage() const { return objectsSettings.rockHammerDamage; }
    const auto& BallDamage() const { return objectsSettings.ballDamage; }
    const auto& BallVelocity() const { return objectsSettings.ballVelocity; }
    const auto& TrolleyDamage() const { return objectsSettings.trolleyDamage; }
    // Miscellaneous
    const auto& CocoonShakeForce() const { return miscellaneousSettings.cocoonShakeForce; }
    const auto& SmallBoxMass() const { return miscellaneousSettings.smallBoxMass; }
    const auto& BigBoxMass() const { return miscellaneousSettings.bigBoxMass; }
    // Pots
    const auto& PotLightDrop() const { return potDrop.potLightDrop; }
    const auto& PotMediumDrop() const { return potDrop.potMediumDrop; }
    const auto& PotHeavyDrop() const { return potDrop.potHeavyDrop; }
    // Animals
    const auto& FrogJumpDistance() const { return animalSettings.frogJumpDistance; }
    const auto& FrogJumpDuration() const { return animalSettings.frogJumpDuration; }
    const auto& FrogIdleWaitRange() const { return animalSettings.frogIdleWaitRange; }
    const auto& RatIdleWaitRange() const { return animalSettings.ratIdleWaitRange; }
    // The field is plain runDistanceRange. The same holds for RatRunSpeed and RatActionChance, so
    // a search for the accessor's name does not find the field.
    const auto& RatRunDistanceRange() const { return animalSettings.runDistanceRange; }
    const auto& FindGroundRaycastDistance() const { return animalSettings.findGroundRaycastDistance; }
    const auto& RatRunSpeed() const { return animalSettings.runSpeed; }
    const auto& RatActionChance() const { return animalSettings.actionChance; }
    // The raven's, as are the next two, though neither the fields nor the accessors name it.
    const auto& XVelocityRange() const { return animalSettings.xVelocityRange; }
    const auto& YVelocityRange() const { return animalSettings.yVelocityRange; }
    const auto& TimeToDisable() const { return animalSettings.timeToDisable; }
    const auto& DogWaitTime() const { return animalSettings.DogWaitTime; }
    const auto& DogFollowStopDistance() const { return animalSettings.DogFollowStopDistance; }
    const auto& DogThrowBallVelocity() const { return animalSettings.DogThrowBallVelocity; }
    const auto& DogIdleSitTime() const { return animalSettings.DogIdleSitTime; }
    const auto& DogIdleStandTime() const { return animalSettings.DogIdleStandTime; }
    const auto& DogIdleWalkSpeedRange() const { return animalSettings.DogIdleWalkSpeedRange; }
    const auto& DogFollowRunSpeed() const { return animalSettings.DogFollowRunSpeed; }

    FIELDS(SceneObjectsSettings, Record, ropeRingSettings, objectsSettings, potDrop, animalSettings,
           miscellaneousSettings)
};

}  // namespace Morvaine
