// Weighted choice among an enemy's attacks: analyzers zero the weights that do not fit the moment, RandomIndex draws
// from what is left. Beside them stand the small spatial conditions that the same graphs test.

#include <fmt/format.h>

#include "core/shared/enums.hpp"
#include "core/utils/math_utils.hpp"
#include "data/battle/unhandled.hpp"
#include "enemies/tasks/chance_lists.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/task.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine::Graphs::Analyzers {

namespace {

/// A copy with the weights at `indices` set to 0. An index off the list is an error in the graph.
ListRef Zeroed(const ListRef& input, const std::vector<int>& indices) {
    std::vector<float> weights = Weights(input);
    for (const int index : indices) {
        if (index < 0 || index >= std::ssize(weights)) {
            throw std::out_of_range(fmt::format("No weight {} in a list of {}", index, weights.size()));
        }
        weights[static_cast<size_t>(index)] = 0;
    }
    return WeightList(weights);
}

/// Exclusive bounds; `leftUp` and `rightDown` must be in that order.
bool Between(Axis axis, Vector2 point, Vector3 leftUp, Vector3 rightDown) {
    // The left upper corner has the smaller x and the greater y. With corners (0, 5) and (10, 0),
    // the point (10, 3) is inside on Y but not on X, as it lies on the bound.
    const bool x = leftUp.x < point.x && point.x < rightDown.x;
    const bool y = rightDown.y < point.y && point.y < leftUp.y;
    switch (axis) {
        case Axis::X: return x;
        case Axis::Y: return y;
        case Axis::Both: return x && y;
    }
    // Reached only by a value that no case handles.
    ThrowUnhandled(axis);
}

// A right vector whose x is exactly 0 counts as facing left.
float Facing(const Transform& transform) { return transform.Right().x > 0 ? 1.f : -1.f; }

}  // namespace

struct AverageDistance : ActionOn<Transform> {
    Param<ListRef> enter;
    Param<Vector3> target;
    /// The average band: (lower, upper), both included.
    Param<Vector2> averageDistance;
    Axis axis = Axis::X;
    std::vector<int> shortRemovedIndex, avarageRemovedIndex, longRemovedIndex;
    Param<ListRef> resultObject;

    void OnExecute() override {
        const Vector3 here = agent->Position(), there = target;
        float distance = 0;
        // A target 1 across and 8 up is at distance 1 on X, 8 on Y and about 8.06 on Both. Depth
        // plays no part in any of them.
        switch (axis) {
            case Axis::X: distance = std::abs(here.x - there.x); break;
            case Axis::Y: distance = std::abs(here.y - there.y); break;
            case Axis::Both: distance = Distance(Vector2(here), Vector2(there)); break;
            default: ThrowUnhandled(axis);
        }
        const Vector2 band = averageDistance;
        const auto& removed = distance < band.x   ? shortRemovedIndex
                              : distance > band.y ? longRemovedIndex
                                                  : avarageRemovedIndex;
        // An empty index list lets the weights through unchanged.
        resultObject = Zeroed(enter, removed);
        EndAction(true);
    }

    FIELDS(AverageDistance, ActionOn<Transform>, enter, target, averageDistance, axis, shortRemovedIndex,
           avarageRemovedIndex, longRemovedIndex, resultObject)
};

/// Tests a point ahead of the agent, mirrored in both axes by its facing.
struct DisplacementAnalyzer : ActionOn<Transform> {
    Param<ListRef> chanceEnter;
    Param<Vector3> displacementSpace, leftUpLimit, rightDownLimit;
    Axis axis = Axis::X;
    std::vector<int> outRemovedIndex, insideRemovedIndex;
    Param<ListRef> resultChance;

