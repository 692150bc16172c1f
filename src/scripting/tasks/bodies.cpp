// Rigid bodies and transforms: velocities, launches, facing, turning and the tree.

#include <cmath>

#include "core/utils/math_utils.hpp"
#include "engine/base/time.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/operations.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Engine {

using Morvaine::Engine::Transform;

namespace {

/// Turned half about its vertical axis, as a character facing left is.
bool FacesLeft(const Transform& transform) { return transform.Right().x <= 0; }

float Round(float value) { return std::nearbyint(value); }  // halves to the even one, in the default rounding mode

}  // namespace

// Rigid bodies --------------------------------------------------------------------------------------------------------

/// Walks along x until the distance to the target lies in the band; the vertical velocity is held at 0 meanwhile.
struct MoveToTargetRangeX : ActionOn<Rigidbody> {
    // Must be set before the task starts: every method below follows this reference without
    // testing it.
    Param<Ref<Transform>> target;
    // x is the near limit and y the far one, both counted as inside. If x is greater than y, no
    // distance fits and the walk never ends.
    Param<Vector2> range;
    Param<float> velocity;
    Param<bool> flipX;
    // OnExecute sets it once per run, and OnUpdate multiplies it by a speed that already points at
    // the target.
    float direction = 0;  // 1 approaches, -1 retreats

    // The speed with the sign that leads toward the target. For an agent at x 10, a target at x 4
    // and a velocity of 3 it gives -3. A target at the agent's own x counts as on the right.
    float SignedSpeed() const {
        return target.Get()->Position().x - agent->Position().x >= 0 ? velocity.Get() : -velocity.Get();
    }
    // Only the horizontal gap counts, so a target far above or below can still be in range.
    bool InRange() const {
        const float distance = std::abs(target.Get()->Position().x - agent->Position().x);
        return range.Get().x <= distance && distance <= range.Get().y;
    }
    // Looks toward the target, not along the walk, so a retreating agent backs away while facing
    // it. The rotation is replaced rather than added to, which drops any tilt the agent had.
    void Face() {
        if (!flipX) return;
        agent->transform->SetRotation(SignedSpeed() < 0 ? Quaternion::AngleAxis(180, agent->transform->Up())
                                                        : Quaternion());
    }
    // An agent already inside the band ends here with its velocity untouched.
    void OnExecute() override {
        Face();
        if (InRange()) return EndAction(true);
        const float distance = std::abs(target.Get()->Position().x - agent->Position().x);
        // Out of the band leaves two cases. With a range of (2, 5), a distance of 8 gives 1 and a
        // distance of 1 gives -1.
        direction = distance > range.Get().y ? 1.0f : -1.0f;
    }
    void OnUpdate() override {
        // The side of the target is read again each update while direction stays fixed. With
        // direction -1, velocity 3 and the target on the right this gives -3, a walk away from it;
        // if the target crosses to the other side, the walk turns round.
        agent->velocity = {direction * SignedSpeed(), 0};
        if (InRange()) {
            // Stops the body on arrival; without this it would leave the task still carrying the
            // velocity written just above.
            agent->velocity = {0, 0};
            return EndAction(true);
        }
        Face();
    }
    // direction is left out of the list because it is working state that OnExecute sets, not a
    // setting.
    FIELDS(MoveToTargetRangeX, ActionOn<Rigidbody>, target, range, velocity, flipX)
};

struct AddTorque : ActionOn<Rigidbody> {
    Param<float> torque;
    Param<ForceMode> forceMode2D;
    void OnExecute() override {
        agent->AddTorque(torque, forceMode2D);
        EndAction(true);
    }
    std::string Label() const override { return "Add Torque = " + Labels::Text(torque); }
    FIELDS(AddTorque, ActionOn<Rigidbody>, torque, forceMode2D)
};

