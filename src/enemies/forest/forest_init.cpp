// The start-up tasks of the forest's enemies. Each lists its graph parameters; those named as a field of its record
// are copied by Copy, and Init writes only what is derived, armed or set up.

#include "data/effects/looks.hpp"
#include "data/effects/spawners.hpp"
#include "data/enemies/forest_settings.hpp"
#include "enemies/tasks/chance_lists.hpp"
#include "enemies/tasks/init_enemy.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine::Graphs::AI {

// Fixes the forest as the area; a task adds its record's type and the member that holds it.
template <class Settings, Ref<Settings> ForestSettings::* Member>
using ForestInit = InitFrom<Settings, &AreasSettings::forest, Member>;

using StartUp::Arm;

namespace {

/// The object behind one item of a graph list, whichever of a component, a transform or a scene object it holds.
template <class T>
T* ItemOf(const GraphList& list, size_t index) {
    // The index is not checked against the list, so callers keep it below the size.
    Object* object = GraphTypes::ObjectOf(list.items[index].GetPlace());
    // The item may already be what is wanted. An empty item fails this cast and the two below, and
    // ends as null.
    if (auto* wanted = dynamic_cast<T*>(object)) return wanted;
    // Another component leads to its owner: with a hit box wanted and an animator in the item, the
    // search goes on among the components of the animator's scene object.
    if (auto* component = dynamic_cast<Component*>(object)) object = component->sceneObject;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        // Decided at compile time: a scene object holds its transform as a member, so for
        // Transform the component lookup is not even instantiated.
        if constexpr (std::is_same_v<T, Transform>)
            return sceneObject->transform;
        else
            return sceneObject->GetComponent<T>().Get();
    }
    return nullptr;
}

// The element type is set at once, because Append builds each new item from it.
ListRef TransformList() {
    auto list = std::make_shared<GraphList>();
    list->element = &GraphTypes::ReferenceTo(TypeOf<Transform>());
    return list;
}

// Adds an item of the list's element type, then writes the reference into that item's storage. The
// cast is unchecked, so the list must hold references, as those of TransformList do.
void Append(GraphList& list, Transform* transform) {
    Value& item = list.items.emplace_back(*list.element);
    *static_cast<AnyRef*>(item.GetPlace().address) = list.element->ReferTo(transform);
}

}  // namespace

// The zombie's attack damage serves twice: in the hit box through Arm, and as a parameter of the
// graph.
class TongueZombieInit : public ForestInit<TongueZombieSettings, &ForestSettings::tongueZombie> {
public:
    Param<Vector2> patrolSpeedRange;
    Param<float> attackCooldown, gruntWaitTime;
    Param<DamageData> attackDamage;
    Param<Ref<HitBox>> attackHitBox;

    EnemyData& Init() override {
        TongueZombieSettings& record = Record();
        Copy(*this, record);
        // Arm changes the box itself, so attackHitBox must be set on the template before the task
        // runs.
        Arm(*attackHitBox.Get(), record.AttackDamage, Sender());
        attackHitBox = attackHitBox.Get();
        return record;
    }

    FIELDS(TongueZombieInit, InitEnemy, patrolSpeedRange, attackCooldown, gruntWaitTime, attackDamage, attackHitBox)
};

// Here the damage is only handed to the graph; there is no hit box to arm.
class VomitZombieInit : public ForestInit<VomitZombieSettings, &ForestSettings::vomitZombie> {
public:
    Param<Vector2> patrolSpeedRange, vomitSpeedYLimitRange, vomitSpeedXRange;
    Param<float> gruntWaitTime, vomitCooldown;
    Param<DamageData> vomitDamage;

    EnemyData& Init() override {
        // Nothing is derived, so Copy does the whole work. A parameter added without a field of
        // that name in the record would need a line of its own here.
        Copy(*this, Record());
        return Record();
    }

