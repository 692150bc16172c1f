// The start-up tasks of the temple's enemies. Each lists its graph parameters; those named as a field of its record
// are copied by Copy, and Init writes only what is derived or armed.

#include "data/effects/looks.hpp"
#include "data/effects/spawners.hpp"
#include "data/enemies/temple_settings.hpp"
#include "enemies/parts/body_parts.hpp"
#include "enemies/tasks/axe_enemy_init.hpp"
#include "enemies/tasks/chance_lists.hpp"
#include "enemies/tasks/family_init.hpp"
#include "engine/animation/animator.hpp"
#include "engine/graph/variables.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::AI {

// Turns the temple's settings records into parameters that the enemies' graphs can read, and gives
// hit boxes and body parts their damage and health. An Init typically fetches its record, lets
// Copy fill the parameters, and only then derives the rest, because some derived values are worked
// out from parameters already filled. Hit boxes, animators and body parts arrive through
// parameters that have to be set before Init runs, since it uses them straight away. What Init
// returns is a reference to the shared record, not a copy. Most classes find their record through
// TempleInit; the hatchet man and the Aberration's worm instead build on another family's set-up
// and put their own record into it.
template <class Settings, Ref<Settings> TempleSettings::* Member>
using TempleInit = InitFrom<Settings, &AreasSettings::temple, Member>;

using StartUp::Arm;

namespace {

/// The templates as a graph list of transforms, which the spawning tasks take.
ListRef TransformList(const std::vector<Ref<SceneObject>>& templates) {
    // The list keeps the address of this type, so it has to stay a reference to the type that
    // ReferenceTo hands out; a local copy would be gone once the function returns.
    const Type& element = GraphTypes::ReferenceTo(TypeOf<Transform>());
    auto list = std::make_shared<GraphList>();
    list->element = &element;
    for (const Ref<SceneObject>& original : templates) {
        // An empty template still takes a place, so the list is as long as the record's.
        // AberrationSpawn draws over the whole count and throws a ContentError when the entry
        // drawn has no Transform behind it.
        Value value(element);
        // The cast is unchecked. It holds because the value was built from a reference type, whose
        // storage is an AnyRef; another element type would need another way of writing.
        if (original) *static_cast<AnyRef*>(value.GetPlace().address) = element.ReferTo(original->transform);
        list->items.push_back(std::move(value));
    }
    return list;
}

}  // namespace

// Its two attacks get their damage by different ways: the beam through a hit box armed here, the
// orb through a damage parameter that the graph passes on.
class GuardianTotemInit : public TempleInit<GuardianTotemSettings, &TempleSettings::hakkug> {
public:
    Param<Vector2> PatrolSpeedRange, CombatSpeedRange;
    Param<float> IdleTime, MoveToPlayerTime, MoveAwayTime, GoBackInsideTime, AttackKnockbackDistance,
        AttackKnockbackTime, PlayerMinDistance, BeamPercentage, OrbPercentage, BeamCastTime, BeamCooldownTime,
        BeamDuration, OrbCastTime, OrbCooldownTime, OrbVelocity, ExplosionRadius, SpawnExplosionWaitTime;
    Param<DamageData> OrbDamage;
    Param<Ref<HitBox>> BeamHitBox;

    EnemyData& Init() override {
        GuardianTotemSettings& record = Record();
        // The orb carries its damage to whoever it meets, with no sender to push them away from.
        Copy(*this, record, {"OrbDamage"});
        // Unlike the orb, the beam strikes through a hit box on the totem, so its damage is armed
        // with a sender.
        Arm(*BeamHitBox.Get(), record.BeamDamage, Sender());
        BeamHitBox = BeamHitBox.Get();
        return record;
    }

    // The names are listed by hand, so a parameter added to the class has to be added here as
    // well.
    FIELDS(GuardianTotemInit, InitEnemy, PatrolSpeedRange, CombatSpeedRange, IdleTime, MoveToPlayerTime, MoveAwayTime,
           GoBackInsideTime, AttackKnockbackDistance, AttackKnockbackTime, PlayerMinDistance, BeamPercentage,
           OrbPercentage, BeamCastTime, BeamCooldownTime, BeamDuration, OrbCastTime, OrbCooldownTime, OrbVelocity,
           ExplosionRadius, SpawnExplosionWaitTime, OrbDamage, BeamHitBox)
};

