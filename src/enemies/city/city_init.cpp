// The start-up tasks of the city's enemies. Each lists its graph parameters; those named as a field of its record are
// copied by Copy, and Init writes only what is derived or armed. The gargoyle's serves the cathedral's too.

#include <fmt/format.h>

#include "data/effects/spawners.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "data/enemies/city_settings.hpp"
#include "enemies/tasks/chance_lists.hpp"
#include "enemies/tasks/init_enemy.hpp"
#include "engine/animation/animator.hpp"

namespace Morvaine::Graphs::AI {

// Names the base shared by the tasks below that serve only the city. Two member pointers lead it
// to the record: the city's settings within AreasSettings, then Member within those. A derived
// task gets that record by calling Record() and names its field once, in its base clause.
template <class Settings, Ref<Settings> CitySettings::* Member>
using CityInit = InitFrom<Settings, &AreasSettings::city, Member>;

using StartUp::Arm;

/// Leaves a record's damage with the sender that it had, whatever the copies made meanwhile set: some kinds hand their
/// damage on as the record holds it.
class KeepSender {
public:
    // Notes the sender at construction, so it must be created before the copy that may change it.
    // The destructor puts that sender back through Setup when the scope ends, also when an
    // exception ends it.
    explicit KeepSender(const DamageData& damage) : damage(damage), held(damage.Sender()) {}
    // A copy would put the sender back a second time, at the end of another scope, so copying is
    // ruled out.
    KeepSender(const KeepSender&) = delete;
    KeepSender& operator=(const KeepSender&) = delete;
    ~KeepSender() { damage.Setup(held.Get()); }

private:
    // A reference and not a copy, since it is the record's own damage that has to be restored. The
    // record must therefore outlive this object.
    const DamageData& damage;
    Ref<Transform> held;
};

// Does not use CityInit, because its record may come from either of two areas and is picked at run
// time by the type parameter. Init finds the record first, so an unusable type throws before the
// trail or the hit box is touched.
class GargoyleInit : public InitEnemy {
public:
    // A graph that leaves the type unset gets the city's record.
    Param<GargoyleType> gargoyleType = GargoyleType::City;
    Param<float> idleTime, clawMaxDistance, groundFireballChance, flightSpeed, descentSpeed, ascentSpeed,
        shortDivePreparationSpeed, delayBeforeShortDive, shortDiveSpeed, longDiveAscentSpeed, longDiveSpeed,
        delayBeforeLongDive, airFireballSpeed, airFireballOpeningAngle, groundFireballSpeed, groundFireballDelayToNext,
        deathDuration, deathFrequencyExplosion;
    Param<int> groundFireballCount;
    Param<Vector2> deathExplosionArea, horizontalMovementDistance;
    Param<ListRef> airAttackChances;
    Param<DamageData> airFireballDamage, groundFireballDamage;
    // Read and written by Init: the hit box that comes in is armed, and the same one is assigned
    // back to the parameter.
    Param<Ref<HitBox>> clawHitBox;
    Param<Ref<TrailGenerator>> trailGenerator;

    /// The record that a gargoyle of this type reads; nothing else is touched when there is none.
    static GargoyleSettings& Record(GargoyleType type) {
        // Points at the settings' own reference, so both areas share the one test for an empty
        // record after the switch.
        const Ref<GargoyleSettings>* record = nullptr;
        switch (type) {
            case GargoyleType::City: record = &GameSettings::Areas().city->gargoyle; break;
            case GargoyleType::Cathedral: record = &GameSettings::Areas().cathedral->gargoyle; break;
            // A type without a case stops the start-up here, with its number in the message,
            // rather than falling back on another area's record.
            default: throw NotImplementedError(fmt::format("There is no gargoyle of type {}", static_cast<int>(type)));
        }
        if (!*record) throw ContentError("The areas' settings have no record for this gargoyle");
        return **record;
    }

    EnemyData& Init() override {
        GargoyleSettings& record = Record(gargoyleType);
        trailGenerator.Get()->Init(record.TrailData);
        Copy(*this, record);
        // The record holds a single number and the graph wants a vector, so a distance of 3
        // becomes (3, 0), with no vertical part. It is written after Copy, so this value is the
        // one that stands.
        horizontalMovementDistance = Vector2(record.HorizontalMovementDistance, 0);
        // The five weights go in as bare numbers, so only their place tells them apart: move
        // first, then short dive, long dive, air fireball and land. Changing the order here
        // changes which action each weight belongs to for whoever reads the list by position.
        airAttackChances = WeightList({record.MoveChance, record.ShortDiveChance, record.LongDiveChance,
                                       record.AirFireballChance, record.LandChance});
        // The claw deals the record's damage in the name of this task's Sender(). The hit box is
        // dereferenced unchecked, so the graph has to supply one.
        Arm(*clawHitBox.Get(), record.ClawDamage, Sender());
        clawHitBox = clawHitBox.Get();
        return record;
    }

