// The start-up tasks of the Cathedral's enemies and knights. Each lists its graph parameters; those named as a field of
// its record are copied by Copy, and Init writes only what is derived or armed.

#include "data/effects/motions.hpp"
#include "data/effects/spawners.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "enemies/tasks/family_init.hpp"
#include "enemies/tasks/init_enemy.hpp"
#include "engine/animation/animator.hpp"

namespace Morvaine::Graphs::AI {

using StartUp::Arm;

namespace {

// Fixes the way from the area settings to the Cathedral, so a task names only its record type and
// the member that holds the record, and then reads it through Record(). Tasks built on a family
// base, such as SlimeInit, use CathedralRecord instead.
template <class Settings, Ref<Settings> CathedralSettings::* Member>
using CathedralInit = InitFrom<Settings, &AreasSettings::cathedral, Member>;

// Finds the record for tasks that derive from a family base rather than from CathedralInit.
// Settings is deduced from the member pointer, so &CathedralSettings::flameGhost yields a
// FlameGhostSettings&. The reference is to the settings themselves and not to a copy: writing
// through it would change them for every later reader.
template <class Settings>
Settings& CathedralRecord(Ref<Settings> CathedralSettings::* member) {
    const Ref<Settings>& record = (*GameSettings::Areas().cathedral).*member;
    // An empty record stops the start-up here with an exception, so no caller goes on with a
    // reference made from null.
    if (!record) throw ContentError("The Cathedral's settings have no record for this enemy");
    return *record;
}

/// The knights walk at the speed their animator is set to, and backwards at its opposite.
void ReadSpeed(const Param<Ref<Animator>>& animator, Param<float>& speed, Param<float>& reverse) {
    // The animator must already be in its parameter. The multiplier is read at this call only, so
    // a later change in the animator does not reach the two speeds.
    speed = animator.Get()->GetFloat("SpeedMultiplier");
    // Derived from the value just written, so these two lines must keep their order: a multiplier
    // of 1.5 gives 1.5 and -1.5.
    reverse = -speed.Get();
}

/// Arms the hit box with the damage and gives the blackboard the armed box back.
void ArmParam(Param<Ref<HitBox>>& hitBox, const DamageData& damage, Transform* sender) {
    // The box comes out of the parameter itself, so the graph must have bound one before Init
    // runs.
    StartUp::Arm(*hitBox.Get(), damage, sender);
    hitBox = hitBox.Get();
}

}  // namespace

// The floats are results of Init, but the hit boxes are both input and result: ArmParam reads each
// box from its parameter, arms it and writes it back.
class DarkBeastInit : public CathedralInit<DarkBeastSettings, &CathedralSettings::darkBeast> {
public:
    Param<float> tentaclesDeathWaitTime, attackCooldown;
    Param<Ref<HitBox>> leftTentacleHitBox, rightTentaclesHitBox;

    EnemyData& Init() override {
        DarkBeastSettings& record = Record();
        // Copy runs before the lines that derive or arm, here and in the tasks below, so whatever
        // they write is what stays on the blackboard.
        Copy(*this, record);
        // One damage for both tentacles: a later change of its sender shows on both.
        ArmParam(leftTentacleHitBox, record.AttackDamageData, Sender());
        ArmParam(rightTentaclesHitBox, record.AttackDamageData, Sender());
        // The caller gets the record itself, seen as EnemyData, and not a copy of it.
        return record;
    }

    // The parent is given as InitEnemy although the class derives through CathedralInit. The alias
    // could not stand here as it is, because the comma between its angle brackets would split it
    // into two macro arguments.
    FIELDS(DarkBeastInit, InitEnemy, tentaclesDeathWaitTime, attackCooldown, leftTentacleHitBox, rightTentaclesHitBox)
};

// Builds on the start-up shared by the deep ones: SetupBaseVariables handles the family's part of
// the record, then Init adds what belongs to the shock.
class EletricDeepOneInit : public Init::BaseDeepOneInit {
public:
    Param<float> shockCooldown, shockMinDistance;
    Param<Ref<HitBox>> shockHitbox;