    FIELDS(VomitZombieInit, InitEnemy, patrolSpeedRange, vomitSpeedYLimitRange, vomitSpeedXRange, gruntWaitTime,
           vomitCooldown, vomitDamage)
};

// The big insect's task is filled from the record alone, its two movement curves included.
class BigInsectInit : public ForestInit<BigInsectSettings, &ForestSettings::bigInsect> {
public:
    Param<float> speed, atkCooldown, movementCooldown, distanceToAttack, patrolAreaRadius, patrolWaitTime,
        patrolMoveTime;
    Param<Vector2> randomMovementRectSize, randomMovementOffset;
    Param<Curve> curveX, curveY;

    EnemyData& Init() override {
        Copy(*this, Record());
        return Record();
    }

    FIELDS(BigInsectInit, InitEnemy, speed, atkCooldown, movementCooldown, distanceToAttack, patrolAreaRadius,
           patrolWaitTime, patrolMoveTime, randomMovementRectSize, randomMovementOffset, curveX, curveY)
};

}  // namespace Morvaine::Graphs::AI

namespace Morvaine::Graphs::AI::Init {

// Like the big insect's, but one parameter goes by another name than its field and is written by
// hand.
class SmallInsectInit : public ForestInit<SmallInsectSettings, &ForestSettings::smallInsect> {
public:
    Param<float> startFollowDistance, chaseRangeExtraDistance, collisionDistance, PatrolAreaRadius, ReturnToOriginSpeed,
        patrolWaitTime, patrolMoveTime, closeToPlayerMoveTime, farFromPlayerMoveTime;
    Param<Vector2> areaOffset, escapeAreaOffset, escapeMoveAreaSize, moveArea;
    Param<Curve> curveX, curveY;

    EnemyData& Init() override {
        SmallInsectSettings& record = Record();
        Copy(*this, record);
        // The record calls this MoveAreaSize, so Copy finds no match for moveArea. The similar
        // escapeMoveAreaSize is left to Copy.
        moveArea = record.MoveAreaSize;
        return record;
    }

    FIELDS(SmallInsectInit, InitEnemy, startFollowDistance, chaseRangeExtraDistance, collisionDistance,
           PatrolAreaRadius, ReturnToOriginSpeed, patrolWaitTime, patrolMoveTime, closeToPlayerMoveTime,
           farFromPlayerMoveTime, areaOffset, escapeAreaOffset, escapeMoveAreaSize, moveArea, curveX, curveY)
};

// The totem's attack has no hit box in this task; its damage and velocity go to the graph.
class MagicTotemInit : public ForestInit<MagicTotemSettings, &ForestSettings::magicTotem> {
public:
    Param<float> attackCooldown, attackVelocity;
    Param<DamageData> attackDamage;
    Param<Ref<Rigidbody>> rigidbody2d;

    EnemyData& Init() override {
        MagicTotemSettings& record = Record();
        // The weight of the totem comes from the record and goes to the body, not to the graph.
        // rigidbody2d is dereferenced unchecked, so the template must set it.
        rigidbody2d.Get()->gravityScale = record.Gravity;
        Copy(*this, record);
        // The record spells its field with a double k, so the names differ and the value is
        // carried over by hand.
        attackVelocity = record.AttackkVelocity;
        return record;
    }

    FIELDS(MagicTotemInit, InitEnemy, attackCooldown, attackVelocity, attackDamage, rigidbody2d)
};

// Sets up both of its parts, the body with its gravity and the flame's hit box with its damage.
// The template must supply the two of them.
class FlameTotemInit : public ForestInit<FlameTotemSettings, &ForestSettings::flameTotem> {
public:
    Param<float> attackCooldown;
    Param<DamageData> attackDamage;
    Param<Ref<HitBox>> attackHitBox;
    Param<Ref<Rigidbody>> rigidbody2d;

