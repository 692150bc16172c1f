// The start-up tasks of the cave's enemies. Each lists its graph parameters; those named as a field of its record are
// copied by Copy, and Init writes only what is derived or armed.

#include "data/effects/looks.hpp"
#include "enemies/snake_body_mover.hpp"
#include "enemies/tasks/chance_lists.hpp"
#include "enemies/tasks/family_init.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine::Graphs::AI {

// Fills the parameters of the cave enemies' graphs from the game settings when an enemy starts. In
// each task, Init looks up the record for its kind, lets Copy fill the parameters whose names
// match, and returns that record as the enemy's data. Where a component needs a setting of its
// own, Init hands it over directly from the record. Values computed from a parameter come after
// Copy, because they read what it has just written. The deep one and the two ghosts also run
// SetupBaseVariables before Copy, for the part they share with their base class. The registrations
// at the end tie each class to a text name.
template <class Settings, Ref<Settings> CaveSettings::* Member>
using CaveInit = InitFrom<Settings, &AreasSettings::cave, Member>;

using StartUp::Arm;

// Nothing is derived here: all seven parameters rely on Copy, so one whose name stops matching its
// record field has no other line that would set it.
class SmallFishInit : public CaveInit<SmallFishSettings, &CaveSettings::smallFish> {
public:
    Param<float> patrolSpeed, attackCooldown, jumpGravity, fallGravity, maxFallVelocity, bouyanceGravity;
    Param<Vector2> jumpSpeedRange;

    EnemyData& Init() override {
        Copy(*this, Record());
        return Record();
    }

    FIELDS(SmallFishInit, InitEnemy, patrolSpeed, attackCooldown, jumpGravity, fallGravity, maxFallVelocity,
           bouyanceGravity, jumpSpeedRange)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine::Graphs::AI::Init {

class SeaSerpentInit : public InitFrom<SeaSerpentSettings, &AreasSettings::cave, &CaveSettings::seaSerpent> {
public:
    Param<float> speed, deathTimeBetweenParts, returnNextPositionWaitTime;
    Param<Vector2> newPositionRectSize, growlTimeRange;
    Param<Ref<SnakeBodyMover>> snakeBodyMover;

    EnemyData& Init() override {
        SeaSerpentSettings& record = Record();
        // The mover takes its numbers from the record and not from the parameters, so this step
        // can stand before Copy. The graph must have bound snakeBodyMover to a component before
        // Init runs.
        snakeBodyMover.Get()->Init(record.BodyPartsListDistance, record.Speed);
        Copy(*this, record);
        return record;
    }

    FIELDS(SeaSerpentInit, InitEnemy, speed, deathTimeBetweenParts, returnNextPositionWaitTime, newPositionRectSize,
           growlTimeRange, snakeBodyMover)
};

}  // namespace Morvaine::Graphs::AI::Init

namespace Morvaine::Graphs::AI {

class DeepOneInit : public Init::BaseDeepOneInit {
public:
    Param<float> spitMinDistance, spitSpeedX, spitCooldown;
    Param<Vector2> spitSpeedYLimit;
    Param<DamageData> spitDamage;

    // Gives a reference to the settings object itself, not a copy, so a write through it would
    // also reach the other deep ones that read these settings.
    static DeepOneSettings& Record() { return *GameSettings::Areas().cave->deepOne; }
    EnemyData& Init() override {
        DeepOneSettings& record = Record();
        // Copy follows the shared setup, so for a parameter that both of them write, the value
        // from Copy is the one that stays.
        SetupBaseVariables(record);
        Copy(*this, record);
        return record;
    }

    FIELDS(DeepOneInit, Init::BaseDeepOneInit, spitMinDistance, spitSpeedX, spitCooldown, spitSpeedYLimit, spitDamage)
};

class SmallSpiderInit : public CaveInit<SmallSpiderSettings, &CaveSettings::smallSpider> {
public:
    Param<float> speed;
    /// The graph's own.
    Param<Ref<Transform>> endMovementPoint;

    EnemyData& Init() override {
        Copy(*this, Record());
        return Record();
    }

    FIELDS(SmallSpiderInit, InitEnemy, speed, endMovementPoint)
};

class FrostGhostInit : public BaseGhostInit {
public:
    Param<float> checkGroundDistance, castTime, iceSpikeLifetime;
    Param<DamageData> iceDamageData;

