// Walking Bezier curves and drawn paths.

#include "core/paths/bezier_curve.hpp"
#include "core/paths/path_pack.hpp"
#include "engine/base/time.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Paths {

using Morvaine::Engine::Transform;

namespace {

// A step that covers the remaining distance returns `to` itself, so the result never passes the
// target: from x = 0 to x = 10 a step of 4 gives 4, and a step of 12 gives 10. The test for zero
// length matters when the step is negative, as the division below would otherwise be by 0.
Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const Vector3 offset = to - from;
    const float length = offset.Length();
    if (length <= step || length == 0) return to;
    return from + offset * (step / length);
}

float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

}  // namespace

/// Ends on the update that reaches the curve's end, which may lie a little past it.
struct BezierMovement : ActionOn<Transform> {
    Param<Ref<BezierReference>> bezierReference;
    Param<float> speed;
    BezierCurve bezierCurve{Vector3()};
    Vector2 referencePosition;
    // `transition` is the fraction of the curve already covered, not a distance; `curveLength`
    // turns the speed into such a fraction.
    float transition = 0, curveLength = 0;
    void OnExecute() override {
        const Ref<BezierReference> reference = bezierReference;
        const Vector3 at = reference->transform->Position();
        // The offset is read once here, so moving the reference during the walk does not move the
        // curve under the agent.
        referencePosition = {at.x, at.y};
        bezierCurve = reference->bezierCurve;
        transition = 0;
        curveLength = bezierCurve.CalculateCurveLength(20);
    }
    void OnUpdate() override {
        // On a curve 10 long, a speed of 5 and a fixed step of 0.02 add 0.01 per update, which
        // makes 100 updates. A curve without length adds 1 and ends on its first update instead of
        // dividing by 0.
        transition += curveLength > 0 ? Time::FixedDelta * speed / curveLength : 1;
        const Vector3 p = bezierCurve.GetTransitionPoint(transition);
        // Only the reference's position is added, not its rotation or scale, and z is always set
        // to 0.
        agent->SetPosition({p.x + referencePosition.x, p.y + referencePosition.y, 0});
        if (transition >= 1) EndAction(true);
    }
    std::string Label() const override { return "Follow " + Labels::Text(bezierReference); }
    FIELDS(BezierMovement, ActionOn<Transform>, bezierReference, speed)
};

/// Walks the path's points at a speed. Passing several points in one step costs the distance covered to each, so a
/// long step follows the path instead of leaping along it.
struct FollowPathBySpeed : ActionOn<Transform> {
    Param<Ref<PathReference>> pathReference;
    // Both input and running state: OnExecute reads the starting point from it, and Advance()
    // writes each new index back.
    Param<int> pointsIndex;
    Param<bool> reverse = false, loop = false, startInPath = true;
    Param<float> speed;
    Ref<PathPack> pathPack;
    Ref<Transform> path;
    Vector3 targetPosition;

    int Count() const { return static_cast<int>(pathPack->pathPoints.size()); }
    // Stored points are local to the path's transform and are converted on each call. An index out
    // of range makes `at` throw.
    Vector3 World(int index) const { return path->TransformPoint(pathPack->pathPoints.at(static_cast<size_t>(index))); }
    /// False once a path that does not loop is finished.
    bool Advance() {
        // Moves the index one point on and wraps at the ends: with 4 points, forward goes from 3
        // to 0 and reverse from 0 to 3. Callers must stop when this returns false, because the
        // action has ended by then.
        int index = pointsIndex;
        bool wrapped = false;
        if (reverse) {
            if (--index < 0) index = Count() - 1, wrapped = true;
        } else {
            if (++index > Count() - 1) index = 0, wrapped = true;
        }
        // Stored before the check for the end, so a finished forward walk leaves the index at 0
        // and a reverse one at the last point.
        pointsIndex = index;
        if (wrapped && !loop) {
            // `targetPosition` still holds the last point here, since it is replaced only below;
            // the agent therefore finishes exactly on it.
            agent->SetPosition(targetPosition);
            EndAction(true);
            return false;
        }
        targetPosition = World(index);
        return true;
    }
    void OnExecute() override {
        path = pathReference.Get()->transform;
        pathPack = pathReference.Get()->PathPack();
        // Must come before the clamp, whose upper bound would be -1 for an empty path.
        if (Count() == 0) return EndAction(false);
        pointsIndex = std::clamp(pointsIndex.Get(), 0, Count() - 1);
        targetPosition = World(pointsIndex);
        // With `startInPath` the agent jumps to the starting point and heads for the next; without
        // it, the agent walks to the starting point from where it stands. A single point that does
        // not loop ends the action right here.
        if (startInPath) {
            agent->SetPosition(targetPosition);
            Advance();
        }
    }
    void OnUpdate() override {
        float step = speed * Time::FixedDelta;
        Vector3 position = agent->Position();
        // A lap of points that lie on one another covers nothing: it waits for the next step.
        for (int passed = 0; step > Distance(position, targetPosition) && passed <= Count(); ++passed) {
            // With a step of 5, a target 2 away and the next point 4 further on, 2 is paid for the
            // first point and the remaining 3 are walked towards the second. The distance has to
            // be taken off before `position` is overwritten.
            step -= Distance(position, targetPosition);
            position = targetPosition;
            // Advance() has already put the agent on the final point, so the move below must not
            // run.
            if (!Advance()) return;
        }
        agent->SetPosition(MoveTowards(position, targetPosition, step));
    }
    std::string Label() const override {
        return "Follow " + Labels::Text(pathReference) + " by Speed = " + Labels::Text(speed);
    }
    FIELDS(FollowPathBySpeed, ActionOn<Transform>, pathReference, pointsIndex, reverse, loop, startInPath, speed)
};