// Everything it needs is a plain value or a curve of the record, so Copy does the whole work and
// nothing is armed.
class DarkInsectInit : public TempleInit<DarkInsectSettings, &TempleSettings::darkInsect> {
public:
    Param<float> Speed, AtkCooldown, MovementCooldown, DistanceToAttack, PatrolAreaRadius, PatrolWaitTime,
        PatrolMoveTime;
    Param<Vector2> RandomMovementRectSize, RandomMovementOffset;
    Param<Curve> curveX, curveY;

    EnemyData& Init() override {
        Copy(*this, Record());
        return Record();
    }

    FIELDS(DarkInsectInit, InitEnemy, Speed, AtkCooldown, MovementCooldown, DistanceToAttack, PatrolAreaRadius,
           PatrolWaitTime, PatrolMoveTime, RandomMovementRectSize, RandomMovementOffset, curveX, curveY)
};

// Takes its common part from the axe enemies' start-up rather than from TempleInit, and so has to
// supply the temple record itself.
class HatchetManInit : public Init::BaseAxeEnemyInit {
public:
    Param<float> deathWaitTime;
    Param<Vector2> idleJumpVelocityX, idleJumpVelocityY;

    // Borrows only the lookup of TempleInit, which is static and needs no object of that type.
    static HatchetManSettings& Record() {
        return TempleInit<HatchetManSettings, &TempleSettings::hatchetMan>::Record();
    }
    EnemyData& Init() override {
        HatchetManSettings& record = Record();
        // Fills what all axe enemies share, from the same record; the Copy below then deals with
        // the fields this class knows.
        SetupBaseVariables(record);
        Copy(*this, record);
        // The record's names for these two end in Range, so matching by name does not reach them
        // and they are assigned by hand.
        idleJumpVelocityX = record.IdleJumpVelocityXRange;
        idleJumpVelocityY = record.IdleJumpVelocityYRange;
        return record;
    }

    FIELDS(HatchetManInit, Init::BaseAxeEnemyInit, deathWaitTime, idleJumpVelocityX, idleJumpVelocityY)
};

// One melee hit box, armed from the record, beside two copied times.
class SnakeInit : public TempleInit<SnakeSettings, &TempleSettings::snake> {
public:
    Param<float> attackCooldown, deathWaitTime;
    Param<Ref<HitBox>> attackHitBox;

    EnemyData& Init() override {
        SnakeSettings& record = Record();
        Copy(*this, record);
        Arm(*attackHitBox.Get(), record.AttackDamageData, Sender());
        attackHitBox = attackHitBox.Get();
        return record;
    }

    FIELDS(SnakeInit, InitEnemy, attackCooldown, deathWaitTime, attackHitBox)
};

class TaskMasterInit : public TempleInit<TaskMasterSettings, &TempleSettings::taskMaster> {
public:
    Param<Vector2> PatrolSpeedRange, FollowSpeedRange;
    Param<float> AttackDistance, RetreatTime, Cooldown, DeathWaitTime;
    // Not taken from the record: Init reads the first from the animator and negates it for the
    // second.
    Param<float> SpeedMultiplier, ReverseSpeedMultiplier;
    Param<Ref<Animator>> Animator;
    Param<Ref<HitBox>> AttackHitBox;

    EnemyData& Init() override {
        TaskMasterSettings& record = Record();
        Copy(*this, record);
        // The animator's own parameter is the source, so the graph's value starts out equal to
        // what the animator holds at this moment; a later change there does not reach these two
        // parameters.
        SpeedMultiplier = Animator.Get()->GetFloat("SpeedMultiplier");
        // Reads the parameter written just above, so the order matters: a multiplier of 1.5 gives
        // -1.5 here.
        ReverseSpeedMultiplier = -SpeedMultiplier.Get();
        Arm(*AttackHitBox.Get(), record.AttackDamageData, Sender());
        AttackHitBox = AttackHitBox.Get();
        return record;
    }

    FIELDS(TaskMasterInit, InitEnemy, PatrolSpeedRange, FollowSpeedRange, AttackDistance, RetreatTime, Cooldown,
           DeathWaitTime, SpeedMultiplier, ReverseSpeedMultiplier, Animator, AttackHitBox)
};

// Follows the same steps as the task master, with further values for the stomp, the rock and the
// club. Only the melee hit box is armed; the rock's damage stays a parameter.
class GiantRatInit : public TempleInit<GiantRatSettings, &TempleSettings::giantRat> {
public:
    Param<Vector2> PatrolSpeedRange, FollowSpeedRange, RockSpeedYLimit, ClubXRange, ClubYRange;
    Param<float> AttackDistance, AttackCooldown, RetreatTime, StompDistance, StompCooldown, RockSpeedX, ClubLifetime,
        ClubTorque, DeathWaitTime;
    Param<float> SpeedMultiplier, ReverseSpeedMultiplier;
    Param<DamageData> RockDamageData;
    Param<Ref<Animator>> Animator;
    Param<Ref<HitBox>> attackHitBox;