    EnemyData& Init() override {
        FrostGhostSettings& record = *GameSettings::Areas().cave->frostGhost;
        SetupBaseVariables(record);
        Copy(*this, record);
        // The record calls this field IceDamage, so matching by name does not reach iceDamageData.
        // It is built here from the record's damage and Sender().
        iceDamageData = record.IceDamage.Setup(Sender());
        return record;
    }

    FIELDS(FrostGhostInit, BaseGhostInit, checkGroundDistance, castTime, iceSpikeLifetime, iceDamageData)
};

class LordFrostGhostInit : public BaseGhostInit {
public:
    Param<float> iceSpikeLifetime, timeBetweenCasts, checkGroundDistance, spikesDistance;
    Param<int> spikesAmount;
    Param<DamageData> iceDamageData;

    EnemyData& Init() override {
        LordFrostGhostSettings& record = *GameSettings::Areas().cave->lordFrostGhost;
        SetupBaseVariables(record);
        Copy(*this, record);
        // As with the plain frost ghost, the names differ, so this parameter needs its own line
        // beside Copy.
        iceDamageData = record.IceDamage.Setup(Sender());
        return record;
    }

    FIELDS(LordFrostGhostInit, BaseGhostInit, iceSpikeLifetime, timeBetweenCasts, checkGroundDistance, spikesDistance,
           spikesAmount, iceDamageData)
};

class SpiderInit : public CaveInit<SpiderSettings, &CaveSettings::spider> {
public:
    Param<float> flipToPlayerTimer, retreatMinDistance, retreatDuration, chaseRangeExtraDistance, jumpMaxDistance;
    Param<Vector2> patrolSpeedRange, followSpeedRange, retreatSpeedRange, retreatCooldownRange, jumpCooldownRange;
    Param<float> animatorSpeedMultiplier, chaseRange;
    Param<Ref<Animator>> animator;
    Param<Ref<CircleCollider>> sightCircleCollider;
    Param<Ref<Rigidbody>> rigidbody2d;

    EnemyData& Init() override {
        SpiderSettings& record = Record();
        // Gravity belongs to the body and not to a parameter, so it is set on the component.
        // SpiderJump later flips the sign of this same scale to move between floor and ceiling, so
        // its size also decides how long those flights last.
        rigidbody2d.Get()->gravityScale = record.GravityScale;
        Copy(*this, record);
        // Remembers the multiplier that the animator holds at start-up. A later change in the
        // animator does not reach this parameter.
        animatorSpeedMultiplier = animator.Get()->GetFloat("SpeedMultiplier");
        // Must come after Copy, which supplies chaseRangeExtraDistance. A sight radius of 4 with
        // an extra distance of 1.5 gives a chase range of 5.5, so with a positive extra the chase
        // reaches further than the sight.
        chaseRange = sightCircleCollider.Get()->radius + chaseRangeExtraDistance.Get();
        return record;
    }

    FIELDS(SpiderInit, InitEnemy, flipToPlayerTimer, retreatMinDistance, retreatDuration, chaseRangeExtraDistance,
           jumpMaxDistance, patrolSpeedRange, followSpeedRange, retreatSpeedRange, retreatCooldownRange,
           jumpCooldownRange, animatorSpeedMultiplier, chaseRange, animator, sightCircleCollider, rigidbody2d)
};

class ShaknaInit : public CaveInit<ShaknaSettings, &CaveSettings::shakna> {
public:
    // The name of the animator's float parameter, which must match the animator's own spelling
    // exactly. SpiderInit reads a parameter of the same name.
    static constexpr const char* SpeedMultiplier = "SpeedMultiplier";

    Param<float> idleTime, healthPercentageSecondStage, gravity, walkSpeed, retreatTime, diagonalJumpXSpeed,
        webSpitSpeedX, sheevaJumpDuration, sheevaFallDuration, shockWaveSpeed, shockWaveFrequency, spawnExplosionTimer,
        deathDuration;
    Param<int> sheevaJumpsStageA, sheevaJumpsStageB;
    Param<Vector2> webSpitSpeedYLimit, sheevaTimeRangeAfterJump, sheevaTimeRangeBeforeFall, explosionAreaSize;
    Param<Curve> sheevaJumpCurve, sheevaFallCurve;
    Param<float> speedMultiplier, reverseSpeedMultiplier, pawDistancToAttack;
    Param<Vector2> diagonalJumpDistance, averageDistance;
    Param<ListRef> attackChances;
    Param<DamageData> webSpitDamage, shockWaveDamage;
    Param<Ref<HitBox>> pawAttackHitBox;
    Param<Ref<Animator>> animator;
    Param<Ref<Rigidbody>> rigidbody2d;
    Param<Ref<TrailGenerator>> trailGenerator;
    Param<Ref<ColorLerp>> colorLerp;