    EnemyData& Init() override {
        FlameTotemSettings& record = Record();
        rigidbody2d.Get()->gravityScale = record.Gravity;
        Copy(*this, record);
        // The same damage is also kept in attackDamage, so the graph and the box start from one
        // value of the record.
        Arm(*attackHitBox.Get(), record.AttackDamage, Sender());
        attackHitBox = attackHitBox.Get();
        return record;
    }

    FIELDS(FlameTotemInit, InitEnemy, attackCooldown, attackDamage, attackHitBox, rigidbody2d)
};

// The eye's task arms the hand and leaves the other numbers to Copy, those of its death and
// explosion among them.
class BigEyeInit : public ForestInit<BigEyeSettings, &ForestSettings::bigEye> {
public:
    Param<float> moveSpeed, sleepCooldown, tentacleRotationSpeed, DeathGravityScale, DeathDistanceToDisappear,
        SpawnExplosionWaitTime, ExplosionRadius;
    Param<Vector2> randomMovementOffset, randomMovementRange;
    /// The hand's damage as its hit box holds it, for a graph that hurts with it otherwise.
    Param<DamageData> handAttackDamageData;
    Param<Ref<HitBox>> handAttackHitBox;

    EnemyData& Init() override {
        BigEyeSettings& record = Record();
        Copy(*this, record);
        // The record's field is named for the hand, but Arm treats it like any attack damage: it
        // goes into the box together with the sender.
        Arm(*handAttackHitBox.Get(), record.HandAttackDamageData, Sender());
        handAttackHitBox = handAttackHitBox.Get();
        return record;
    }

    FIELDS(BigEyeInit, InitEnemy, moveSpeed, sleepCooldown, tentacleRotationSpeed, DeathGravityScale,
           DeathDistanceToDisappear, SpawnExplosionWaitTime, ExplosionRadius, randomMovementOffset, randomMovementRange,
           handAttackDamageData, handAttackHitBox)
};

// The plant woman's task works on lists from the graph: it arms a hit box for each root and picks
// out the last root's animator. It throws ContentError if a list it relies on is wrongly filled.
class PlantWomanInit : public ForestInit<PlantWomanSettings, &ForestSettings::plantWoman> {
public:
    Param<float> rootParticlesPreDelay, rootAttackCooldown, delayBeginRootAttack, delayBetweenRoots, spitAttackCooldown,
        spitAttackDistance, spitSeedX, deathWaitTime;
    Param<Vector2> spitSeedYLimit;
    Param<DamageData> rootDamage, spitDamage;
    // Both lists are given by the graph and only read here; lastRoot is what the task adds.
    Param<ListRef> rootHitBoxList, rootAnimatorList;
    Param<Ref<Animator>> lastRoot;

    EnemyData& Init() override {
        PlantWomanSettings& record = Record();
        Copy(*this, record);
        const ListRef roots = rootAnimatorList;
        // Has to come before the last item is taken: for an empty list, size() - 1 would wrap
        // round to a huge index.
        if (!roots || roots->items.empty())
            throw ContentError("The plant woman's graph gives rootAnimatorList no animator to end its roots with");
        // The hit box list may be missing, and then no root is armed. An item in it that leads to
        // no hit box is an error, named by its index from 0.
        if (const ListRef boxes = rootHitBoxList) {
            for (size_t i = 0; i < boxes->items.size(); ++i) {
                HitBox* box = ItemOf<HitBox>(*boxes, i);
                if (!box) throw ContentError("Root hit box " + std::to_string(i) + " of the plant woman is not set");
                // All the roots share one damage from the record.
                Arm(*box, record.RootDamage, Sender());
            }
        }
        // The order of the list decides: of four animators, the one at index 3 becomes lastRoot.
        Animator* last = ItemOf<Animator>(*roots, roots->items.size() - 1);
        // The check above proves only that there is an item; this one proves that it leads to an
        // animator.
        if (!last) throw ContentError("The plant woman's last root has no animator");
        lastRoot = Ref<Animator>(last);
        return record;
    }