    EnemyData& Init() override {
        GiantRatSettings& record = Record();
        Copy(*this, record);
        SpeedMultiplier = Animator.Get()->GetFloat("SpeedMultiplier");
        ReverseSpeedMultiplier = -SpeedMultiplier.Get();
        Arm(*attackHitBox.Get(), record.AttackDamageData, Sender());
        attackHitBox = attackHitBox.Get();
        return record;
    }

    FIELDS(GiantRatInit, InitEnemy, PatrolSpeedRange, FollowSpeedRange, RockSpeedYLimit, ClubXRange, ClubYRange,
           AttackDistance, AttackCooldown, RetreatTime, StompDistance, StompCooldown, RockSpeedX, ClubLifetime,
           ClubTorque, DeathWaitTime, SpeedMultiplier, ReverseSpeedMultiplier, RockDamageData, Animator, attackHitBox)
};

/// A slime of the Aberration's brood, over its own record.
class AberrationWormInit : public SlimeInit {
public:
    // SlimeInit's own Init would read the cave slime's record. Calling SetupVariables directly
    // keeps its copying and changes only where the values come from.
    EnemyData& Init() override { return SetupVariables(*GameSettings::Areas().temple->aberrationWorm); }

    // Adds nothing of its own: moveSpeed and rotationSpeed are already listed by SlimeInit.
    FIELDS(AberrationWormInit, SlimeInit)
};

// Prepares the spawning limits and template lists that suit AberrationSpawn, and splits the health
// between the body and the second stage.
class AberrationInit : public TempleInit<AberrationSettings, &TempleSettings::aberration> {
public:
    Param<float> bellyRadius, delayAfterSpawn, delayBetweenSpawn, bodyDamageTorque;
    Param<int> maxEnemies, spawnCount;
    Param<ListRef> enemies, finalEnemies;
    Param<Vector2> bodyDamageForce, structureDamageForce;
    Param<int> maxEnemiesThreshold, healthSecondStage;
    Param<Ref<Aberration>> bodyEnemy;

    EnemyData& Init() override {
        AberrationSettings& record = Record();
        Copy(*this, record);
        // The record holds scene objects, while AberrationSpawn looks for a Transform in each
        // entry, hence the conversion.
        enemies = TransformList(record.Enemies);
        finalEnemies = TransformList(record.FinalEnemies);
        // Leaves room for one full batch, and needs Copy to have filled both operands. With
        // maxEnemies 6 and spawnCount 2 the threshold is 4: AberrationSpawn refuses only above it,
        // so 4 living may grow to 6. A spawnCount above maxEnemies makes it negative, and then
        // even an empty brood is refused.
        maxEnemiesThreshold = maxEnemies.Get() - spawnCount.Get();
        // The body takes the blows from full health down to the second stage; the product comes first, in floats.
        const int health = record.MaxHealth();
        // The cast drops the fraction: 33 percent of 250 is 8250 / 100 = 82.5, stored as 82.
        healthSecondStage = static_cast<int>(record.HealthPercentageSecondStage * static_cast<float>(health) / 100.0f);
        // Subtracting the rounded figure, not working out a second percentage, makes both shares
        // add up to the full health: 250 - 82 leaves 168 for the body.
        bodyEnemy.Get()->Setup(health - healthSecondStage.Get());
        return record;
    }

    FIELDS(AberrationInit, InitEnemy, bellyRadius, delayAfterSpawn, delayBetweenSpawn, bodyDamageTorque, maxEnemies,
           spawnCount, enemies, finalEnemies, bodyDamageForce, structureDamageForce, maxEnemiesThreshold,
           healthSecondStage, bodyEnemy)
};