// Works out a launch velocity and hands it back without applying it; the body lends only its
// gravity scale. ObliqueThrowXSpeed makes a similar call, without the vertical limits, and writes
// the result straight to the body.
struct GetObliqueThrowVelocity : ActionOn<Rigidbody> {
    Param<Vector2> targetDistance;
    Param<float> speedX;
    Param<Vector2> speedYLimits, returnedVelocity;
    void OnExecute() override {
        returnedVelocity = MathUtils::ObliqueThrowX(targetDistance, agent->gravityScale, speedX, speedYLimits);
        EndAction(true);
    }
    FIELDS(GetObliqueThrowVelocity, ActionOn<Rigidbody>, targetDistance, speedX, speedYLimits, returnedVelocity)
};

struct ObliqueThrowTime : ActionOn<Rigidbody> {
    // Affects only when the task ends. The launch itself is the same either way.
    bool waitFinish = false;
    Param<Vector3> distance;
    Param<float> time;
    void OnExecute() override {
        const Vector3 offset = distance;
        // The velocity is set this once and later updates leave it alone, so gravity and
        // collisions shape the flight from here. The z of the distance is ignored.
        agent->velocity = MathUtils::ObliqueThrowTime({offset.x, offset.y}, agent->gravityScale, time);
        if (!waitFinish) EndAction(true);
    }
    void OnUpdate() override {
        // The small margin keeps a rounding error in the elapsed time from costing an extra
        // update: with a time of 0.5, an elapsed 0.49995 already ends the task.
        if (ElapsedTime() >= time - 1e-4f) EndAction(true);
    }
    FIELDS(ObliqueThrowTime, ActionOn<Rigidbody>, waitFinish, distance, time)
};

struct ObliqueThrowXSpeed : ActionOn<Rigidbody> {
    Param<Vector3> distance;
    Param<float> xSpeed;
    void OnExecute() override {
        const Vector3 offset = distance;
        // xSpeed is fixed by the graph and the helper derives the rest of the launch from the
        // offset and the body's gravity scale. The body's previous velocity is discarded.
        agent->velocity = MathUtils::ObliqueThrowX({offset.x, offset.y}, agent->gravityScale, xSpeed);
        EndAction(true);
    }
    FIELDS(ObliqueThrowXSpeed, ActionOn<Rigidbody>, distance, xSpeed)
};

struct GetVelocity : ActionOn<Rigidbody> {
    Param<Vector2> velocity;
    void OnExecute() override {
        velocity = agent->velocity;
        EndAction(true);
    }
    std::string Label() const override { return "Get " + AgentText() + " Velocity"; }
    FIELDS(GetVelocity, ActionOn<Rigidbody>, velocity)
};

struct GetVelocityXY : ActionOn<Rigidbody> {
    Param<float> xVelocity, yVelocity;
    void OnExecute() override {
        xVelocity = agent->velocity.x;
        yVelocity = agent->velocity.y;
        EndAction(true);
    }
    std::string Label() const override { return "Get " + AgentText() + " XY Velocity"; }
    FIELDS(GetVelocityXY, ActionOn<Rigidbody>, xVelocity, yVelocity)
};

struct SetGravity : ActionOn<Rigidbody> {
    Param<float> gravity;
    void OnExecute() override {
        // Sets the body's own gravity scale, which the throw tasks above read when they compute a
        // launch, so a change here must come before them to count.
        agent->gravityScale = gravity;
        EndAction(true);
    }
    std::string Label() const override { return "Gravity = " + Labels::Text(gravity); }
    FIELDS(SetGravity, ActionOn<Rigidbody>, gravity)
};

struct SetPhysicsMaterial2D : ActionOn<Rigidbody> {
    Param<Ref<PhysicsMaterial>> physicsMaterial2D;
    void OnExecute() override {
        agent->sharedMaterial = physicsMaterial2D.Get();
        // The material is assigned straight to the field, so the body has to be told which member
        // changed. The call follows the assignment so that the body finds the new material in
        // place.
        agent->OnFieldWritten(&agent->sharedMaterial);
        EndAction(true);
    }
    std::string Label() const override { return "Set PhysicsMaterial2D to " + Labels::Text(physicsMaterial2D); }
    FIELDS(SetPhysicsMaterial2D, ActionOn<Rigidbody>, physicsMaterial2D)
};

