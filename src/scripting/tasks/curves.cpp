// Curve glides, velocity pushes, walking on slopes, axis and rotation readings, and the camera's follow target.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/shared/enums.hpp"
#include "engine/base/curve.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/time.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/graph/graph.hpp"
#include "engine/graph/labels.hpp"
#include "engine/graph/operations.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine::Graphs::Engine {

using Morvaine::Engine::Transform;

namespace {

// Drops z, since the slope and glide code works in the plane.
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

/// What the ground under a point is like.
struct SlopeReading {
    // Stays false when nothing was found. The other fields are then zero and would look like flat
    // ground, so callers test this first.
    bool hit = false;
    Vector2 normal;
    float unsignedAngle = 0;  // between the normal and up
    float signedAngle = 0;    // negative where the normal leans left, on ground rising to the right
};

// Casts straight down from the point and measures the first ground it meets within the distance. A
// normal of (-0.5, 0.866), on ground rising to the right, gives an unsigned angle of 30 and a
// signed one of -30.
SlopeReading ReadSlope(Vector2 checkPoint, float distance, LayerMask ground) {
    const RaycastHit hit = Physics::Raycast(checkPoint, {0, -1}, distance, ground);
    if (!hit) return {};
    SlopeReading reading{.hit = true, .normal = hit.normal};
    const Vector2 up{0, 1};
    const float lengths = hit.normal.Length() * up.Length();
    // A normal without length would divide by zero; the angle then stays 0.
    if (lengths >= 1e-15f) {
        // Rounding can push the cosine slightly past 1, where acos returns NaN, so it is clamped.
        const float cosine = std::clamp(Dot(hit.normal, up) / lengths, -1.0f, 1.0f);
        reading.unsignedAngle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    }
    reading.signedAngle = hit.normal.x >= 0 ? reading.unsignedAngle : -reading.unsignedAngle;
    return reading;
}

/// A glide from where the agent stands to a target, shaped per axis by curves over a time running from 0 past 1.
/// Something else carrying the agent sideways carries the whole glide with it; a vertical shift is undone.
struct CurveGlide {
    // currentPosition is where the last step put the agent. Comparing it with where the agent is
    // now shows whether something else moved it.
    Vector2 initPosition, finalPosition, currentPosition;
    // The share of the glide's time that has passed, not of the distance; it is not clamped at 1.
    float t = 0;

    // Has to run before the first Step of each run, because Step measures outside movement against
    // the position stored here.
    void Begin(const Transform& agent, Vector3 target) {
        initPosition = currentPosition = Flat(agent.Position());
        finalPosition = Flat(target);
        t = 0;
    }
    void Step(Transform& agent, float advance, const Curve& curveX, const Curve& curveY) {
        t += advance;
        // Whatever x differs from the last placed position was not caused by this glide. In a
        // glide from 0 to 10, an agent placed at 4 and found at 4.2 moves the ends to 0.2 and
        // 10.2, so halfway is now 5.2. Without the shift the agent would be pulled back off
        // whatever carries it.
        const float carried = agent.Position().x - currentPosition.x;
        if (carried != 0) {
            initPosition.x += carried;
            finalPosition.x += carried;
        }
        // The curves give the share of the way covered on each axis. Clamping keeps a curve that
        // overshoots from taking the agent past either end.
        const Vector2 b{std::clamp(curveX.Evaluate(t), 0.0f, 1.0f), std::clamp(curveY.Evaluate(t), 0.0f, 1.0f)};
        currentPosition = {initPosition.x + (finalPosition.x - initPosition.x) * b.x,
                           initPosition.y + (finalPosition.y - initPosition.y) * b.y};
        // y is written without looking at where the agent was, which undoes a vertical shift. z is
        // forced to 0.
        agent.SetPosition({currentPosition.x, currentPosition.y, 0});
    }
};

}  // namespace