struct FollowPathByTime : ActionOn<Transform> {
    Param<Ref<PathReference>> pathReference;
    Param<float> time;
    // Set at the start of each run to the first or last point, so a value given beforehand has no
    // effect.
    Param<int> pathIndex;
    Param<bool> reverse = false, loop = false;
    Ref<PathPack> pathPack;
    Ref<Transform> path;
    Vector3 previousPosition, nextPosition;
    float overShootSpeed = 0, speed = 0;

    int Count() const { return static_cast<int>(pathPack->pathPoints.size()); }
    Vector3 World(int index) const { return path->TransformPoint(pathPack->pathPoints.at(static_cast<size_t>(index))); }
    Vector3 NextPoint() {
        int index = pathIndex + (reverse ? -1 : 1);
        bool wrapped = false;
        if (index > Count() - 1) index = 0, wrapped = true;
        if (index < 0) index = Count() - 1, wrapped = true;
        pathIndex = index;
        // Still returns a valid point after ending the action, which is why the callers in
        // OnUpdate test IsRunning() before going on.
        if (wrapped && !loop) EndAction(true);
        return World(index);
    }
    void OnExecute() override {
        path = pathReference.Get()->transform;
        pathPack = pathReference.Get()->PathPack();
        if (Count() == 0 || time <= 0) return EndAction(false);
        // The speed is constant: a path length of 12 and a time of 3 give 4 units per second. The
        // check above keeps the divisor positive.
        speed = pathPack->pathLength / time;
        pathIndex = reverse ? Count() - 1 : 0;
        agent->SetPosition(World(pathIndex));
        nextPosition = NextPoint();
    }
    void OnUpdate() override {
        previousPosition = agent->Position();
        agent->SetPosition(MoveTowards(previousPosition, nextPosition, speed * Time::FixedDelta));
        overShootSpeed = speed * Time::FixedDelta;
        // MoveTowards never passes the target, so having moved at least the distance to it means
        // that the agent has arrived.
        if (Distance(previousPosition, nextPosition) <= Distance(previousPosition, agent->Position())) {
            nextPosition = NextPoint();
            if (!IsRunning()) return;
        }
        const float spacing = pathPack->spaceBetweenPoints;
        // A spacing of 0 must be kept out: subtracting it would never lower `overShootSpeed`, and
        // on a looping path nothing else ends the loop.
        while (spacing > 0 && overShootSpeed > spacing) {
            previousPosition = agent->Position();
            overShootSpeed -= spacing;
            nextPosition = NextPoint();
            if (!IsRunning()) return;
            agent->SetPosition(MoveTowards(previousPosition, nextPosition, overShootSpeed));
        }
    }
    std::string Label() const override { return "Following path with time " + Labels::Text(time); }
    FIELDS(FollowPathByTime, ActionOn<Transform>, pathReference, time, pathIndex, reverse, loop)
};

/// -1 for an empty path; the first of equally near points wins.
struct GetClosestPathPoint : ActionOn<Transform> {
    Param<Ref<PathReference>> pathReference;
    Param<int> pointIndex;
    void OnExecute() override {
        const Ref<PathReference> reference = pathReference;
        const Ref<PathPack> pack = reference->PathPack();
        int best = -1;
        float bestDistance = INFINITY;
        for (size_t i = 0; i < pack->pathPoints.size(); ++i) {
            // The points are brought into world space first, because the agent's position is in
            // world space too.
            const float distance =
                Distance(agent->Position(), reference->transform->TransformPoint(pack->pathPoints[i]));
            if (distance < bestDistance) best = static_cast<int>(i), bestDistance = distance;
        }
        pointIndex = best;
        // Succeeds for an empty path as well, so a graph has to test `pointIndex` for -1 before
        // using it.
        EndAction(true);
    }
    FIELDS(GetClosestPathPoint, ActionOn<Transform>, pathReference, pointIndex)
};

REGISTER_TASK(BezierMovement);
REGISTER_TASK(FollowPathBySpeed);
REGISTER_TASK(FollowPathByTime);
REGISTER_TASK(GetClosestPathPoint);

}  // namespace Morvaine::Graphs::Paths