    FIELDS(PlantWomanInit, InitEnemy, rootParticlesPreDelay, rootAttackCooldown, delayBeginRootAttack,
           delayBetweenRoots, spitAttackCooldown, spitAttackDistance, spitSeedX, deathWaitTime, spitSeedYLimit,
           rootDamage, spitDamage, rootHitBoxList, rootAnimatorList, lastRoot)
};

// The hive's task passes on three numbers and touches no object of the scene.
class InsectHiveInit : public ForestInit<InsectHiveSettings, &ForestSettings::insectHive> {
public:
    Param<float> enemyVision, spawnCooldown;
    Param<int> maxEnemiesAmount;

    EnemyData& Init() override {
        Copy(*this, Record());
        return Record();
    }

    FIELDS(InsectHiveInit, InitEnemy, enemyVision, spawnCooldown, maxEnemiesAmount)
};

// The golem's task, the fullest of the forest: besides the copied numbers it sets up the color
// change and the trails, builds a list of attack weights for each stage and shares out the arms.
class GolemInit : public ForestInit<GolemSettings, &ForestSettings::golem> {
public:
    Param<float> healthPercentageSecondStage, skipBeamChanceStageA, skipBeamChanceStageB, idleTimeStageA,
        idleTimeStageB, moveSpeedStageA, moveSpeedStageB, stonesAngleReference, stonesLapDuration, stonesRadiusDistance,
        stonesScreamingTime, punchDelayToAttack, punchBackwardDistance, punchBackwardSpeed, punchDelayAfterAttack,
        punchDelayBeforeAttack, punchForwardSpeed, punchDelayToMove, flamethrowerOpeningAngle, fireballSpawnFrequency,
        fireballSpeed, stakesHorizontalSpeed, stakesDistanceToAttack, stakesAscentSpeed, stakesDescentSpeed,
        stakesCooldown, stakesDuration, mouthBeamDescentSpeed, mouthBeamDelayBeforeAttack, mouthBeamDuration,
        mouthBeamDelayAfterAttack, deathGravity, deathFrequencyExplosion, deathDuration;
    Param<int> fireballCount;
    Param<Vector2> deathExplosionArea;
    // Not copied but built in Init, each from four separate chances of the record.
    Param<ListRef> attackChancesStageA, attackChancesStageB;
    Param<DamageData> stonesDamage, punchDamage, flamesDamage, stakeDamage;
    Param<Ref<HitBox>> mouthBeam;
    Param<Ref<ColorLerp>> colorLerp;
    Param<Ref<TrailGenerator>> trailGenerator;
    // Only arms is given by the graph; the two stage lists are made from it by SetupArms.
    Param<ListRef> arms, armsStageA, armsStageB;

    EnemyData& Init() override {
        GolemSettings& record = Record();
        colorLerp.Get()->Setup(record.SecondStageColorLerp, record.ColorLerpFrequency);
        // This is the golem's own trail. The arms get theirs, from the same data, in SetupArms.
        trailGenerator.Get()->Init(record.TrailData);
        Copy(*this, record);
        // Both stages list punch, flamethrower, stake and mouth beam in this order, so a place
        // means the same attack in either. A new attack has to take the same place in both.
        attackChancesStageA = WeightList({record.PunchChanceStageA, record.FlamethrowerChanceStageA,
                                          record.StakeChanceStageA, record.MouthBeamChanceStageA});
        attackChancesStageB = WeightList({record.PunchChanceStageB, record.FlamethrowerChanceStageB,
                                          record.StakeChanceStageB, record.MouthBeamChanceStageB});
        // Needs `arms` to be filled already. An arm that is not set or has no trail generator
        // throws, and the mouth beam below is then not armed.
        SetupArms(record);
        Arm(*mouthBeam.Get(), record.MouthBeamDamage, Sender());
        mouthBeam = mouthBeam.Get();
        return record;
    }