    EnemyData& Init() override {
        EletricDeepOneSettings& record = CathedralRecord(&CathedralSettings::eletricDeepOne);
        SetupBaseVariables(record);
        Copy(*this, record);
        // The record calls this value ShockDistance, so matching by name cannot find it and it is
        // assigned by hand.
        shockMinDistance = record.ShockDistance;
        ArmParam(shockHitbox, record.ShockDamage, Sender());
        return record;
    }

    FIELDS(EletricDeepOneInit, Init::BaseDeepOneInit, shockCooldown, shockMinDistance, shockHitbox)
};

// Arms no hit box. The fireball's damage stays a plain value on the blackboard, and Init sets no
// sender on it.
class FlameGhostInit : public BaseGhostInit {
public:
    Param<float> fireballSpeed, castTime, fireballLifetime;
    Param<DamageData> fireballDamageData;

    EnemyData& Init() override {
        FlameGhostSettings& record = CathedralRecord(&CathedralSettings::flameGhost);
        SetupBaseVariables(record);
        Copy(*this, record);
        return record;
    }

    FIELDS(FlameGhostInit, BaseGhostInit, fireballSpeed, castTime, fireballLifetime, fireballDamageData)
};

// Two kinds of attack are prepared in two ways: the close attack's damage goes straight into its
// hit box, while the magic attack's stays on the blackboard as data. The two speed multipliers
// come from the animator and not from the record.
class SwordKnightInit : public CathedralInit<SwordKnightSettings, &CathedralSettings::swordKnight> {
public:
    Param<Vector2> patrolSpeedRange, alertSpeedRange;
    Param<float> alertMoveTime, alertIdleTime, closeAttackDistance, closeAttackCooldown, magicAttackLifetime,
        magicAttackSpeed, magicAttackCooldown, magicAttackMinDistance, deathWaitTime;
    Param<float> speedMultiplier, reverseSpeedMultiplier;
    Param<DamageData> magicDamageData;
    Param<Ref<HitBox>> closeAttackHitbox;
    Param<Ref<Animator>> animator;

    EnemyData& Init() override {
        SwordKnightSettings& record = Record();
        Copy(*this, record);
        // Needs the animator parameter bound by the graph. It follows Copy, so the speeds read
        // here replace anything written to the two parameters earlier.
        ReadSpeed(animator, speedMultiplier, reverseSpeedMultiplier);
        ArmParam(closeAttackHitbox, record.CloseAttackDamageData, Sender());
        return record;
    }

    FIELDS(SwordKnightInit, InitEnemy, patrolSpeedRange, alertSpeedRange, alertMoveTime, alertIdleTime,
           closeAttackDistance, closeAttackCooldown, magicAttackLifetime, magicAttackSpeed, magicAttackCooldown,
           magicAttackMinDistance, deathWaitTime, speedMultiplier, reverseSpeedMultiplier, magicDamageData,
           closeAttackHitbox, animator)
};

// Does not call Copy, unlike most of its neighbours: SetupVariables serves the slime family, and
// the spikes' values are set one by one. A parameter added here stays unset until Init gets a line
// for it.
class SpikeSlimeInit : public SlimeInit {
public:
    Param<float> SpikeCooldown;
    Param<Ref<HitBox>> SpikesHitBox;

    EnemyData& Init() override {
        SpikeSlimeSettings& record = CathedralRecord(&CathedralSettings::spikeSlime);
        SetupVariables(record);
        // The names differ by one letter, SpikeCooldown on the graph and SpikesCooldown in the
        // record; renaming either side means changing this line.
        SpikeCooldown = record.SpikesCooldown;
        ArmParam(SpikesHitBox, record.SpikesDamage, Sender());
        return record;
    }