    void OnExecute() override {
        // The facing scales the whole offset: for (3, 1), an agent that faces right tests the
        // point 3 to its right and 1 above, and one that faces left the point 3 to its left and 1
        // below.
        const Vector3 offset = displacementSpace.Get() * Facing(*agent);
        const Vector2 point = Vector2(agent->Position()) + Vector2(offset);
        const bool inside = Between(axis, point, leftUpLimit, rightDownLimit);
        resultChance = Zeroed(chanceEnter, inside ? insideRemovedIndex : outRemovedIndex);
        EndAction(true);
    }

    FIELDS(DisplacementAnalyzer, ActionOn<Transform>, chanceEnter, displacementSpace, leftUpLimit, rightDownLimit, axis,
           outRemovedIndex, insideRemovedIndex, resultChance)
};

// Tests the agent's own position against the box, with no offset and whatever way it faces.
// Standing exactly on a bound counts as outside, unlike in IsInside.
struct WithinAnalizer : ActionOn<Transform> {
    Param<ListRef> chanceEnter;
    Param<Vector3> leftUpLimit, rightDownLimit;
    Axis axis = Axis::X;
    std::vector<int> insideRemovedIndex, outRemovedIndex;
    Param<ListRef> resultChance;

    void OnExecute() override {
        const bool inside = Between(axis, agent->Position(), leftUpLimit, rightDownLimit);
        resultChance = Zeroed(chanceEnter, inside ? insideRemovedIndex : outRemovedIndex);
        EndAction(true);
    }

    FIELDS(WithinAnalizer, ActionOn<Transform>, chanceEnter, leftUpLimit, rightDownLimit, axis, insideRemovedIndex,
           outRemovedIndex, resultChance)
};

/// With a limit of N an action may be chosen at most N times in a row; 0 or less is no limit.
struct SequenceAnalyzer : ActionTask {
    Param<ListRef> chancesEnter;
    Param<int> lastAction = -1;
    Param<ListRef> actionsLimit;
    Param<ListRef> resultChance;
    // The action whose run is being counted, or -1 before the first. It lasts, with the counter,
    // from one execution to the next, since a run builds up over several choices.
    int actionAnalyzed = -1;
    int counter = 0;

    void OnExecute() override {
        std::vector<float> output = Weights(chancesEnter);
        // A negative lastAction means that there is no choice to count yet, so the weights pass as
        // they came.
        if (const int last = lastAction; last >= 0) {
            if (last != actionAnalyzed) {
                actionAnalyzed = last;
                // A different action starts its run at 1, for the choice that has just been made.
                counter = 1;
            }
            // The limits are stored as weights, so a fraction is cut off: 2.9 counts as 2. Both
            // lists need an entry for the last action where they are read, or `at` throws.
            const int limit = static_cast<int>(Weights(actionsLimit).at(static_cast<size_t>(actionAnalyzed)));
            // The counter runs one choice ahead. With a limit of 2, the first report of an action
            // finds 1, raises it to 2 and leaves the weight; the second finds 2 and zeroes it, so
            // no third choice follows.
            if (limit <= 0 || counter < limit) {
                ++counter;
            } else {
                // The counter stays as it is here, so the action remains barred until another one
                // is reported as the last.
                output.at(static_cast<size_t>(actionAnalyzed)) = 0;
            }
        }
        resultChance = WeightList(output);
        EndAction(true);
    }

    FIELDS(SequenceAnalyzer, ActionTask, chancesEnter, lastAction, actionsLimit, resultChance)
};

// Draws an index in proportion to its weight: a number between 0 and the sum is drawn, and the
// first running sum that reaches it decides. Weights of 1, 0 and 3 give running sums of 1, 1 and
// 4, so a draw of 0.5 chooses index 0 and one of 2.5 chooses index 2. The weights need not add up
// to 1 or 100.
struct RandomIndex : ActionTask {
    Param<ListRef> actionChance;
    Param<int> actionIndex = -1;