namespace Movement {

/// Timed by frame time, which inside the graphs' fixed step is the step.
struct LerpPositionWithCurve : ActionOn<Transform> {
    Param<Vector3> targetPosition;
    // The glide's length in seconds; it must not be 0, since the step is divided by it.
    Param<float> time;
    Param<Curve> animationCurve;
    CurveGlide glide;
    // The target is read once here, so changing the parameter later does not bend a glide already
    // under way.
    void OnExecute() override { glide.Begin(*agent, targetPosition); }
    void OnUpdate() override {
        // Read once and used for both axes, which makes the path a straight line whatever the
        // curve's shape.
        const Curve curve = animationCurve;
        glide.Step(*agent, Time::Delta() / time, curve, curve);
        // Ends only past 1, so a glide that lands exactly on 1 takes one more update. With a time
        // of 1 and steps of 0.25 it ends on the fifth update, where LerpXYPositionWithCurve would
        // end on the fourth. The end depends on time alone: a curve finishing below 1 leaves the
        // agent short of the target.
        if (glide.t > 1) EndAction(true);
    }
    std::string Label() const override { return "Lerping To " + Labels::Text(targetPosition); }
    FIELDS(LerpPositionWithCurve, ActionOn<Transform>, targetPosition, time, animationCurve)
};

struct LerpXYPositionWithCurve : ActionOn<Transform> {
    Param<Vector3> targetPosition;
    Param<float> duration;
    // Separate curves let the path bend: where curveX gives 0.5 and curveY gives 1, the agent is
    // halfway across and already at the final height.
    Param<Curve> curveX, curveY;
    CurveGlide glide;
    void OnExecute() override { glide.Begin(*agent, targetPosition); }
    void OnUpdate() override {
        // Counts one fixed step per update, so duration is in seconds as long as updates come at
        // that rate. It must not be 0.
        glide.Step(*agent, Time::FixedDelta / duration, curveX, curveY);
        if (glide.t >= 1) EndAction(true);
    }
    std::string Label() const override { return "Lerping X/Y To " + Labels::Text(targetPosition); }
    FIELDS(LerpXYPositionWithCurve, ActionOn<Transform>, targetPosition, duration, curveX, curveY)
};

// Registered inside the namespace that declares them, so the macro can name the structs without
// qualification.
REGISTER_TASK(LerpPositionWithCurve);
REGISTER_TASK(LerpXYPositionWithCurve);

}  // namespace Movement