/// x follows the facing.
struct SetReferencedVelocity : ActionOn<Rigidbody> {
    // Given in terms of the facing: a positive x means forward, whichever way the agent looks.
    Param<Vector2> velocity;
    void OnExecute() override {
        const Vector2 v = velocity;
        // Each component is scaled by one axis reading; the vector itself is not rotated. Facing
        // left, Right().x is -1, so (3, 2) becomes (-3, 2). An agent rolled by 60 degrees has 0.5
        // for both readings, and the same input shrinks to (1.5, 1).
        agent->velocity = {agent->transform->Right().x * v.x, agent->transform->Up().y * v.y};
        EndAction(true);
    }
    std::string Label() const override { return "Referenced velocity = " + Labels::Text(velocity); }
    FIELDS(SetReferencedVelocity, ActionOn<Rigidbody>, velocity)
};

struct SetVelocity : ActionOn<Rigidbody> {
    Param<Vector2> velocity;
    void OnExecute() override {
        agent->velocity = velocity;
        EndAction(true);
    }
    std::string Label() const override { return "Velocity = " + Labels::Text(velocity); }
    FIELDS(SetVelocity, ActionOn<Rigidbody>, velocity)
};

struct SetVelocityAngle : ActionOn<Rigidbody> {
    // velocity is the length of the resulting vector. The angle ignores the agent's facing, unlike
    // in SetVelocityAngleReferenced.
    Param<float> velocity, angle;
    void OnExecute() override {
        agent->velocity = MathUtils::AngleToDirection(angle, velocity);
        EndAction(true);
    }
    std::string Label() const override { return "Velocity Angle = " + Labels::Text(velocity); }
    FIELDS(SetVelocityAngle, ActionOn<Rigidbody>, velocity, angle)
};

/// The angle is taken from the facing; beyond ±90 degrees it folds back toward the facing side.
struct SetVelocityAngleReferenced : ActionOn<Rigidbody> {
    Param<float> velocity, angle;
    void OnExecute() override {
        // Turning about the agent's own right axis makes the sign of the pitch depend on the
        // facing. Facing left with yaw 180, an angle of 30 reads as -30 (or 330, the same turn);
        // adding the yaw gives 150, the mirror image of 30. Facing right, the yaw is 0 and the sum
        // stays 30.
        const float pitch = Quaternion::AngleAxis(angle, agent->transform->Right()).EulerAngles().x;
        const float yaw = agent->transform->EulerAngles().y;
        agent->velocity = MathUtils::AngleToDirection(pitch + yaw, velocity);
        EndAction(true);
    }
    std::string Label() const override { return "Velocity Angle Ref = " + Labels::Text(velocity); }
    FIELDS(SetVelocityAngleReferenced, ActionOn<Rigidbody>, velocity, angle)
};

struct SetVelocityXY : ActionOn<Rigidbody> {
    Param<float> speedX, speedY;
    void OnExecute() override {
        agent->velocity = {speedX, speedY};
        EndAction(true);
    }
    std::string Label() const override {
        return "Velocity = (" + Labels::Text(speedX) + ", " + Labels::Text(speedY) + ")";
    }
    FIELDS(SetVelocityXY, ActionOn<Rigidbody>, speedX, speedY)
};

struct CheckXVelocity : ConditionOn<Rigidbody> {
    Param<float> speed;
    CompareMethod checkType = CompareMethod::EqualTo;
    // The velocity keeps its sign, so a body moving left at 3 compares as -3, which is less than a
    // speed of 1.
    bool OnCheck() override { return Compare(agent->velocity.x, checkType, speed.Get(), 0.0f); }
    std::string Label() const override { return "Velocity" + Labels::Sign(checkType) + Labels::Text(speed); }
    FIELDS(CheckXVelocity, ConditionOn<Rigidbody>, speed, checkType)
};