    void OnExecute() override {
        const std::vector<float> weights = Weights(actionChance);
        double sum = 0;
        for (const float weight : weights) sum += weight;
        const float total = static_cast<float>(sum);
        const float draw = Random::Range(0.f, total);
        float running = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            running += weights[i];
            if (running >= draw) return Choose(static_cast<int>(i));
        }
        // Summed in double and walked in float, a draw at the very top can pass the last running sum: it belongs to
        // the last action that can be chosen at all.
        for (size_t i = weights.size(); i-- > 0;) {
            if (weights[i] > 0) return Choose(static_cast<int>(i));
        }
        // An empty list ends here, since neither loop has anything to walk.
        throw std::out_of_range("RandomIndex was given no weights");
    }

    std::string Label() const override {
        // A label may be asked for before the parameter is set, so that is tested before the value
        // is read.
        const ListRef list = actionChance.IsUnset() ? nullptr : actionChance.Get();
        // The size is unsigned, so without the test for an empty list the subtraction below would
        // wrap round to a huge number.
        if (!list || list->items.empty()) return "Random Index";
        return "Random between 0 - " + std::to_string(list->items.size() - 1);
    }
    FIELDS(RandomIndex, ActionTask, actionChance, actionIndex)

private:
    // Stores the index before ending the action, so that the result is in place when the action
    // reports success.
    void Choose(int index) {
        actionIndex = index;
        EndAction(true);
    }
};

/// Percent.
struct RandomChance : ConditionTask {
    Param<float> chance;

    // The comparison includes equality, so a chance of 0 is ruled out first: a draw of exactly 0
    // would pass it. A chance of 100 passes on every draw in the range.
    bool OnCheck() override { return chance.Get() != 0 && Random::Range(0.f, 100.f) <= chance.Get(); }

    std::string Label() const override { return Labels::Text(chance) + "% chance"; }
    FIELDS(RandomChance, ConditionTask, chance)
};

/// Close to the target with a wall close behind.
struct CheckCornered : ConditionOn<Transform> {
    Param<Vector3> target, leftLimit, rightLimit;
    Param<float> minimumDistance;

    bool OnCheck() override {
        const float x = agent->Position().x, targetX = target.Get().x;
        // With a minimumDistance of 3, an agent at 2, a target at 4 and the left limit at 0, both
        // distances are 2 and the agent is cornered. At exactly 3 from either it is not.
        if (std::abs(x - targetX) >= minimumDistance) return false;
        // The wall behind is the one on the agent's side of the target, whichever way the agent
        // faces. When both share the same x, the right one is taken.
        const float wall = x < targetX ? leftLimit.Get().x : rightLimit.Get().x;
        return std::abs(x - wall) < minimumDistance;
    }

    FIELDS(CheckCornered, ConditionOn<Transform>, target, leftLimit, rightLimit, minimumDistance)
};

/// Which way the agent faces.
struct CheckDirection : ConditionOn<Transform> {
    // The least share of the right vector along an axis, reached within 60 degrees of it.
    // Directions therefore overlap: turned by 45 degrees, both shares are about 0.71, and Up and
    // Right both hold.
    static constexpr float Min = 0.5f;
    Morvaine::Direction direction = Morvaine::Direction::Right;

    bool OnCheck() override {
        const Vector3 right = agent->Right();
        switch (direction) {
            case Morvaine::Direction::Up: return right.y >= Min;
            case Morvaine::Direction::Down: return right.y <= -Min;
            case Morvaine::Direction::Left: return right.x <= -Min;
            case Morvaine::Direction::Right: return right.x >= Min;
        }
        ThrowUnhandled(direction);
    }

    std::string Label() const override { return "Direction == " + std::string(EnumName(direction)); }
    FIELDS(CheckDirection, ConditionOn<Transform>, direction)
};

// True when all three angles are within the threshold of the wanted ones. They are compared as
// plain numbers, so `rotation` must be written in the range that EulerAngles reports.
struct CheckRotation : ConditionOn<Transform> {
    static constexpr float checkThreshold = 0.02f;
    /// Euler angles in degrees.
    Param<Vector3> rotation;