namespace Physic {

struct AddForce : ActionOn<Rigidbody> {
    Param<Vector2> force;
    Param<ForceMode> forceMode;
    void OnExecute() override {
        agent->AddForce(force, forceMode);
        EndAction(true);
    }
    std::string Label() const override { return "Add Force = " + Labels::Text(force) + ", " + Labels::Text(forceMode); }
    FIELDS(AddForce, ActionOn<Rigidbody>, force, forceMode)
};

struct ClampVelocity : ActionOn<Rigidbody> {
    Param<Vector2> minVelocity, maxVelocity;
    // Tests the low limit first and accepts limits in the wrong order, which std::clamp does not
    // allow: with low 5 and high 3, a value of 4 gives 5 and a value of 6 gives 3.
    static float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
    void OnExecute() override {
        const Vector2 low = minVelocity, high = maxVelocity, v = agent->velocity;
        // Each axis is limited alone, so the direction can change: with limits of -5 and 5, (10,
        // 2) becomes (5, 2).
        agent->velocity = {Clamp(v.x, low.x, high.x), Clamp(v.y, low.y, high.y)};
        EndAction(true);
    }
    std::string Label() const override {
        return "Min Velocity = " + Labels::Text(minVelocity) + ", Max Velocity = " + Labels::Text(maxVelocity);
    }
    FIELDS(ClampVelocity, ActionOn<Rigidbody>, minVelocity, maxVelocity)
};

/// With the direction that GetSlopeDirection reads, a positive speed walks toward +x along the ground.
struct SetVelocityOnSlope : ActionOn<Rigidbody> {
    Param<float> moveSpeed;
    Param<Vector2> slopeDirection;
    Param<Ref<Transform>> target;
    void OnExecute() override {
        // The direction read from the ground points toward -x, hence the minus. On flat ground
        // (-1, 0) at speed 3 gives (3, 0); on a 30 degree rise to the right, (-0.866, -0.5) at
        // speed 2 gives (1.732, 1), uphill. A zero direction, as read without ground, stops the
        // body on both axes, falling included.
        agent->velocity = -(slopeDirection.Get() * moveSpeed.Get());
        EndAction(true);
    }
    std::string Label() const override {
        return "Velocity On Slope = " + Labels::Text(moveSpeed) + " * " + Labels::Text(slopeDirection);
    }
    FIELDS(SetVelocityOnSlope, ActionOn<Rigidbody>, moveSpeed, slopeDirection, target)
};

struct SetVelocityX : ActionOn<Rigidbody> {
    Param<float> speedX;
    void OnExecute() override {
        // The y velocity is written back unchanged, so a jump or fall goes on while the walking
        // speed is set.
        agent->velocity = {speedX, agent->velocity.y};
        EndAction(true);
    }
    std::string Label() const override { return "Velocity's X = " + Labels::Text(speedX); }
    FIELDS(SetVelocityX, ActionOn<Rigidbody>, speedX)
};

struct SetVelocityY : ActionOn<Rigidbody> {
    Param<float> speedY;
    void OnExecute() override {
        agent->velocity = {agent->velocity.x, speedY};
        EndAction(true);
    }
    std::string Label() const override { return "Velocity's Y = (" + Labels::Text(speedY) + ")"; }
    FIELDS(SetVelocityY, ActionOn<Rigidbody>, speedY)
};

struct CheckYPosition : ConditionOn<Transform> {
    Param<float> position;
    CompareMethod checkType = CompareMethod::EqualTo;
    bool OnCheck() override { return Compare(agent->Position().y, checkType, position.Get(), 0.0f); }
    std::string Label() const override { return "Position" + Labels::Sign(checkType) + Labels::Text(position); }
    FIELDS(CheckYPosition, ConditionOn<Transform>, position, checkType)
};

/// One turn of the body toward the ground under the check point; too steep a slope or none turns it upright.
/// The graph repeats it to keep turning.
struct CorrectSlope : ActionOn<Transform> {
    // A position, not a transform as in GetSlopeDirection.
    Param<Vector3> slopeCheckPoint;
    Param<LayerMask> groundLayer;
    Param<float> speed, maxSlopeAngle = 45, slopeCheckDistance = 0.5f;
    void OnExecute() override {
        const SlopeReading slope = ReadSlope(Flat(slopeCheckPoint), slopeCheckDistance, groundLayer);
        float target = 0;
        // A slope of exactly maxSlopeAngle is still followed. Ground rising 30 degrees to the
        // right has a signed angle of -30, so an agent facing right aims for 30; one facing left,
        // whose z turns the mirrored way, aims for -30.
        if (slope.hit && slope.unsignedAngle <= maxSlopeAngle)
            target = agent->Right().x > 0 ? -slope.signedAngle : slope.signedAngle;
        const Vector3 euler = agent->EulerAngles();
        // Brings the difference into the range from just above -180 to 180, so the body takes the
        // shorter way. From 350 to a target of 10 the remainder is -340, which becomes 20.
        float delta = std::fmod(target - euler.z, 360.0f);
        if (delta < 0) delta += 360;
        if (delta > 180) delta -= 360;
        const float step = speed * Time::FixedDelta;
        float turned = euler.z + step * (delta > 0 ? 1.0f : delta < 0 ? -1.0f : 0.0f);
        // Closer than one step, the body takes the target angle itself instead of swinging past it
        // and back on the next run.
        if (-step < delta && delta < step) {
            turned = target;
        } else if (std::abs(delta) <= step) {
            // Reached only when the difference equals the step exactly; the body then turns by
            // that difference and arrives.
            turned = euler.z + delta;
        }
        agent->SetEulerAngles({euler.x, euler.y, turned});
        // Ends after one step whether or not the target was reached, so the angle left over is
        // handled by the next run.
        EndAction(true);
    }
    FIELDS(CorrectSlope, ActionOn<Transform>, slopeCheckPoint, groundLayer, speed, maxSlopeAngle, slopeCheckDistance)
};

/// Flat ground reads as the direction (-1, 0); `isCurrentlyOnSlope` means at least `maxSlopeAngle` steep.
struct GetSlopeDirection : ActionOn<Transform> {
    static constexpr float CheckDistance = 0.5f;
    Param<Ref<Transform>> slopeCheckPoint;
    Param<LayerMask> groundLayer;
    Param<float> maxSlopeAngle;
    Param<Vector2> slopeDirection;
    Param<float> slopeAngle;
    Param<bool> isCurrentlyOnSlope;
    void OnExecute() override {
        // The first Get reads the parameter and the second gives the plain pointer, which may be
        // null. A missing point is then treated like missing ground.
        const Transform* point = slopeCheckPoint.Get().Get();
        const SlopeReading slope =
            point ? ReadSlope(Flat(point->Position()), CheckDistance, groundLayer) : SlopeReading{};
        // Clears all three outputs so that values from an earlier run do not linger. The action
        // still ends as a success, so a graph has to tell missing ground from the zero direction,
        // since flat ground gives (-1, 0).
        if (!slope.hit) {
            slopeDirection = Vector2(0, 0);
            slopeAngle = 0;
            isCurrentlyOnSlope = false;
            return EndAction(true);
        }
        const float length = slope.normal.Length();
        // The normal turned a quarter counterclockwise and brought to unit length: (0, 1) gives
        // (-1, 0), and (-0.5, 0.866) gives (-0.866, -0.5), which is why SetVelocityOnSlope negates
        // it.
        slopeDirection = length > 0.00001f ? Vector2(-slope.normal.y, slope.normal.x) / length : Vector2(0, 0);
        // The sign is reversed here, so the output is positive on ground rising to the right.
        slopeAngle = -slope.signedAngle;
        // The limit is inclusive, so at exactly maxSlopeAngle the ground counts as a slope here
        // while CorrectSlope, given the same limit, still aligns to it.
        isCurrentlyOnSlope = slope.unsignedAngle >= maxSlopeAngle;
        EndAction(true);
    }
    std::string Label() const override { return "Get Slope Direction"; }
    FIELDS(GetSlopeDirection, ActionOn<Transform>, slopeCheckPoint, groundLayer, maxSlopeAngle, slopeDirection,
           slopeAngle, isCurrentlyOnSlope)
};

struct GetTransformAxisDirection : ActionOn<Transform> {
    Param<AxisDirection> axisDirecition = AxisDirection::Right;
    Param<Vector3> returnedValue;
    void OnExecute() override {
        const Quaternion rotation = agent->Rotation();
        switch (axisDirecition.Get()) {
            case AxisDirection::Right: returnedValue = rotation * Vector3(1, 0, 0); break;
            case AxisDirection::Left: returnedValue = -(rotation * Vector3(1, 0, 0)); break;
            case AxisDirection::Up: returnedValue = rotation * Vector3(0, 1, 0); break;
            case AxisDirection::Down: returnedValue = -(rotation * Vector3(0, 1, 0)); break;
            case AxisDirection::Forward: returnedValue = rotation * Vector3(0, 0, 1); break;
            case AxisDirection::Back: returnedValue = -(rotation * Vector3(0, 0, 1)); break;
            // Thrown before EndAction is reached, and returnedValue keeps what it held.
            default: throw NotImplementedError("GetTransformAxisDirection has no such direction");
        }
        EndAction(true);
    }
    std::string Label() const override { return "Transform." + Labels::Raw(axisDirecition); }
    FIELDS(GetTransformAxisDirection, ActionOn<Transform>, axisDirecition, returnedValue)
};

struct DecomposeQuaternion : ActionTask {
    Param<Quaternion> quaternionInput;
    Param<Vector3> euler;
    Param<float> eulerX, eulerY, eulerZ, quaternionX, quaternionY, quaternionZ, quaternionW;
    Param<bool> useSignedEuler;
    void OnExecute() override {
        const Quaternion rotation = quaternionInput;
        const Vector3 angles = rotation.EulerAngles();
        // Holds the angles as read; useSignedEuler changes only the three separate outputs.
        euler = angles;
        // Maps angles above 180 to negative ones: 350 becomes -10, while 180 stays 180.
        const auto component = [&](float angle) { return useSignedEuler && angle > 180 ? angle - 360 : angle; };
        eulerX = component(angles.x);
        eulerY = component(angles.y);
        eulerZ = component(angles.z);
        quaternionX = rotation.x;
        quaternionY = rotation.y;
        quaternionZ = rotation.z;
        quaternionW = rotation.w;
        EndAction(true);
    }
    std::string Label() const override { return "Decompose " + Labels::Text(quaternionInput); }
    FIELDS(DecomposeQuaternion, ActionTask, quaternionInput, euler, eulerX, eulerY, eulerZ, quaternionX, quaternionY,
           quaternionZ, quaternionW, useSignedEuler)
};

/// A unit vector, or zero between two points that coincide.
struct GetNormalizedDirection : ActionTask {
    Param<Vector3> from, target, direction;
    void OnExecute() override {
        const Vector3 offset = target.Get() - from.Get();
        const float length = offset.Length();
        // From (1, 1, 0) to (4, 5, 0) the offset is (3, 4, 0) with length 5, giving (0.6, 0.8, 0).
        // The threshold avoids dividing by a length near zero.
        direction = length > 0.00001f ? offset / length : Vector3();
        EndAction(true);
    }
    std::string Label() const override { return "Get Direction " + Labels::Text(from) + " to " + Labels::Text(target); }
    FIELDS(GetNormalizedDirection, ActionTask, from, target, direction)
};

REGISTER_TASK(AddForce);
REGISTER_TASK(ClampVelocity);
REGISTER_TASK(SetVelocityOnSlope);
REGISTER_TASK(SetVelocityX);
REGISTER_TASK(SetVelocityY);
REGISTER_TASK(CheckYPosition);
REGISTER_TASK(CorrectSlope);
REGISTER_TASK(GetSlopeDirection);
REGISTER_TASK(GetTransformAxisDirection);
REGISTER_TASK(DecomposeQuaternion);
REGISTER_TASK(GetNormalizedDirection);

}  // namespace Physic

namespace Camera {

struct SetCameraRigFollow : ActionOn<VirtualCamera> {
    Param<Ref<Transform>> target;
    void OnExecute() override {
        // Sets the camera's follow field and ends at once; the setting stays after the action is
        // over, until something writes it again.
        agent->follow = target.Get();
        EndAction(true);
    }
    std::string Label() const override { return DisplayName() + ": " + Labels::Text(target); }
    FIELDS(SetCameraRigFollow, ActionOn<VirtualCamera>, target)
};

REGISTER_TASK(SetCameraRigFollow);

}  // namespace Camera

}  // namespace Morvaine::Graphs::Engine
