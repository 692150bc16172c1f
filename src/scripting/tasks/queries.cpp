// Rays, overlaps and trigger contacts.

#include <limits>

#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Engine {

using Morvaine::Engine::Transform;

namespace {
// Keeps x and y and drops z, because the physics queries here take 2D points and directions.
// Anything set on z in a graph's origin, direction or offset has no effect on the result.
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
}  // namespace

/// Fails, leaving the output, when nothing is hit.
struct GetRaycastPosition : ActionOn<Transform> {
    Param<Vector2> direction;
    Param<Vector3> returnedPosition;
    Param<float> distance;
    Param<LayerMask> layerMask;
    void OnExecute() override {
        const RaycastHit hit = Physics::Raycast(Flat(agent->Position()), direction, distance, layerMask);
        if (!hit) return EndAction(false);
        // Physics gives a 2D point, so the depth written is 0 and not the agent's own z.
        returnedPosition = Vector3(hit.point.x, hit.point.y, 0);
        EndAction(true);
    }
    FIELDS(GetRaycastPosition, ActionOn<Transform>, direction, returnedPosition, distance, layerMask)
};

/// Writes every output, hit or miss, and ends as its two flags say.
struct PerformRaycast : ActionTask {
    Param<Vector3> origin, direction;
    Param<LayerMask> mask;
    // The default reach is the largest finite float, so a graph that sets no distance gets a
    // practically unlimited ray.
    Param<float> distance = std::numeric_limits<float>::max();
    Param<bool> useHitAsReturn, reverseReturn;
    Param<bool> raycastHit;
    Param<float> hitDistance;
    Param<Vector3> point, normal;
    Param<Ref<Collider>> otherCollider;
    Param<Ref<Transform>> otherTransform;

    void OnExecute() override {
        const RaycastHit hit = Physics::Raycast(Flat(origin), Flat(direction), distance, mask);
        const bool struck = static_cast<bool>(hit);
        raycastHit = struck;
        hitDistance = struck ? hit.distance : 0;
        point = struck ? Vector3(hit.point.x, hit.point.y, 0) : Vector3();
        normal = struck ? Vector3(hit.normal.x, hit.normal.y, 0) : Vector3();
        otherCollider = hit.collider;
        otherTransform = hit.HitTransform();
        // With useHitAsReturn off the ray has no say and reverseReturn alone decides. With it on,
        // the inequality acts as an exclusive or: a miss with reverseReturn set gives false !=
        // true, so the task succeeds, and a hit gives true != true, so it fails.
        EndAction(useHitAsReturn ? struck != reverseReturn.Get() : !reverseReturn);
    }
    std::string Label() const override {
        // Mirrors the four cases of the EndAction call in OnExecute; change the two together or
        // the graph will show the wrong outcome.
        const char* outcome =
            useHitAsReturn ? (reverseReturn ? "!Hit" : "Hit") : (reverseReturn ? "Failure" : "Success");
        return "Raycast " + origin.VariableName() + " -> " + Labels::Raw(direction) + "\n(Returns " + outcome + ")";
    }
    FIELDS(PerformRaycast, ActionTask, origin, direction, mask, distance, useHitAsReturn, reverseReturn, raycastHit,
           hitDistance, point, normal, otherCollider, otherTransform)
};

// The condition form of the raycast: the answer is the return value, and positionHit is rewritten
// at each check.
struct CheckRaycast2D : ConditionTask {
    Param<Vector3> rayOrigin;
    Param<Vector2> direction;
    Param<LayerMask> layerMask;
    Param<float> distance;
    Param<Vector2> positionHit;
    bool OnCheck() override {
        const RaycastHit hit = Physics::Raycast(Flat(rayOrigin), direction, distance, layerMask);
        // A miss writes (0, 0), which is also a possible hit point, so tell the two apart by the
        // condition's result and not by this value.
        positionHit = hit ? hit.point : Vector2(0, 0);
        return static_cast<bool>(hit);
    }
    FIELDS(CheckRaycast2D, ConditionTask, rayOrigin, direction, layerMask, distance, positionHit)
};

// Tests a single point, not the agent's shape. The offset is added along the world axes, so
// turning or scaling the agent does not move the tested point.
struct IsColliding : ConditionOn<Transform> {
    Param<Vector3> offset;
    Param<LayerMask> layerMask;
    bool OnCheck() override {
        return static_cast<bool>(Physics::OverlapPoint(Flat(agent->Position()) + Flat(offset), layerMask));
    }
    FIELDS(IsColliding, ConditionOn<Transform>, offset, layerMask)
};

/// Ends at the first stay report (so a collider already inside ends it at the next step), or exit report.
struct WaitUntilTrigger2D : ActionOn<Collider> {
    Param<bool> triggerExit = false;
    Param<Ref<Transform>> returnedTransform;

    void OnExecute() override {
        EventRouter& router = Router();
        // The flag is read once, when the task starts; changing it during the wait does not switch
        // to the other event.
        auto& reports = triggerExit ? router.onTriggerExit : router.onTriggerStay;
        reports.Subscribe(this, [this](Collider& other) {
            // A report can still arrive when the task is no longer running; it must neither
            // overwrite the output nor end the task again.
            if (!IsRunning()) return;
            Unsubscribe();
            // Written before EndAction, so that whatever runs on the task's end already finds the
            // transform.
            returnedTransform = Ref<Transform>(other.transform);
            EndAction(true);
        });
    }
    void OnStop() override { Unsubscribe(); }
    // Clears both events and not just the chosen one, since triggerExit is a parameter and may
    // have changed since the subscription. It is called from the report and again from OnStop, so
    // it must tolerate having nothing left to remove, an agent that is gone or an object without a
    // router.
    void Unsubscribe() {
        if (SceneObject* object = AgentObject())
            if (EventRouter* router = EventRouter::Find(*object)) {
                router->onTriggerExit.UnsubscribeAll(this);
                router->onTriggerStay.UnsubscribeAll(this);
            }
    }
    std::string Label() const override {
        return "Wait Until Trigger " + std::string(triggerExit ? "Exit" : "Enter") + " " + AgentText();
    }
    FIELDS(WaitUntilTrigger2D, ActionOn<Collider>, triggerExit, returnedTransform)
};

REGISTER_TASK(GetRaycastPosition);
REGISTER_TASK(PerformRaycast);
REGISTER_TASK(CheckRaycast2D);
REGISTER_TASK(IsColliding);
REGISTER_TASK(WaitUntilTrigger2D);

}  // namespace Morvaine::Graphs::Engine