    FIELDS(SpikeSlimeInit, SlimeInit, SpikeCooldown, SpikesHitBox)
};

class OldLadyInit : public CathedralInit<OldLadySettings, &CathedralSettings::oldLady> {
public:
    Param<Vector2> patrolSpeedRange;
    Param<float> fireLifetime, spawnFireWaitTime, deathWaitTime;
    Param<DamageData> fireDamageData;

    EnemyData& Init() override {
        OldLadySettings& record = Record();
        // Must come before the assignment below, which puts the damage without a sender into
        // fireDamageData; in the other order Copy could overwrite it with the record's own.
        Copy(*this, record);
        // Her fire is left burning on the floor: it names no sender, so it outlives her.
        fireDamageData = record.FireDamageData.Setup(nullptr);
        return record;
    }

    FIELDS(OldLadyInit, InitEnemy, patrolSpeedRange, fireLifetime, spawnFireWaitTime, deathWaitTime, fireDamageData)
};

// Adds no parameters: BatInit does the whole start-up from the blood bat's record, and the
// EnemyData it returns is passed straight on.
class BloodBatInit : public BatInit {
public:
    EnemyData& Init() override { return SetupVariables(CathedralRecord(&CathedralSettings::bloodBat)); }

    FIELDS(BloodBatInit, BatInit)
};

class BowManInit : public CathedralInit<BowManSettings, &CathedralSettings::bowMan> {
public:
    Param<Vector2> patrolSpeedRange, attackSpeedRange;
    Param<float> minimalDistance, attackCooldown, deathWaitTime, arrowLifetime, arrowSpeed;
    Param<DamageData> arrowDamageData;

    EnemyData& Init() override {
        // Nothing is derived or armed for the bow man, so each parameter depends on its name
        // matching a field of the record. The arrow's damage is carried as data, with no sender
        // set here.
        Copy(*this, Record());
        return Record();
    }

    FIELDS(BowManInit, InitEnemy, patrolSpeedRange, attackSpeedRange, minimalDistance, attackCooldown, deathWaitTime,
           arrowLifetime, arrowSpeed, arrowDamageData)
};

class SpearKnightInit : public CathedralInit<SpearKnightSettings, &CathedralSettings::spearKnight> {
public:
    Param<Vector2> PatrolSpeedRange;
    Param<float> HorCooldown, VerCooldown, IdleTime, DeathWaitTime;
    /// A graph that runs no start-up still walks one to three steps.
    Param<int> MinSteps = 1, MaxSteps = 3;
    Param<Ref<HitBox>> VerticalAttackHitbox, HorizontalAttackHitbox;

    EnemyData& Init() override {
        SpearKnightSettings& record = Record();
        Copy(*this, record);
        // Both boxes are armed from the same AttackDamageData, so the vertical and the horizontal
        // blow cannot be tuned apart without a second field in the record.
        ArmParam(VerticalAttackHitbox, record.AttackDamageData, Sender());
        ArmParam(HorizontalAttackHitbox, record.AttackDamageData, Sender());
        return record;
    }

    FIELDS(SpearKnightInit, InitEnemy, PatrolSpeedRange, HorCooldown, VerCooldown, IdleTime, DeathWaitTime, MinSteps,
           MaxSteps, VerticalAttackHitbox, HorizontalAttackHitbox)
};

// BishopEnemyGraph keeps private values under the same names as many of these parameters. When a
// setting is renamed or gets a new meaning, look at both places.
class BishopInit : public CathedralInit<BishopSettings, &CathedralSettings::bishop> {
public:
    Param<float> startFollowDistance, FleeChance, StayIdleChance, CloseAttackChance, ThrowAttackChance, MoveTime,
        CloseAttackCooldown, DistanceFromPlayer, CloseAttackAfterMoveTime, CloseAttackMoveDistance, CloseAttackTime,
        ThrowAttackCooldown, NewPositionAngle, NewPositionDistance, ScytheSpeed;
    Param<Vector2> MoveAreaSize, AreaOffset;
    Param<Curve> CurveX, CurveY, CloseAttackCurve;
    Param<float> chaseRangeDistance;
    Param<Ref<HitBox>> closeAttackHitBox, scytheHitBox;
    Param<Ref<TrailGenerator>> bodyTrailGenerator, scytheTrailGenerator;