// Carries two sets of values, for stage A and stage B, side by side; both are filled at the start,
// so no second set-up is needed here when the stage changes.
class SserthrisInit : public TempleInit<SserthrisSettings, &TempleSettings::sserthris> {
public:
    Param<float> healthPercentageSecondStage, distanceToAttack, dodgeChanceStageA, dodgeChanceStageB,
        moveBackChanceStageA, moveBackChanceStageB, idleTimeStageA, forwardSpeedStageA, backwardSpeedStageA,
        idleTimeStageB, forwardSpeedStageB, backwardSpeedStageB, dodgeMinDistanceFromPlayer, dodgeDuration,
        delayAfterDodge, corneredDistance, delayAfterDash, dashSpeed, spitGravity, spitSpeed, bladeSpeed,
        bladeWaitingTime;
    Param<Vector2> averageDistance, spitYRange;
    Param<float> dodgeSpeed;
    Param<ListRef> chancesStageA, chancesStageB;
    Param<DamageData> spitDamage;
    Param<Ref<HitBox>> verticalHitBox, horizontalHitBox, tailHitBox, bladeHitBox;
    Param<Ref<TrailGenerator>> trailGenerator;
    Param<Ref<ColorLerp>> colorLerp;

    EnemyData& Init() override {
        SserthrisSettings& record = Record();
        // These two components are given their data straight from the record, so they do not
        // depend on Copy having run.
        trailGenerator.Get()->Init(record.TrailData);
        colorLerp.Get()->Setup(record.SecondStageColorLerp, record.ColorLerpDuration);

        Copy(*this, record);
        // He dodges backwards: away from the way he faces.
        dodgeSpeed = -record.DodgeSpeed;
        // The list holds bare weights, so only the place tells which attack one belongs to:
        // vertical, horizontal, tail, then the spit.
        chancesStageA = WeightList({record.VerticalAttackChanceStageA, record.HorizontalAttackChanceStageA,
                                    record.TailChanceStageA, record.SpitChance});
        // The first three places match stage A, but the fourth is the blade throw instead of the
        // spit. Whoever reads the lists has to treat that place by stage.
        chancesStageB = WeightList({record.VerticalAttackChanceStageB, record.HorizontalAttackChanceStageB,
                                    record.TailChanceStageB, record.ThrowBladeChance});
        // Takes the parameter by reference because it also assigns to it; a copy would leave the
        // member untouched.
        const auto arm = [this](Param<Ref<HitBox>>& hitBox, const DamageData& damage) {
            Arm(*hitBox.Get(), damage, Sender());
            hitBox = hitBox.Get();
        };
        arm(verticalHitBox, record.VerticalDamage);
        arm(horizontalHitBox, record.HorizontalDamage);
        arm(tailHitBox, record.TailDamage);
        // The blade has a hit box of its own and is armed like the body's attacks, whereas the
        // spit's damage is left in spitDamage.
        arm(bladeHitBox, record.BladeDamage);
        return record;
    }

    FIELDS(SserthrisInit, InitEnemy, healthPercentageSecondStage, distanceToAttack, dodgeChanceStageA,
           dodgeChanceStageB, moveBackChanceStageA, moveBackChanceStageB, idleTimeStageA, forwardSpeedStageA,
           backwardSpeedStageA, idleTimeStageB, forwardSpeedStageB, backwardSpeedStageB, dodgeMinDistanceFromPlayer,
           dodgeDuration, delayAfterDodge, corneredDistance, delayAfterDash, dashSpeed, spitGravity, spitSpeed,
           bladeSpeed, bladeWaitingTime, averageDistance, spitYRange, dodgeSpeed, chancesStageA, chancesStageB,
           spitDamage, verticalHitBox, horizontalHitBox, tailHitBox, bladeHitBox, trailGenerator, colorLerp)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine {

// The strings are written apart from the class names, so renaming a class does not change the name
// it is registered under.
REGISTER_AS("Morvaine.Graphs.AI.GuardianTotemInit", Graphs::AI::GuardianTotemInit);
REGISTER_AS("Morvaine.Graphs.AI.DarkInsectInit", Graphs::AI::DarkInsectInit);
REGISTER_AS("Morvaine.Graphs.AI.HatchetManInit", Graphs::AI::HatchetManInit);
REGISTER_AS("Morvaine.Graphs.AI.SnakeInit", Graphs::AI::SnakeInit);
REGISTER_AS("Morvaine.Graphs.AI.TaskMasterInit", Graphs::AI::TaskMasterInit);
REGISTER_AS("Morvaine.Graphs.AI.GiantRatInit", Graphs::AI::GiantRatInit);
REGISTER_AS("Morvaine.Graphs.AI.AberrationWormInit", Graphs::AI::AberrationWormInit);
REGISTER_AS("Morvaine.Graphs.AI.AberrationInit", Graphs::AI::AberrationInit);
REGISTER_AS("Morvaine.Graphs.AI.SserthrisInit", Graphs::AI::SserthrisInit);

}  // namespace Morvaine