    FIELDS(GargoyleInit, InitEnemy, gargoyleType, idleTime, clawMaxDistance, groundFireballChance, flightSpeed,
           descentSpeed, ascentSpeed, shortDivePreparationSpeed, delayBeforeShortDive, shortDiveSpeed,
           longDiveAscentSpeed, longDiveSpeed, delayBeforeLongDive, airFireballSpeed, airFireballOpeningAngle,
           groundFireballSpeed, groundFireballDelayToNext, deathDuration, deathFrequencyExplosion, groundFireballCount,
           deathExplosionArea, horizontalMovementDistance, airAttackChances, airFireballDamage, groundFireballDamage,
           clawHitBox, trailGenerator)
};

// Derives nothing: its parameters get their values from Copy alone. The projectile's damage goes
// through without a KeepSender, unlike the scarecrow's crows.
class ThiefInit : public CityInit<ThiefSettings, &CitySettings::thief> {
public:
    Param<Vector2> patrolSpeedRange, projectileSpeedRange, attackCooldownRange, waitTimeBeforeJumpRange,
        jumpVelocityXRange, jumpVelocityYRange, deathJumpVelocityXRange, deathJumpVelocityYRange;
    Param<float> projectileDespawnTime, timeBeforeDespawn;
    /// The record's own trail settings, for the graph to hand to a trail generator.
    Param<TrailData> trailData;
    Param<DamageData> projectileDamage;

    EnemyData& Init() override {
        Copy(*this, Record());
        return Record();
    }

    FIELDS(ThiefInit, InitEnemy, patrolSpeedRange, projectileSpeedRange, attackCooldownRange, waitTimeBeforeJumpRange,
           jumpVelocityXRange, jumpVelocityYRange, deathJumpVelocityXRange, deathJumpVelocityYRange,
           projectileDespawnTime, timeBeforeDespawn, trailData, projectileDamage)
};

// Its parameters start with capitals, unlike those of the other tasks here. One of them,
// SpeedMultiplier, takes its final value from the animator and not from the record.
class ScarecrowInit : public CityInit<ScarecrowSettings, &CitySettings::scarecrow> {
public:
    Param<Vector2> PatrolSpeedRange, FollowSpeedRange, CrowSpeedRange;
    Param<float> DeathWaitTime, UpdateFollowDirection, RetreatTime, SpawnWaitTimeAfterSummon, WaitTimeBetweenSpawns,
        CooldownTime, CrowLifetime, SpeedMultiplier;
    Param<DamageData> CrowDamageData;
    Param<Ref<Animator>> AnimatorController;

    EnemyData& Init() override {
        ScarecrowSettings& record = Record();
        {
            // The crows' damage goes as the record holds it: each crow is its own sender.
            const KeepSender crows(record.CrowDamageData);
            // The inner block ends straight after this call, so the sender is back in place before
            // anything else in Init runs.
            Copy(*this, record);
        }
        // Read after Copy, so the animator's own float has the last word. The animator is an input
        // that the graph must supply, as it is used without a test.
        SpeedMultiplier = AnimatorController.Get()->GetFloat("SpeedMultiplier");
        return record;
    }

    FIELDS(ScarecrowInit, InitEnemy, PatrolSpeedRange, FollowSpeedRange, CrowSpeedRange, DeathWaitTime,
           UpdateFollowDirection, RetreatTime, SpawnWaitTimeAfterSummon, WaitTimeBetweenSpawns, CooldownTime,
           CrowLifetime, SpeedMultiplier, CrowDamageData, AnimatorController)
};

// Three of its parameters are spelled differently from the record's fields, so Init assigns them
// by hand after Copy.
class ShieldManInit : public CityInit<ShieldManSettings, &CitySettings::shieldMan> {
public:
    Param<float> speed, slowdownAceleration, deathElementsLifetime, attachChance, timeBetweenAttacks;
    Param<Vector2> fireBallVelocity, shieldParticleVelocity, wheelParticleVelocity;
    Param<DamageData> fireballDamage;

    EnemyData& Init() override {
        ShieldManSettings& record = Record();
        Copy(*this, record);
        // The parameter says attach where the record says attack; this line is what ties the two
        // together, so renaming either side means changing it too.
        attachChance = record.AttackChance;
        timeBetweenAttacks = record.TimeBetweenAttackChecks;
        // As the record holds it, with no sender of its own.
        fireballDamage = record.FireBallDamage;
        return record;
    }

    FIELDS(ShieldManInit, InitEnemy, speed, slowdownAceleration, deathElementsLifetime, attachChance,
           timeBetweenAttacks, fireBallVelocity, shieldParticleVelocity, wheelParticleVelocity, fireballDamage)
};

// The attack's damage has no parameter of its own: it goes straight from the record into the hit
// box.
class BigMouthInit : public CityInit<BigMouthSettings, &CitySettings::bigMouth> {
public:
    Param<float> attackCooldown, spawnExplosionWaitTime, deathDuration;
    Param<Vector2> explosionAreaSize;
    Param<Ref<HitBox>> attackHitbox;