    EnemyData& Init() override {
        BishopSettings& record = Record();
        Copy(*this, record);
        // The record stores only the extra reach beyond the start distance. With a start distance
        // of 6 and an extra of 3 the chase range is 9, and raising the start distance to 7 moves
        // it to 10.
        chaseRangeDistance = record.ChaseRangeExtraDistance + record.StartFollowDistance;
        ArmParam(closeAttackHitBox, record.CloseAttackDamageData, Sender());
        ArmParam(scytheHitBox, record.ScytheAttackDamageData, Sender());
        // The generators are set up in place through their references, so both parameters must be
        // bound beforehand; unlike the hit boxes, they are not written back.
        bodyTrailGenerator.Get()->Init(record.BodyTrail);
        scytheTrailGenerator.Get()->Init(record.ScytheTrail);
        return record;
    }

    FIELDS(BishopInit, InitEnemy, startFollowDistance, FleeChance, StayIdleChance, CloseAttackChance, ThrowAttackChance,
           MoveTime, CloseAttackCooldown, DistanceFromPlayer, CloseAttackAfterMoveTime, CloseAttackMoveDistance,
           CloseAttackTime, ThrowAttackCooldown, NewPositionAngle, NewPositionDistance, ScytheSpeed, MoveAreaSize,
           AreaOffset, CurveX, CurveY, CloseAttackCurve, chaseRangeDistance, closeAttackHitBox, scytheHitBox,
           bodyTrailGenerator, scytheTrailGenerator)
};

// The disc's flight, its distance, angles, times and curve, is left to Copy. Init itself handles
// only what needs a live object: the animator's speed, the hit box and the trail.
class DiscKnightInit : public CathedralInit<DiscKnightSettings, &CathedralSettings::discKnight> {
public:
    Param<Vector2> patrolSpeedRange, alertSpeedRange;
    Param<float> deathWaitTime, alertMoveTime, alertIdleTime, attackDistance, attackCooldown, discDistance, maxAngle,
        minAngle, discMovementTime, discIdleTime;
    Param<Curve> discCurve;
    Param<float> speedMultiplier, reverseSpeedMultiplier;
    Param<Ref<HitBox>> discHitbox;
    Param<Ref<Animator>> animator;
    Param<Ref<TrailGenerator>> trailGenerator;

    EnemyData& Init() override {
        DiscKnightSettings& record = Record();
        Copy(*this, record);
        ReadSpeed(animator, speedMultiplier, reverseSpeedMultiplier);
        // Arming comes before SetAttacker, so the attacker named below is the last one given to
        // the box.
        ArmParam(discHitbox, record.DiscDamageData, Sender());
        // The thrown disc hits in the knight's name, wherever it has flown.
        discHitbox.Get()->SetAttacker(agent);
        trailGenerator.Get()->Init(record.TrailData);
        return record;
    }

    FIELDS(DiscKnightInit, InitEnemy, patrolSpeedRange, alertSpeedRange, deathWaitTime, alertMoveTime, alertIdleTime,
           attackDistance, attackCooldown, discDistance, maxAngle, minAngle, discMovementTime, discIdleTime, discCurve,
           speedMultiplier, reverseSpeedMultiplier, discHitbox, animator, trailGenerator)
};

// Everything except the hit box is left to Copy. A new setting therefore needs a parameter named
// like its record field and a place in the FIELDS list.
class LazyCultistInit : public CathedralInit<LazyCultistSettings, &CathedralSettings::lazyCultist> {
public:
    Param<Vector2> PatrolSpeedRange, FollowSpeedRange;
    Param<float> RetreatDistance, PatrolIdleTime, PatrolWalkTime, AttackCooldown, UpdateFlipTime;
    Param<Ref<HitBox>> attackHitbox;