struct CheckYVelocity : ConditionOn<Rigidbody> {
    Param<float> speed;
    CompareMethod checkType = CompareMethod::EqualTo;
    // Signed as well: a falling body has a negative y velocity, so a check for falling compares as
    // less than 0.
    bool OnCheck() override { return Compare(agent->velocity.y, checkType, speed.Get(), 0.0f); }
    std::string Label() const override { return "Velocity" + Labels::Sign(checkType) + Labels::Text(speed); }
    FIELDS(CheckYVelocity, ConditionOn<Rigidbody>, speed, checkType)
};

// Transforms ----------------------------------------------------------------------------------------------------------

/// Turns about its own up axis when it faces away from the target; a target at its own x counts as on its left.
struct FlipToTarget : ActionOn<Transform> {
    Param<Vector3> target;
    void OnExecute() override {
        const bool targetNotRight = agent->Position().x >= target.Get().x;
        // Turns only when the facing and the side disagree, so running it again with nothing moved
        // changes nothing. The half turn is multiplied onto the present rotation, which keeps a
        // tilt that MoveToTargetRangeX::Face would drop.
        if (FacesLeft(*agent) != targetNotRight)
            agent->SetRotation(Quaternion::AngleAxis(180, agent->Up()) * agent->Rotation());
        EndAction(true);
    }
    std::string Label() const override { return "Flip To " + Labels::Text(target); }
    FIELDS(FlipToTarget, ActionOn<Transform>, target)
};

struct GetChildCount : ActionTask {
    Param<Ref<Transform>> transform;
    Param<int> childCount;
    void OnExecute() override {
        // The transform comes from a parameter instead of the agent, and it is followed without a
        // test, so it must be set.
        childCount = transform.Get()->ChildCount();
        EndAction(true);
    }
    std::string Label() const override { return "Get " + Labels::Text(transform) + " Child Count"; }
    FIELDS(GetChildCount, ActionTask, transform, childCount)
};

struct GetParent : ActionOn<Transform> {
    Param<Ref<Transform>> returnParent;
    void OnExecute() override {
        returnParent = agent->Parent();
        EndAction(true);
    }
    FIELDS(GetParent, ActionOn<Transform>, returnParent)
};

struct GetPosition : ActionOn<Transform> {
    Param<Vector2> position;
    void OnExecute() override {
        const Vector3 at = agent->Position();
        // The world position without its z. Feeding the result to SetPosition therefore does not
        // carry the original depth along.
        position = Vector2(at.x, at.y);
        EndAction(true);
    }
    std::string Label() const override { return "Get " + AgentText() + " Position"; }
    FIELDS(GetPosition, ActionOn<Transform>, position)
};

struct GetRotation : ActionOn<Transform> {
    Param<Quaternion> rotation;
    void OnExecute() override {
        rotation = agent->Rotation();
        EndAction(true);
    }
    std::string Label() const override { return "Get " + AgentText() + " Rotation"; }
    FIELDS(GetRotation, ActionOn<Transform>, rotation)
};

struct Rotate : ActionOn<Transform> {
    Param<Vector3> angle;
    void OnExecute() override {
        const Vector3 by = angle;
        // Adds to the present rotation, so each run turns the agent further; SetEulerRotation
        // replaces the rotation instead.
        agent->Rotate(by.x, by.y, by.z);
        EndAction(true);
    }
    std::string Label() const override { return "Rotate " + Labels::Text(angle); }
    FIELDS(Rotate, ActionOn<Transform>, angle)
};

