// Distances, glides, pushes along the facing and teleports.

#include "core/shared/enums.hpp"
#include "core/utils/math_utils.hpp"
#include "core/utils/vector_utils.hpp"
#include "engine/base/random.hpp"
#include "engine/base/time.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/operations.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Engine {

using Morvaine::Engine::Transform;

namespace {

// Measures distances between points and moves agents in the x-y plane. The gliding tasks fix their
// destination when they start, and each update then takes one step through the shared Glide until
// it reports arrival. The rigidbody tasks set a velocity once and end in the same call. The
// teleporting task repeats a random draw until a place qualifies. The conditions change nothing:
// they compare a measured distance, a local position or a child count with a given value.
constexpr float ThresholdDistance = 0.02f;

// Drops z, so that lengths and directions are taken in the plane.
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

/// One step of a glide toward the destination, which leaves the agent at z = 0; true on arrival.
bool Glide(Transform& agent, Vector2 destination, float speed) {
    const Vector2 at = Flat(agent.Position()), offset = destination - at;
    // A step covers speed times the fixed time step, whatever time has really passed since the
    // last call.
    const float step = speed * Time::FixedDelta, length = offset.Length();
    Vector2 next = destination;
    // Going straight to the destination when it is within one step prevents overshooting. The
    // equality test comes first because a zero length must not reach the division, even with a
    // negative step. From (0, 0) to (3, 4) with step 1 the length is 5, and the next point is
    // (0.6, 0.8).
    if (!(at == destination || (step >= 0 && length <= step))) next = at + offset / length * step;
    agent.SetPosition({next.x, next.y, 0});
    // Tested on the new position, so the update that gets there also reports it. A stop just short
    // of the destination counts too.
    return (destination - next).Length() < ThresholdDistance;
}

}  // namespace

// Compares the gap between two points along one axis or in the plane. Points (0, 0) and (3, 4) are
// 3 apart on X, 4 on Y and 5 on Both; z plays no part.
struct CheckAxisDistance : ConditionTask {
    Param<Vector3> reference, target;
    Param<float> distance;
    Param<Axis> axis;
    CompareMethod checkType = CompareMethod::LessOrEqualTo;
    bool OnCheck() override {
        const Vector3 a = reference, b = target;
        float d = 0;
        switch (axis.Get()) {
            case Axis::X: d = std::abs(a.x - b.x); break;
            case Axis::Y: d = std::abs(a.y - b.y); break;
            case Axis::Both: d = (Flat(a) - Flat(b)).Length(); break;
            // A value outside the three cases stops with an error instead of comparing a distance
            // of 0.
            default: throw NotImplementedError("CheckAxisDistance has no such axis");
        }
        return Compare(d, checkType, distance.Get(), 0.0f);
    }
    std::string Label() const override {
        const std::string measure = axis.Get() == Axis::Both ? "Distance" : Labels::Text(axis) + " Distance";
        return measure + " " + Labels::Text(reference) + " to " + Labels::Text(target) + Labels::Sign(checkType) +
               Labels::Text(distance);
    }
    FIELDS(CheckAxisDistance, ConditionTask, reference, target, distance, axis, checkType)
};

struct CheckChildCount : ConditionOn<Transform> {
    CompareMethod checkType = CompareMethod::EqualTo;
    Param<int> value;
    bool OnCheck() override { return Compare(agent->ChildCount(), checkType, value.Get()); }
    std::string Label() const override { return "Child Count" + Labels::Sign(checkType) + Labels::Text(value); }
    FIELDS(CheckChildCount, ConditionOn<Transform>, checkType, value)
};

/// The target lies at most `offset` ahead of the agent in its facing, or behind it.
struct CheckExceededX : ConditionOn<Transform> {
    Param<Vector3> target;
    Param<float> offset;
    // The target is taken into the agent's own space, so turning round flips the sign. For an
    // unscaled agent at x 2 and a target at x 5, facing right gives 3, which fails with offset 0;
    // facing left gives -3, which passes.
    bool OnCheck() override { return agent->InverseTransformPoint(target).x <= offset; }
    std::string Label() const override {
        // The offset is left out only when it is a fixed 0; a variable is named even while it
        // holds 0.
        if (!offset.IsDefined() && offset.Get() == 0) return "Exceeded X " + Labels::Text(target);
        // A negative number brings its own minus sign, so only the others get a plus.
        return "Exceeded X " + Labels::Text(target) + (offset.Get() < 0 ? " " : " +") + Labels::Text(offset);
    }
    FIELDS(CheckExceededX, ConditionOn<Transform>, target, offset)
};

// The same test along the agent's local up axis: it holds for a target at most `offset` above it,
// or below it.
struct CheckExceededY : ConditionOn<Transform> {
    Param<Vector3> target;
    Param<float> offset;
    bool OnCheck() override { return agent->InverseTransformPoint(target).y <= offset; }
    std::string Label() const override {
        if (!offset.IsDefined() && offset.Get() == 0) return "Exceeded Y " + Labels::Text(target);
        return "Exceeded Y " + Labels::Text(target) + " + " + Labels::Text(offset);
    }
    FIELDS(CheckExceededY, ConditionOn<Transform>, target, offset)
};

struct CheckXDistance : ConditionOn<Transform> {
    Param<Vector3> target;
    Param<float> distance;
    CompareMethod checkType = CompareMethod::LessOrEqualTo;
    bool OnCheck() override {
        // The side does not matter: an agent at x 3 is 2 away from targets at both 1 and 5. Height
        // is ignored.
        return Compare(std::abs(agent->Position().x - target.Get().x), checkType, distance.Get(), 0.0f);
    }
    std::string Label() const override {
        return AgentText() + ".X - " + Labels::Text(target) + ".X" + Labels::Sign(checkType) + Labels::Text(distance);
    }
    FIELDS(CheckXDistance, ConditionOn<Transform>, target, distance, checkType)
};