    EnemyData& Init() override {
        LazyCultistSettings& record = Record();
        Copy(*this, record);
        ArmParam(attackHitbox, record.AttackDamageData, Sender());
        return record;
    }

    FIELDS(LazyCultistInit, InitEnemy, PatrolSpeedRange, FollowSpeedRange, RetreatDistance, PatrolIdleTime,
           PatrolWalkTime, AttackCooldown, UpdateFlipTime, attackHitbox)
};

// AttackDamageData is a parameter here, and not only a field of the record, because the graph
// needs the damage again after the hit box has been armed.
class GiantKnightInit : public CathedralInit<GiantKnightSettings, &CathedralSettings::giantKnight> {
public:
    Param<float> MoveSpeed, MoveIdleTime, Cooldown, TimeBetweenSpawns, SpawnsDistance, CheckGroundDistance,
        DeathWaitTime, TimeBetweenExplosions, SwordLifetime, SwordTorque;
    Param<int> WavesAmount, MinSteps, MaxSteps, MinStepsBack, MaxStepsBack;
    Param<Vector2> ExplosionArea, SwordXRange, SwordYRange;
    Param<DamageData> AttackDamageData;
    Param<Ref<HitBox>> AttackHitBox;

    EnemyData& Init() override {
        GiantKnightSettings& record = Record();
        // Has to run before the arming: the damage is taken from the parameter that Copy fills,
        // not from the record. Armed first, the box would get whatever the parameter held before.
        Copy(*this, record);
        // The sword's blow and the shock wave's explosions share one damage.
        ArmParam(AttackHitBox, AttackDamageData.Get(), Sender());
        return record;
    }

    FIELDS(GiantKnightInit, InitEnemy, MoveSpeed, MoveIdleTime, Cooldown, TimeBetweenSpawns, SpawnsDistance,
           CheckGroundDistance, DeathWaitTime, TimeBetweenExplosions, SwordLifetime, SwordTorque, WavesAmount, MinSteps,
           MaxSteps, MinStepsBack, MaxStepsBack, ExplosionArea, SwordXRange, SwordYRange, AttackDamageData,
           AttackHitBox)
};

// Arms no hit box: the damage of both shots and meteors stays on the blackboard as data, and only
// the trail generator is set up as an object.
class MeteorMageInit : public CathedralInit<MeteorMageSettings, &CathedralSettings::meteorMage> {
public:
    Param<float> StartFollowDistance, UpdateFlipTimer, MoveTime, ShotCooldown, ShotDuration, ShotSpeed, ShotCastTime,
        KnockbackDistance, KnockbackTime, ShotKnockbackDistance, ShotKnockbackTime, MeteorChance, MeteorSpeed,
        MeteorCastTime, MeteorCooldown, TimeBetweenMeteors, ReturnSpeed, WaitTime, DeathSpeed, DeathGravity,
        DisappearTime;
    Param<int> MeteorsAmount;
    Param<Vector2> AreaOffset, MoveAreaSize, MeteorSpawnDistance, MeteorSpawnAreaSize;
    Param<Curve> CurveX, CurveY, KnockbackCurve, ShotKnockbackCurve;
    Param<float> ChaseRange;
    Param<DamageData> ShotAttackDamageData, MeteorAttackDamageData;
    Param<Ref<TrailGenerator>> trailGenerator;

    EnemyData& Init() override {
        MeteorMageSettings& record = Record();
        Copy(*this, record);
        // The same sum as in MeteorMageEnemyGraph::OnStarted, which works it out for itself, so a
        // change to the rule has to be made in both. A start distance of 8 and an extra of 4 give
        // 12.
        ChaseRange = record.ChaseRangeExtraDistance + record.StartFollowDistance;
        trailGenerator.Get()->Init(record.TrailData);
        return record;
    }

