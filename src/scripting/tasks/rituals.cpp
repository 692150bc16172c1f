// The rituals: the wheel's tuning, its spin and its sections, what a section does to the hero, the cave's price in
// blood, and the record in the slot of which rituals are done.

#include <cmath>
#include <stdexcept>

#include "core/achievements/achievement_data.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/utils/math_utils.hpp"
#include "data/enemies/wheel_ritual_settings.hpp"
#include "data/settings/game_settings.hpp"
#include "data/settings/general_settings.hpp"
#include "engine/base/time.hpp"
#include "engine/graph/graph.hpp"
#include "engine/scene/transform.hpp"
#include "world/scene_objects/wheel_ritual.hpp"

namespace Morvaine::Graphs::Rituals {

using SceneObjects::WheelRitual::Wheel;

namespace {

/// A graph's list of references to the same objects the record points at.
template <class T, class Target = T>
ListRef ReferenceList(const std::vector<Ref<T>>& items, Target* (*part)(T&)) {
    // The list is new on each call, so a graph that edits its list leaves the settings' own vector
    // alone.
    auto list = std::make_shared<GraphList>();
    list->element = &GraphTypes::ReferenceTo(TypeOf<Target>());
    for (const Ref<T>& item : items) {
        // A slot is made for empty references too, and holds null. Positions therefore match the
        // source: with the second of three items empty, the third is still at index 2.
        Value& value = list->items.emplace_back(*list->element);
        *static_cast<AnyRef*>(value.GetPlace().address) = list->element->ReferTo(item ? part(*item.Get()) : nullptr);
    }
    return list;
}

// Penalties are stored by value, unlike the references above; ProcessPenalty later reads them back
// out of this list by index.
ListRef PenaltyList(const std::vector<Penalty>& penalties) {
    auto list = std::make_shared<GraphList>();
    list->element = &TypeOf<Penalty>();
    for (const Penalty& penalty : penalties) list->items.push_back(Value::Of(penalty));
    return list;
}

}  // namespace

// Copies the wheel's settings into graph variables, so the tasks that follow work from those
// variables. A change to the settings shows up the next time this task runs.
struct WheelRitualInit : ActionTask {
    Param<float> smoothnessOut, maximumVelocityOut;
    Param<ListRef> ritualSymbols;
    Param<float> interactionTime, stopVelocityOffset;
    Param<ListRef> penalties;
    void OnExecute() override {
        const WheelRitualSettings& settings = Wheel::RitualSettings();
        smoothnessOut = settings.smoothness;
        maximumVelocityOut = settings.maximumVelocity;
        // The unary plus turns the lambda into a plain function pointer. Without it the compiler
        // could not deduce Target, since template deduction does not look through a lambda's
        // conversion.
        ritualSymbols = ReferenceList<Sprite>(settings.ritualSymbols, +[](Sprite& sprite) { return &sprite; });
        interactionTime = settings.interactionTime;
        stopVelocityOffset = settings.stopVelocityOffset;
        penalties = PenaltyList(settings.penalties);
        EndAction(true);
    }
    FIELDS(WheelRitualInit, ActionTask, smoothnessOut, maximumVelocityOut, ritualSymbols, interactionTime,
           stopVelocityOffset, penalties)
};

/// One fixed step of the wheel's turning: the speed eases toward its target and snaps to it when close.
struct CalculateSmoothAngle : ActionTask {
    enum class RotationDirection { Clockwise, AntiClockwise };
    /// Degrees a second.
    static constexpr float VelocityTolerance = 1.0f;