/// Turns the z angle by `degrees` from where it started, at `speed` degrees a second.
struct RotateTowardAxis : ActionOn<Transform> {
    // degrees is relative to the starting angle, and its sign picks the way to turn. With a speed
    // of 0 and a nonzero goal the task never ends.
    Param<float> degrees, speed;
    // The signed turn made so far and the z angle it is counted from.
    float currentDegrees = 0, initialAngle = 0;
    void OnExecute() override {
        // Both fields are set anew so that a second run of the same task measures from the agent's
        // present angle.
        currentDegrees = 0;
        initialAngle = agent->EulerAngles().z;
    }
    void OnUpdate() override {
        const float maxStep = speed * Time::FixedDelta, goal = degrees;
        // The last, shorter step lands exactly on the goal, which the equality test below relies
        // on. With a speed of 90 and a fixed step of 0.02 seconds, maxStep is 1.8, so a goal of 5
        // passes through 1.8 and 3.6 and then snaps to 5.
        if (std::abs(goal - currentDegrees) <= maxStep) {
            currentDegrees = goal;
        } else {
            currentDegrees += goal - currentDegrees >= 0 ? maxStep : -maxStep;
        }
        // x and y are read afresh, so turns made by others on those axes survive. z is rebuilt
        // from the starting angle, so an outside change to it is overwritten.
        const Vector3 euler = agent->EulerAngles();
        agent->SetEulerAngles({euler.x, euler.y, initialAngle + currentDegrees});
        if (currentDegrees == goal) EndAction(true);
    }
    std::string Label() const override { return "Rotate " + AgentText() + " " + Labels::Text(degrees) + " degrees"; }
    FIELDS(RotateTowardAxis, ActionOn<Transform>, degrees, speed)
};

struct SetActiveGameObject : ActionOn<Transform> {
    Param<bool> active;
    void OnExecute() override {
        // The object is fetched first and the action ended before the switch, because the object
        // being disabled may be the one this graph runs on. After EndAction the agent is no longer
        // needed.
        SceneObject* object = agent->sceneObject;
        EndAction(true);
        object->SetActive(active);
    }
    std::string Label() const override { return (active ? "Enable " : "Disable ") + AgentText(); }
    FIELDS(SetActiveGameObject, ActionOn<Transform>, active)
};

struct SetEulerRotation : ActionOn<Transform> {
    Param<Vector3> rotation;
    void OnExecute() override {
        // World angles; SetLocalEulerRotation sets them relative to the parent.
        agent->SetEulerAngles(rotation);
        EndAction(true);
    }
    std::string Label() const override { return "Euler Rotation = " + Labels::Text(rotation); }
    FIELDS(SetEulerRotation, ActionOn<Transform>, rotation)
};

/// Steps the z angle toward `rotationZ` (mirrored when facing left) by `step` degrees an update; ends on arrival.
struct SetEulerZRotationStep : ActionOn<Transform> {
    Param<float> rotationZ, step;
    // The rounded yaw seen at the last update. It starts at 0 and this struct does not reset it
    // between runs.
    float previousYRotation = 0;
    void OnUpdate() override {
        const Vector3 euler = agent->EulerAngles();
        // Rounding keeps tiny errors in the yaw from looking like a change of facing. The exchange
        // stores the new yaw and returns the old one for the comparison below.
        const float yaw = Round(euler.y), previous = std::exchange(previousYRotation, yaw);
        // At yaw 180 a rotationZ of 30 becomes a target of -30; at yaw 0 it stays 30.
        const float targetZ = yaw > 0 ? -rotationZ : rotationZ.Get();
        const Quaternion targetRotation = Quaternion::Euler(euler.x, euler.y, targetZ);
        Quaternion result = targetRotation;
        // The gradual step is taken only while the yaw holds still. After a change of yaw the
        // target rotation is applied whole, which also ends the task in that update.
        if (yaw == previous) {
            const Quaternion now = agent->Rotation();
            // The absolute value is taken because a quaternion and its negative are the same
            // rotation. The cap at 1 keeps a rounding excess from making acos return NaN.
            const float dot = std::min(std::abs(now.x * targetRotation.x + now.y * targetRotation.y +
                                                now.z * targetRotation.z + now.w * targetRotation.w),
                                       1.0f);
            // The angle between the two rotations in degrees: a dot of about 0.966 gives 30.
            // Rotations this close count as equal, which leaves result at the target.
            const float angle = dot > 1 - 1e-6f ? 0 : 2 * std::acos(dot) * 57.29578f;
            // Slerp takes a fraction, so the step is divided by the angle left. With step 10 and
            // 30 degrees to go the fractions are 1/3, 1/2 and 1; the cap prevents overshooting,
            // and the test for 0 prevents a division by zero.
            if (angle != 0) result = Quaternion::Slerp(now, targetRotation, std::min(1.0f, step / angle));
        }
        agent->SetRotation(result);
        if (result == targetRotation) EndAction(true);
    }
    std::string Label() const override {
        return "Euler Z Rotation = " + Labels::Text(rotationZ) + ", Step = " + Labels::Text(step);
    }
    FIELDS(SetEulerZRotationStep, ActionOn<Transform>, rotationZ, step)
};

