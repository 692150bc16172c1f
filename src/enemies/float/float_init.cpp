// The start-up tasks of the Floating lands' enemies. Each lists its graph parameters; those named as a field of its
// record are copied by Copy, and Init writes only what is derived or armed.

#include "data/effects/spawners.hpp"
#include "data/enemies/float_lands_settings.hpp"
#include "enemies/tasks/axe_enemy_init.hpp"
#include "enemies/tasks/init_enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine::Graphs::AI {

// Fixes the floating lands as the area, so that a task names only its record's type and the member
// holding it.
template <class Settings, Ref<Settings> FloatLandsSettings::* Member>
using FloatInit = InitFrom<Settings, &AreasSettings::floatLands, Member>;

using StartUp::Arm;

// The warrior's task: its numbers come straight from the record, and its one hit box is given the
// attack damage.
class TribalWarriorInit : public FloatInit<TribalWarriorSettings, &FloatLandsSettings::tribalWarrior> {
public:
    Param<Vector2> PatrolSpeedRange;
    Param<float> Cooldown, IdleTime, PlayerMinDistance, HeadSpinTorque, DeathWaitTime;
    Param<int> MinSteps, MaxSteps, MinStepsBack, MaxStepsBack;
    Param<Ref<HitBox>> AttackHitBox;

    // Returns the record itself by reference, not a copy, so whatever a caller writes through it
    // lands in the settings.
    EnemyData& Init() override {
        TribalWarriorSettings& record = Record();
        Copy(*this, record);
        // The damage goes into the hit box, not into a parameter of the graph, and Sender() goes
        // with it. The template must have set AttackHitBox, as it is dereferenced unchecked.
        Arm(*AttackHitBox.Get(), record.AttackDamage, Sender());
        // Stores the same reference again: it is the box behind it that has changed.
        AttackHitBox = AttackHitBox.Get();
        return record;
    }

    // The base named here is InitEnemy, although the class derives from it by way of the FloatInit
    // template.
    FIELDS(TribalWarriorInit, InitEnemy, PatrolSpeedRange, Cooldown, IdleTime, PlayerMinDistance, HeadSpinTorque,
           DeathWaitTime, MinSteps, MaxSteps, MinStepsBack, MaxStepsBack, AttackHitBox)
};

/// The huntresses: hatchet throwers like the Temple's, who patrol and leap away when they die.
class TribalWomanInit : public Init::BaseAxeEnemyInit {
public:
    Param<Vector2> PatrolSpeedRange, DeathJumpVelocityXRange, DeathJumpVelocityYRange;
    Param<float> TimeBeforeDespawn;
    // The type is written in full because the member takes the same name within the class.
    Param<Morvaine::TrailData> TrailData;

    // The base here is the axe throwers' task and not FloatInit, so the record lookup is borrowed
    // from there.
    static TribalWomanSettings& Record() {
        return FloatInit<TribalWomanSettings, &FloatLandsSettings::tribalWoman>::Record();
    }
    EnemyData& Init() override {
        TribalWomanSettings& record = Record();
        // The part shared with the other axe throwers comes first; should Copy write one of the
        // same parameters, its value is the one that stays.
        SetupBaseVariables(record);
        Copy(*this, record);
        return record;
    }

    FIELDS(TribalWomanInit, Init::BaseAxeEnemyInit, PatrolSpeedRange, DeathJumpVelocityXRange, DeathJumpVelocityYRange,
           TimeBeforeDespawn, TrailData)
};

// The worm's task, which has no hit box to arm and derives a single value.
class WormBabyInit : public FloatInit<WormBabySettings, &FloatLandsSettings::wormBaby> {
public:
    Param<float> immersedTime, gravity, slopeRotationSpeed, degreesOfJumpRotation, jumpingRotationSpeed,
        brakingDuration, timeToImmerse;
    Param<Vector2> patrolSpeedRange, jumpVelocity, emergeOffsetXRange;
    /// How far ahead of the hero it comes up, in seconds of the hero's run: taken from the record as well.
    Param<float> predictionDurationToEmerge;

    EnemyData& Init() override {
        WormBabySettings& record = Record();
        Copy(*this, record);
        // The record holds one reach and the graph wants a range: 1.5 becomes -1.5 to 1.5. A
        // negative reach would put the larger end first.
        emergeOffsetXRange = Vector2(-record.EmergeOffsetX, record.EmergeOffsetX);
        return record;
    }

    FIELDS(WormBabyInit, InitEnemy, immersedTime, gravity, slopeRotationSpeed, degreesOfJumpRotation,
           jumpingRotationSpeed, brakingDuration, timeToImmerse, patrolSpeedRange, jumpVelocity, emergeOffsetXRange,
           predictionDurationToEmerge)
};