    FIELDS(MeteorMageInit, InitEnemy, StartFollowDistance, UpdateFlipTimer, MoveTime, ShotCooldown, ShotDuration,
           ShotSpeed, ShotCastTime, KnockbackDistance, KnockbackTime, ShotKnockbackDistance, ShotKnockbackTime,
           MeteorChance, MeteorSpeed, MeteorCastTime, MeteorCooldown, TimeBetweenMeteors, ReturnSpeed, WaitTime,
           DeathSpeed, DeathGravity, DisappearTime, MeteorsAmount, AreaOffset, MoveAreaSize, MeteorSpawnDistance,
           MeteorSpawnAreaSize, CurveX, CurveY, KnockbackCurve, ShotKnockbackCurve, ChaseRange, ShotAttackDamageData,
           MeteorAttackDamageData, trailGenerator)
};

// Puts nothing from the record on the blackboard: radius and duration go directly to the rotating
// component, so the graph has no parameter from which to read them later.
class EloriaCorruptionInit : public CathedralInit<EloriaCorruptionSettings, &CathedralSettings::eloriaCorruption> {
public:
    Param<Ref<RotateAroundPivot>> rotateAroundPivot;
    Param<Ref<Transform>> pivot;

    EnemyData& Init() override {
        EloriaCorruptionSettings& record = Record();
        // The first Get takes the Ref out of the parameter, the second the plain pointer out of
        // the Ref. Both parameters must be bound before Init runs.
        rotateAroundPivot.Get()->SetPivot(pivot.Get().Get(), record.RadiusDistance, record.RotationDuration, true);
        return record;
    }

    FIELDS(EloriaCorruptionInit, InitEnemy, rotateAroundPivot, pivot)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

// Each task is registered under a string written by hand, so renaming a class does not change it.
// Whatever looks a task up by this name depends on the exact spelling, "Eletric" included. A new
// task needs its own line here.
REGISTER_AS("Morvaine.Graphs.AI.DarkBeastInit", Graphs::AI::DarkBeastInit);
REGISTER_AS("Morvaine.Graphs.AI.EletricDeepOneInit", Graphs::AI::EletricDeepOneInit);
REGISTER_AS("Morvaine.Graphs.AI.FlameGhostInit", Graphs::AI::FlameGhostInit);
REGISTER_AS("Morvaine.Graphs.AI.SwordKnightInit", Graphs::AI::SwordKnightInit);
REGISTER_AS("Morvaine.Graphs.AI.SpikeSlimeInit", Graphs::AI::SpikeSlimeInit);
REGISTER_AS("Morvaine.Graphs.AI.OldLadyInit", Graphs::AI::OldLadyInit);
REGISTER_AS("Morvaine.Graphs.AI.BloodBatInit", Graphs::AI::BloodBatInit);
REGISTER_AS("Morvaine.Graphs.AI.BowManInit", Graphs::AI::BowManInit);
REGISTER_AS("Morvaine.Graphs.AI.SpearKnightInit", Graphs::AI::SpearKnightInit);
REGISTER_AS("Morvaine.Graphs.AI.BishopInit", Graphs::AI::BishopInit);
REGISTER_AS("Morvaine.Graphs.AI.DiscKnightInit", Graphs::AI::DiscKnightInit);
REGISTER_AS("Morvaine.Graphs.AI.LazyCultistInit", Graphs::AI::LazyCultistInit);
REGISTER_AS("Morvaine.Graphs.AI.GiantKnightInit", Graphs::AI::GiantKnightInit);
REGISTER_AS("Morvaine.Graphs.AI.MeteorMageInit", Graphs::AI::MeteorMageInit);
REGISTER_AS("Morvaine.Graphs.AI.EloriaCorruptionInit", Graphs::AI::EloriaCorruptionInit);

}  // namespace Morvaine