    // currentVelocity and angleOut are both input and output: each run continues from the values
    // the last one left, so the graph must bind them to variables that persist between steps.
    Param<float> currentVelocity, angleOut, smoothness, targetVelocity;
    Param<RotationDirection> rotationDirection;
    float directionMultiplier = 1;
    void OnExecute() override {
        // Anticlockwise raises the angle and clockwise lowers it. The velocity itself carries no
        // direction, so a target of 0 slows the wheel the same way in both.
        directionMultiplier = rotationDirection.Get() == RotationDirection::AntiClockwise ? 1.0f : -1.0f;
        const float step = Time::FixedDelta;
        const float target = targetVelocity;
        // The clamp keeps the eased speed from overshooting the target, however large the
        // smoothness. With a step of 0.02 and a smoothness of 5, t is 0.1, so a speed of 0 heading
        // for 100 becomes 10, then 19, then 27.1.
        const float t = std::clamp(step * smoothness.Get(), 0.0f, 1.0f);
        float velocity = currentVelocity.Get() + (target - currentVelocity.Get()) * t;
        // Easing by a fraction only approaches the target and would not settle on it. Within one
        // degree a second the speed is set to the target exactly: 99.2 heading for 100 becomes
        // 100, and a stopping wheel really reaches 0.
        if (std::abs(target - velocity) < VelocityTolerance) velocity = target;
        currentVelocity = velocity;
        // Uses the speed just worked out, not the one the step began with, and normalizes the sum
        // so that the angle does not grow without limit over many turns.
        angleOut = MathUtils::NormalizeAngle(angleOut.Get() + directionMultiplier * velocity * step);
        EndAction(true);
    }
    FIELDS(CalculateSmoothAngle, ActionTask, currentVelocity, angleOut, smoothness, targetVelocity, rotationDirection)
};

// Replaces the whole rotation and does not add to it. The angle must therefore be the accumulated
// one, such as CalculateSmoothAngle's angleOut, and not a change per step.
struct SetRotationAngle : ActionOn<Transform> {
    Param<Vector3> axis;
    Param<float> angle;
    void OnExecute() override {
        agent->SetRotation(Quaternion::AngleAxis(angle, axis));
        EndAction(true);
    }
    FIELDS(SetRotationAngle, ActionOn<Transform>, axis, angle)
};

// Leaves the mapping from angle to section to Wheel, so the layout of the sections is not repeated
// here.
struct GetWheelIndexByAngle : ActionTask {
    Param<float> inAngle;
    Param<int> outIndex;
    void OnExecute() override {
        outIndex = Wheel::GetCurrentIndex(inAngle);
        EndAction(true);
    }
    FIELDS(GetWheelIndexByAngle, ActionTask, inAngle, outIndex)
};

/// What the section at `index` does; an index off the list, or no list, fails and writes nothing.
struct ProcessPenalty : ActionTask {
    Param<ListRef> penalties;
    Param<int> index;
    Param<Penalty::PenaltyType> penaltyType;
    Param<DamageData> damage;
    Param<ListRef> enemyPrefabs;
    Param<float> manaToRemove, damagePercentage;
    void OnExecute() override {
        const ListRef list = penalties;
        const int at = index;
        // The null test must come first, as Count is read through the list. With eight sections, 7
        // passes while 8 and -1 fail.
        if (!list || at < 0 || static_cast<size_t>(at) >= list->Count()) {
            EndAction(false);
            return;
        }
        Penalty penalty;
        // The entry is converted into a local Penalty, so the outputs below are filled from a copy
        // and the list stays as it was.
        GraphTypes::Convert(list->items[static_cast<size_t>(at)].GetPlace(), PlaceOfValue(penalty));
        penaltyType = penalty.penaltyType;
        damage = penalty.damage;
        // The penalty names scene objects, but the graph receives their transforms, the type that
        // SpawnEnemy takes as its prefab.
        enemyPrefabs =
            ReferenceList<SceneObject, Transform>(penalty.enemyPrefabs, +[](SceneObject& o) { return o.transform; });
        // The percentage is passed on unchanged; turning it into an amount of mana is left to
        // whatever reads this output.
        manaToRemove = penalty.manaPercentage;
        damagePercentage = penalty.damagePercentage;
        EndAction(true);
    }
    FIELDS(ProcessPenalty, ActionTask, penalties, index, penaltyType, damage, enemyPrefabs, manaToRemove,
           damagePercentage)
};

/// The share of the hero's health that the cave's blood ritual takes.
struct CaveRitualInit : ActionTask {
    Param<float> damagePercentage;
    void OnExecute() override {
        damagePercentage = GameSettings::General().caveRitualDamagePercentage;
        EndAction(true);
    }
    FIELDS(CaveRitualInit, ActionTask, damagePercentage)
};

/// Marks a ritual done in the slot; once all four are, every completion completes the achievement.
struct CompleteRitual : ActionTask {
    enum class Rituals { BloodRitual, WheelRitual, StoneRitual, CultistRitual };
    static constexpr const char* Key = RitualAchievement::Key;

    Param<Rituals> ritual;
    Param<Ref<AchievementData>> achievement;
    void OnExecute() override {
        // Loads the whole record, or a fresh one if the slot has none, changes one flag and writes
        // it all back, so rituals done earlier stay marked.
        auto record = PersistenceManager::Load(Key, RitualAchievement());
        switch (ritual.Get()) {
            case Rituals::BloodRitual: record.BloodRitualCompleted = true; break;
            case Rituals::WheelRitual: record.WheelRitualCompleted = true; break;
            case Rituals::StoneRitual: record.StoneRitualCompleted = true; break;
            case Rituals::CultistRitual: record.CultistRitualCompleted = true; break;
            // Throws before Save, so an unknown value leaves the stored record untouched.
            default: throw std::out_of_range("CompleteRitual has no such ritual");
        }
        PersistenceManager::Save(Key, record);
        // The record is saved first, so the ritual is already stored when the achievement
        // completes. The achievement reference is used only here and so must be set by the time
        // the fourth ritual is done.
        if (record.AllRitualsAreCompleted()) achievement.Get()->Complete();
        EndAction(true);
    }
    FIELDS(CompleteRitual, ActionTask, ritual, achievement)
};

REGISTER_TASK(WheelRitualInit);
REGISTER_TASK(CalculateSmoothAngle);
REGISTER_TASK(SetRotationAngle);
REGISTER_TASK(GetWheelIndexByAngle);
REGISTER_TASK(ProcessPenalty);
REGISTER_TASK(CaveRitualInit);
REGISTER_TASK(CompleteRitual);

}  // namespace Morvaine::Graphs::Rituals