// The giant's task reaches beyond the parameters: it sets the body's gravity, reads the animator
// and arms the thrown skull. Animator, body and skull hit box must all be set on the template.
class TribalGiantInit : public FloatInit<TribalGiantSettings, &FloatLandsSettings::tribalGiant> {
public:
    // The animator's own parameter, looked up by this text, so it must match the name in the
    // animator.
    static constexpr const char* SpeedMultiplier = "SpeedMultiplier";
    Param<float> idleTime, skullAttackDistanceToAttack, timeBeforeSkullAttack, jumpXSpeed, skullLifetime, skullTorque,
        deathWaitTime;
    Param<Vector2> patrolSpeedRange, battleSpeedRange, jumpYSpeedRange, skullVelocity, deathVelocity;
    Param<float> defaultSpeedMultiplier, battleSpeedMultiplier, battleReverseSpeedMultiplier, xRetreatRangeDistance,
        yRetreatRangeDistance, xDistanceToJump, yDistanceToJump;
    Param<DamageData> impactDamage;
    Param<Ref<HitBox>> skullHitBox;
    Param<Ref<Animator>> animator;
    Param<Ref<Rigidbody>> rigidbody2d;

    EnemyData& Init() override {
        TribalGiantSettings& record = Record();
        // Gravity is no parameter of the graph; it is written straight to the body.
        rigidbody2d.Get()->gravityScale = record.Gravity;
        Copy(*this, record);
        // Read from the animator rather than the record, so it must be taken before anything
        // changes the multiplier for battle.
        defaultSpeedMultiplier = animator.Get()->GetFloat(SpeedMultiplier);
        battleSpeedMultiplier = record.BattleAnimationSpeed;
        // One number serves both ways: 1.5 plays forward at 1.5 and in reverse at -1.5.
        battleReverseSpeedMultiplier = -record.BattleAnimationSpeed;
        // The record keeps each pair of distances as one vector, while the graph takes x and y
        // apart.
        xRetreatRangeDistance = record.RetreatRangeDistance.x;
        yRetreatRangeDistance = record.RetreatRangeDistance.y;
        xDistanceToJump = record.DistanceRangeToJump.x;
        yDistanceToJump = record.DistanceRangeToJump.y;
        // The landing's damage keeps no sender of its own.
        impactDamage = record.ImpactDamage;
        Arm(*skullHitBox.Get(), record.SkullDamage, Sender());
        skullHitBox = skullHitBox.Get();
        return record;
    }

    FIELDS(TribalGiantInit, InitEnemy, idleTime, skullAttackDistanceToAttack, timeBeforeSkullAttack, jumpXSpeed,
           skullLifetime, skullTorque, deathWaitTime, patrolSpeedRange, battleSpeedRange, jumpYSpeedRange,
           skullVelocity, deathVelocity, defaultSpeedMultiplier, battleSpeedMultiplier, battleReverseSpeedMultiplier,
           xRetreatRangeDistance, yRetreatRangeDistance, xDistanceToJump, yDistanceToJump, impactDamage, skullHitBox,
           animator, rigidbody2d)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine::Graphs::AI::Init {

/// For the bird's graph; the bird of the nest runs on its own controller, over the same record.
class BirdInit : public InitFrom<BirdSettings, &AreasSettings::floatLands, &FloatLandsSettings::bird> {
public:
    // StopFollowDistance is the odd one out in this list, being worked out in Init.
    Param<float> StartFollowDistance, CooldownTime, MoveTime, PatrolRadius, IdleTime, AverageBirdHeight,
        AverageBirdXDistance, RandomPositionRadius, ScreamParticlesDuration, AttackSpeed, AttackDistance, FallGravity,
        DisappearTime, StopFollowDistance;
    Param<Curve> PatrolCurve;
    Param<Vector2> FollowSpeedRange;
    Param<Ref<TrailGenerator>> trailGenerator;

    EnemyData& Init() override {
        BirdSettings& record = Record();
        Copy(*this, record);
        // Reads the parameter that Copy has just filled, so it has to follow Copy. A start of 5
        // and an extra 2 give 7, the same sum as in BirdEnemyGraph::InitEnemy.
        StopFollowDistance = StartFollowDistance.Get() + record.StopFollowExtraDistance;
        // The trail generator is required here, whereas BirdEnemyGraph does without one if it is
        // not set.
        trailGenerator.Get()->Init(record.TrailData);
        return record;
    }

    FIELDS(BirdInit, InitEnemy, StartFollowDistance, CooldownTime, MoveTime, PatrolRadius, IdleTime, AverageBirdHeight,
           AverageBirdXDistance, RandomPositionRadius, ScreamParticlesDuration, AttackSpeed, AttackDistance,
           FallGravity, DisappearTime, StopFollowDistance, PatrolCurve, FollowSpeedRange, trailGenerator)
};

}  // namespace Morvaine::Graphs::AI::Init

namespace Morvaine {

// The text is the name the task is registered under. It follows the namespaces, with dots, but
// does not change along with a renamed class.
REGISTER_AS("Morvaine.Graphs.AI.TribalWarriorInit", Graphs::AI::TribalWarriorInit);
REGISTER_AS("Morvaine.Graphs.AI.TribalWomanInit", Graphs::AI::TribalWomanInit);
REGISTER_AS("Morvaine.Graphs.AI.WormBabyInit", Graphs::AI::WormBabyInit);
REGISTER_AS("Morvaine.Graphs.AI.TribalGiantInit", Graphs::AI::TribalGiantInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.BirdInit", Graphs::AI::Init::BirdInit);

}  // namespace Morvaine