    EnemyData& Init() override {
        BigMouthSettings& record = Record();
        Copy(*this, record);
        // Arming needs both the record and this enemy's Sender(), so it cannot be left to Copy.
        Arm(*attackHitbox.Get(), record.AttackDamageData, Sender());
        attackHitbox = attackHitbox.Get();
        return record;
    }

    FIELDS(BigMouthInit, InitEnemy, attackCooldown, spawnExplosionWaitTime, deathDuration, explosionAreaSize,
           attackHitbox)
};

// Besides the copied values it prepares the trail generator, which the graph must supply, from the
// record's trail settings.
class BanditInit : public CityInit<BanditSettings, &CitySettings::bandit> {
public:
    Param<float> deathDuration, patrolTimeToTurn, dashDuration, dashDistance, flipUdpateTime;
    Param<int> smallJumpsAmount;
    Param<Vector2> patrolSpeedRange, followSpeedRange, runSpeedRange, smallJumpXRange, smallJumpYRange, bigJumpXRange,
        bigJumpYRange, stealPercentage;
    Param<Curve> dashCurve;
    Param<Ref<TrailGenerator>> trailGenerator;

    EnemyData& Init() override {
        BanditSettings& record = Record();
        Copy(*this, record);
        // The parameter's name has its letters in another order than the record's FlipUpdateTime,
        // so the value is handed over explicitly.
        flipUdpateTime = record.FlipUpdateTime;
        trailGenerator.Get()->Init(record.TrailData);
        return record;
    }

    FIELDS(BanditInit, InitEnemy, deathDuration, patrolTimeToTurn, dashDuration, dashDistance, flipUdpateTime,
           smallJumpsAmount, patrolSpeedRange, followSpeedRange, runSpeedRange, smallJumpXRange, smallJumpYRange,
           bigJumpXRange, bigJumpYRange, stealPercentage, dashCurve, trailGenerator)
};

// Turns two plain numbers of the record into vectors and arms the dagger; the remaining values
// come through Copy.
class NinjaInit : public CityInit<NinjaSettings, &CitySettings::ninja> {
public:
    Param<float> patrolTimeToTurn, delayToDeathParticle, idleTime, chaseDistance, dashDuration, maxAttackDuration,
        distanceToStartAttack, distanceToExecuteAttack, dodgeChance, dodgeChangeAfterAttack, dodgeMinTargetDistance,
        dodgeJumpDuration;
    Param<Vector2> patrolSpeedRange, dashSpeed, dodgeJumpDistance;
    Param<Ref<HitBox>> daggerHitBox;
    Param<Ref<TrailGenerator>> trailGenerator;

    EnemyData& Init() override {
        NinjaSettings& record = Record();
        trailGenerator.Get()->Init(record.TrailData);
        Copy(*this, record);
        // The dash is purely horizontal: a speed of 8 in the record becomes (8, 0). The dodge's
        // distance below is widened in the same way.
        dashSpeed = Vector2(record.DashSpeed, 0);
        dodgeJumpDistance = Vector2(record.DodgeJumpDistance, 0);
        // The dagger's hit box gets its damage at start-up, with this enemy as the sender, before
        // the record is handed back.
        Arm(*daggerHitBox.Get(), record.DaggerAttackDamage, Sender());
        daggerHitBox = daggerHitBox.Get();
        return record;
    }

    FIELDS(NinjaInit, InitEnemy, patrolTimeToTurn, delayToDeathParticle, idleTime, chaseDistance, dashDuration,
           maxAttackDuration, distanceToStartAttack, distanceToExecuteAttack, dodgeChance, dodgeChangeAfterAttack,
           dodgeMinTargetDistance, dodgeJumpDuration, patrolSpeedRange, dashSpeed, dodgeJumpDistance, daggerHitBox,
           trailGenerator)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

// A graph may keep a gargoyle's type in a variable of its own, which each placed gargoyle sets.
REGISTER(GargoyleType);
// The tasks are registered under these dotted strings, which are independent of the C++ names:
// renaming a class leaves its string, and whatever refers to it, unchanged.
REGISTER_AS("Morvaine.Graphs.AI.GargoyleInit", Graphs::AI::GargoyleInit);
REGISTER_AS("Morvaine.Graphs.AI.ThiefInit", Graphs::AI::ThiefInit);
REGISTER_AS("Morvaine.Graphs.AI.ScarecrowInit", Graphs::AI::ScarecrowInit);
REGISTER_AS("Morvaine.Graphs.AI.ShieldManInit", Graphs::AI::ShieldManInit);
REGISTER_AS("Morvaine.Graphs.AI.BigMouthInit", Graphs::AI::BigMouthInit);
REGISTER_AS("Morvaine.Graphs.AI.BanditInit", Graphs::AI::BanditInit);
REGISTER_AS("Morvaine.Graphs.AI.NinjaInit", Graphs::AI::NinjaInit);

}  // namespace Morvaine