    bool OnCheck() override {
        const Vector3 now = agent->EulerAngles(), wanted = rotation;
        return std::abs(now.x - wanted.x) < checkThreshold && std::abs(now.y - wanted.y) < checkThreshold &&
               std::abs(now.z - wanted.z) < checkThreshold;
    }

    std::string Label() const override { return "Rotation == " + Labels::Text(rotation); }
    FIELDS(CheckRotation, ConditionOn<Transform>, rotation)
};

/// On which side of the agent the target is.
struct CheckTargetDirection : ConditionOn<Transform> {
    Param<Vector3> target;
    Morvaine::Direction direction = Morvaine::Direction::Right;

    bool OnCheck() override {
        const Vector3 here = agent->Position(), there = target;
        // The comparisons are strict: a target level with the agent on an axis is on neither side
        // of it. The agent's own facing is not considered.
        switch (direction) {
            case Morvaine::Direction::Up: return there.y > here.y;
            case Morvaine::Direction::Down: return there.y < here.y;
            case Morvaine::Direction::Left: return there.x < here.x;
            case Morvaine::Direction::Right: return there.x > here.x;
        }
        ThrowUnhandled(direction);
    }

    std::string Label() const override { return "Targer Direction == " + std::string(EnumName(direction)); }
    FIELDS(CheckTargetDirection, ConditionOn<Transform>, target, direction)
};

/// Inclusive, with the limits in either order.
struct IsInside : ConditionOn<Transform> {
    Param<Vector3> leftUpLimit, rightDownLimit;
    Param<Axis> axis = Axis::X;

    static bool IsInsideRange(float limitA, float limitB, float position) {
        // Turns the position into its share of the way from one limit to the other, which is why
        // their order does not matter. Between 10 and 4, position 7 gives 0.5 and is inside, while
        // 12 gives about -0.33 and is outside; either limit itself gives 0 or 1 and is inside.
        const float t = MathUtils::InverseLerpUnclamped(limitA, limitB, position);
        return t >= 0 && t <= 1;
    }

    bool OnCheck() override {
        const Vector3 at = agent->Position(), a = leftUpLimit, b = rightDownLimit;
        const bool x = IsInsideRange(a.x, b.x, at.x), y = IsInsideRange(a.y, b.y, at.y);
        switch (axis.Get()) {
            case Axis::X: return x;
            case Axis::Y: return y;
            case Axis::Both: return x && y;
        }
        ThrowUnhandled(axis.Get());
    }

    FIELDS(IsInside, ConditionOn<Transform>, leftUpLimit, rightDownLimit, axis)
};

}  // namespace Morvaine::Graphs::Analyzers

namespace Morvaine {

using namespace Graphs::Analyzers;
REGISTER_AS("Morvaine.Graphs.Analyzers.AverageDistance", AverageDistance);
REGISTER_AS("Morvaine.Graphs.Analyzers.DisplacementAnalyzer", DisplacementAnalyzer);
REGISTER_AS("Morvaine.Graphs.Analyzers.WithinAnalizer", WithinAnalizer);
REGISTER_AS("Morvaine.Graphs.Analyzers.SequenceAnalyzer", SequenceAnalyzer);
REGISTER_AS("Morvaine.Graphs.Analyzers.RandomIndex", RandomIndex);
REGISTER_AS("Morvaine.Graphs.Analyzers.RandomChance", RandomChance);
REGISTER_AS("Morvaine.Graphs.Analyzers.CheckCornered", CheckCornered);
REGISTER_AS("Morvaine.Graphs.Analyzers.CheckDirection", CheckDirection);
REGISTER_AS("Morvaine.Graphs.Analyzers.CheckRotation", CheckRotation);
REGISTER_AS("Morvaine.Graphs.Analyzers.CheckTargetDirection", CheckTargetDirection);
REGISTER_AS("Morvaine.Graphs.Analyzers.IsInside", IsInside);

}  // namespace Morvaine