    FIELDS(GolemInit, InitEnemy, healthPercentageSecondStage, skipBeamChanceStageA, skipBeamChanceStageB,
           idleTimeStageA, idleTimeStageB, moveSpeedStageA, moveSpeedStageB, stonesAngleReference, stonesLapDuration,
           stonesRadiusDistance, stonesScreamingTime, punchDelayToAttack, punchBackwardDistance, punchBackwardSpeed,
           punchDelayAfterAttack, punchDelayBeforeAttack, punchForwardSpeed, punchDelayToMove, flamethrowerOpeningAngle,
           fireballSpawnFrequency, fireballSpeed, stakesHorizontalSpeed, stakesDistanceToAttack, stakesAscentSpeed,
           stakesDescentSpeed, stakesCooldown, stakesDuration, mouthBeamDescentSpeed, mouthBeamDelayBeforeAttack,
           mouthBeamDuration, mouthBeamDelayAfterAttack, deathGravity, deathFrequencyExplosion, deathDuration,
           fireballCount, deathExplosionArea, attackChancesStageA, attackChancesStageB, stonesDamage, punchDamage,
           flamesDamage, stakeDamage, mouthBeam, colorLerp, trailGenerator, arms, armsStageA, armsStageB)

private:
    /// Stage A circles the first StonesCountStageA arms and stage B the first StonesCountStageB, in the order of
    /// `arms`; every arm leaves a trail.
    void SetupArms(const GolemSettings& record) {
        // Fresh lists are made at each call, so arms from an earlier run are not added to twice.
        ListRef stageA = TransformList(), stageB = TransformList();
        const ListRef all = arms;
        // Without a list of arms the count is 0, and both stages end up with empty lists instead
        // of an error.
        const size_t count = all ? all->items.size() : 0;
        for (size_t i = 0; i < count; ++i) {
            Transform* arm = ItemOf<Transform>(*all, i);
            if (!arm) throw ContentError("Arm " + std::to_string(i) + " of the golem is not set");
            const Ref<TrailGenerator> trail = arm->sceneObject->GetComponent<TrailGenerator>();
            // Required of an arm even if neither stage uses it.
            if (!trail) throw ContentError("Arm " + std::to_string(i) + " of the golem has no trail generator");
            const int index = static_cast<int>(i);
            // With six arms and counts of 3 and 5, stage A takes indices 0 to 2 and stage B 0 to
            // 4; arm 5 joins neither but still gets its trail. A count above the number of arms
            // simply takes them all.
            if (index < record.StonesCountStageA) Append(*stageA, arm);
            if (index < record.StonesCountStageB) Append(*stageB, arm);
            trail->Init(record.TrailData);
        }
        // Handed over only after the loop, so a faulty arm throws before the graph sees a
        // half-filled list.
        armsStageA = stageA;
        armsStageB = stageB;
    }
};

}  // namespace Morvaine::Graphs::AI::Init

namespace Morvaine {

// The first three tasks are registered under Graphs.AI and the rest under Graphs.AI.Init, as their
// namespaces stand. Moving a class between the two does not change its text.
REGISTER_AS("Morvaine.Graphs.AI.TongueZombieInit", Graphs::AI::TongueZombieInit);
REGISTER_AS("Morvaine.Graphs.AI.VomitZombieInit", Graphs::AI::VomitZombieInit);
REGISTER_AS("Morvaine.Graphs.AI.BigInsectInit", Graphs::AI::BigInsectInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.SmallInsectInit", Graphs::AI::Init::SmallInsectInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.MagicTotemInit", Graphs::AI::Init::MagicTotemInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.FlameTotemInit", Graphs::AI::Init::FlameTotemInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.BigEyeInit", Graphs::AI::Init::BigEyeInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.PlantWomanInit", Graphs::AI::Init::PlantWomanInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.InsectHiveInit", Graphs::AI::Init::InsectHiveInit);
REGISTER_AS("Morvaine.Graphs.AI.Init.GolemInit", Graphs::AI::Init::GolemInit);

}  // namespace Morvaine