struct SetLocalEulerRotation : ActionOn<Transform> {
    Param<Vector3> rotation;
    void OnExecute() override {
        agent->SetLocalEulerAngles(rotation);
        EndAction(true);
    }
    std::string Label() const override { return "Euler Local Rotation = " + Labels::Text(rotation); }
    FIELDS(SetLocalEulerRotation, ActionOn<Transform>, rotation)
};

struct SetParent : ActionOn<Component> {
    Param<Ref<Transform>> parent;
    void OnExecute() override {
        // Keeping the world pose means the object does not visibly move; its local position and
        // rotation are what change. The agent may be any component, since its transform is used.
        agent->transform->SetParent(parent.Get(), Keep::WorldPose);
        EndAction(true);
    }
    std::string Label() const override { return "Parent = " + Labels::Text(parent); }
    FIELDS(SetParent, ActionOn<Component>, parent)
};

struct SetPosition : ActionOn<Transform> {
    Param<Vector3> position;
    void OnExecute() override {
        agent->SetPosition(position);
        EndAction(true);
    }
    std::string Label() const override { return "Position = " + Labels::Text(position); }
    FIELDS(SetPosition, ActionOn<Transform>, position)
};

struct SetRotation : ActionOn<Transform> {
    // Left unset, this is the identity, so the task turns the agent back to no rotation.
    Param<Quaternion> rotation = Quaternion();
    void OnExecute() override {
        agent->SetRotation(rotation);
        EndAction(true);
    }
    std::string Label() const override { return "Rotation = " + Labels::Text(rotation); }
    FIELDS(SetRotation, ActionOn<Transform>, rotation)
};

struct SetScale : ActionOn<Transform> {
    Param<Vector3> scale;
    void OnExecute() override {
        // Relative to the parent, so a scaled parent still multiplies the size seen in the world.
        agent->SetLocalScale(scale);
        EndAction(true);
    }
    FIELDS(SetScale, ActionOn<Transform>, scale)
};

// Each task struct above has its line here; add one along with any new task.
REGISTER_TASK(MoveToTargetRangeX);
REGISTER_TASK(AddTorque);
REGISTER_TASK(GetObliqueThrowVelocity);
REGISTER_TASK(ObliqueThrowTime);
REGISTER_TASK(ObliqueThrowXSpeed);
REGISTER_TASK(GetVelocity);
REGISTER_TASK(GetVelocityXY);
REGISTER_TASK(SetGravity);
REGISTER_TASK(SetPhysicsMaterial2D);
REGISTER_TASK(SetReferencedVelocity);
REGISTER_TASK(SetVelocity);
REGISTER_TASK(SetVelocityAngle);
REGISTER_TASK(SetVelocityAngleReferenced);
REGISTER_TASK(SetVelocityXY);
REGISTER_TASK(CheckXVelocity);
REGISTER_TASK(CheckYVelocity);
REGISTER_TASK(FlipToTarget);
REGISTER_TASK(GetChildCount);
REGISTER_TASK(GetParent);
REGISTER_TASK(GetPosition);
REGISTER_TASK(GetRotation);
REGISTER_TASK(Rotate);
REGISTER_TASK(RotateTowardAxis);
REGISTER_TASK(SetActiveGameObject);
REGISTER_TASK(SetEulerRotation);
REGISTER_TASK(SetEulerZRotationStep);
REGISTER_TASK(SetLocalEulerRotation);
REGISTER_TASK(SetParent);
REGISTER_TASK(SetPosition);
REGISTER_TASK(SetRotation);
REGISTER_TASK(SetScale);

}  // namespace Morvaine::Graphs::Engine