    EnemyData& Init() override {
        ShaknaSettings& record = Record();
        // These three components are set up straight from the record, before and independently of
        // Copy. All three must be bound in the graph by the time Init runs.
        rigidbody2d.Get()->gravityScale = record.Gravity;
        trailGenerator.Get()->Init(record.TrailData);
        colorLerp.Get()->Setup(record.SecondStageColorLerp, record.ColorLerpDuration);

        Copy(*this, record);
        speedMultiplier = animator.Get()->GetFloat(SpeedMultiplier);
        // Reads the parameter written one line earlier, so the two must stay in this order. A
        // multiplier of 1.2 gives -1.2 here.
        reverseSpeedMultiplier = -speedMultiplier.Get();
        // The parameter's spelling differs from the record's field, so Copy cannot pair them and
        // the value is passed by hand. Renaming either one does not remove the need for a value
        // here unless both then match.
        pawDistancToAttack = record.PawDistanceToAttack;
        // The record holds a single number where the parameter is a vector: a distance of 5
        // becomes (5, 0).
        diagonalJumpDistance = Vector2(record.DiagonalJumpDistance, 0);
        averageDistance = Vector2(record.WebMinDistance, record.WebMinDistance);
        // The list is made of bare weights without names, so position alone tells the attacks
        // apart: paw, diagonal jump, web spit, sheeva. Whatever reads attackChances has to keep
        // the same order.
        attackChances =
            WeightList({record.PawAttackChance, record.DiagonalJumpChance, record.WebSpitChance, record.SheevaChance});
        // The paw's damage goes onto the hit box itself, together with the sender, whereas the web
        // and shock wave damage stay in parameters for the tasks that use them.
        Arm(*pawAttackHitBox.Get(), record.PawAttackDamage, Sender());
        pawAttackHitBox = pawAttackHitBox.Get();
        return record;
    }

    FIELDS(ShaknaInit, InitEnemy, idleTime, healthPercentageSecondStage, gravity, walkSpeed, retreatTime,
           diagonalJumpXSpeed, webSpitSpeedX, sheevaJumpDuration, sheevaFallDuration, shockWaveSpeed,
           shockWaveFrequency, spawnExplosionTimer, deathDuration, sheevaJumpsStageA, sheevaJumpsStageB,
           webSpitSpeedYLimit, sheevaTimeRangeAfterJump, sheevaTimeRangeBeforeFall, explosionAreaSize, sheevaJumpCurve,
           sheevaFallCurve, speedMultiplier, reverseSpeedMultiplier, pawDistancToAttack, diagonalJumpDistance,
           averageDistance, attackChances, webSpitDamage, shockWaveDamage, pawAttackHitBox, animator, rigidbody2d,
           trailGenerator, colorLerp)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

REGISTER_AS("Morvaine.Graphs.AI.BatInit", Graphs::AI::BatInit);
REGISTER_AS("Morvaine.Graphs.AI.SlimeInit", Graphs::AI::SlimeInit);
REGISTER_AS("Morvaine.Graphs.AI.SmallFishInit", Graphs::AI::SmallFishInit);
REGISTER_AS("Morvaine.Graphs.AI.DeepOneInit", Graphs::AI::DeepOneInit);
REGISTER_AS("Morvaine.Graphs.AI.SmallSpiderInit", Graphs::AI::SmallSpiderInit);
REGISTER_AS("Morvaine.Graphs.AI.FrostGhostInit", Graphs::AI::FrostGhostInit);
REGISTER_AS("Morvaine.Graphs.AI.LordFrostGhostInit", Graphs::AI::LordFrostGhostInit);
REGISTER_AS("Morvaine.Graphs.AI.SpiderInit", Graphs::AI::SpiderInit);
// This class sits in the nested Init namespace, and its registered name carries the same extra
// part, unlike its neighbours.
REGISTER_AS("Morvaine.Graphs.AI.Init.SeaSerpentInit", Graphs::AI::Init::SeaSerpentInit);
REGISTER_AS("Morvaine.Graphs.AI.ShaknaInit", Graphs::AI::ShaknaInit);

}  // namespace Morvaine