struct MoveToward : ActionOn<Transform> {
    Param<Vector3> targetPosition;
    Param<float> speed;
    // Taken once at the start and not listed in FIELDS: if the variable behind targetPosition
    // changes later, the glide keeps its first destination. The speed, by contrast, is read at
    // every update.
    Vector2 target;
    void OnExecute() override { target = Flat(targetPosition); }
    void OnUpdate() override {
        if (Glide(*agent, target, speed)) EndAction(true);
    }
    std::string Label() const override { return "Move To " + Labels::Text(targetPosition); }
    FIELDS(MoveToward, ActionOn<Transform>, targetPosition, speed)
};

struct MoveTowardAngle : ActionOn<Transform> {
    Param<float> speed, angle, distance;
    Vector2 target;
    // The destination depends on where the agent stands at this moment, so it must not be worked
    // out again during the glide, or it would move along with the agent.
    void OnExecute() override { target = Flat(agent->Position()) + MathUtils::AngleToDirection(angle, distance); }
    void OnUpdate() override {
        if (!Glide(*agent, target, speed)) return;
        // Glide also reports arrival a little short of the target; this puts the agent exactly on
        // it.
        agent->SetPosition({target.x, target.y, 0});
        EndAction(true);
    }
    std::string Label() const override { return "Move To " + Labels::Text(angle) + "º"; }
    FIELDS(MoveTowardAngle, ActionOn<Transform>, speed, angle, distance)
};

/// The offset is measured from the facing: x ahead, y up.
struct MoveTowardReferenced : ActionOn<Transform> {
    Param<Vector3> targetPosition;
    Param<float> speed;
    Vector3 target;
    void OnExecute() override {
        const Vector3 at = agent->Position(), offset = targetPosition;
        // The signs of Right and Up turn the offset: with Right().x at -1, an offset of 3 leads 3
        // to the left. Each axis uses one component only, so a tilted agent covers less than the
        // full offset.
        target = {at.x + agent->Right().x * offset.x, at.y + agent->Up().y * offset.y, 0};
    }
    void OnUpdate() override {
        if (Glide(*agent, Flat(target), speed)) EndAction(true);
    }
    std::string Label() const override { return "Move Referenced " + Labels::Text(targetPosition); }
    FIELDS(MoveTowardReferenced, ActionOn<Transform>, targetPosition, speed)
};

struct RightMovement : ActionOn<Rigidbody> {
    Param<float> speed;
    void OnExecute() override {
        // Only the horizontal speed is replaced, and the vertical one is kept so that a fall or
        // jump goes on. With speed 4, Right().x at -1 and a vertical speed of -2, the velocity
        // becomes (-4, -2).
        agent->velocity = {agent->transform->Right().x * speed, agent->velocity.y};
        EndAction(true);
    }
    std::string Label() const override { return "Right Movement = " + Labels::Text(speed); }
    FIELDS(RightMovement, ActionOn<Rigidbody>, speed)
};

// As RightMovement, with the speed drawn once per execution and not again afterwards.
struct RandomRightMovement : ActionOn<Rigidbody> {
    Param<Vector2> speedRange;
    void OnExecute() override {
        agent->velocity = {agent->transform->Right().x * VectorExtensions::RandomRange(speedRange.Get()),
                           agent->velocity.y};
        EndAction(true);
    }
    std::string Label() const override { return "Random Right Movement = " + Labels::Text(speedRange); }
    FIELDS(RandomRightMovement, ActionOn<Rigidbody>, speedRange)
};

/// Tries a random x between the limits at its start and at every update, until one is far enough from the target.
struct TeleportLimit : ActionOn<Transform> {
    Param<Ref<Transform>> target, leftLimit, rightLimit;
    Param<float> minDistance;
    // Holds the x of the left and right limits as they were at the start; moving those objects
    // later does not change the range of this run.
    Vector2 limitX;
    void Try() {
        const float x = Random::Range(limitX.x, limitX.y);
        // The target's position is read afresh at each try, and the distance must be strictly
        // greater. With minDistance 3 and the target at 10, an x of 13 is refused and 14 is taken.
        if (minDistance < std::abs(x - target.Get()->Position().x)) {
            // Keeps the agent's height and sets z to 0, as the glides do.
            agent->SetPosition({x, agent->Position().y, 0});
            EndAction(true);
        }
    }
    void OnExecute() override {
        limitX = {leftLimit.Get()->Position().x, rightLimit.Get()->Position().x};
        Try();
    }
    // One draw per update: while no x qualifies the agent stays where it is and the task goes on
    // running.
    void OnUpdate() override { Try(); }
    FIELDS(TeleportLimit, ActionOn<Transform>, target, leftLimit, rightLimit, minDistance)
};

// Every task and condition declared above has its line here.
REGISTER_TASK(CheckAxisDistance);
REGISTER_TASK(CheckChildCount);
REGISTER_TASK(CheckExceededX);
REGISTER_TASK(CheckExceededY);
REGISTER_TASK(CheckXDistance);
REGISTER_TASK(MoveToward);
REGISTER_TASK(MoveTowardAngle);
REGISTER_TASK(MoveTowardReferenced);
REGISTER_TASK(RightMovement);
REGISTER_TASK(RandomRightMovement);
REGISTER_TASK(TeleportLimit);

}  // namespace Morvaine::Graphs::Engine
