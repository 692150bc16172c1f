/*
 * Runs single movement, physics and camera tasks in small graphs and compares the resulting
 * positions, velocities, angles and variables with values worked out by hand. A test writes a task
 * as JSON, attaches its graph to a freshly spawned object and steps frames of 0.02 seconds, so 25
 * frames make half a second. Glides are wrapped in a sequence that raises a flag at their end,
 * which is how their length is measured. Objects of earlier cases stay in the scene, so tests that
 * loop over bodies or slopes shift each case along x.
 */
#include "engine/camera/virtual_camera.hpp"
#include "engine/physics/rigidbody.hpp"
#include "scripting/graph_fixture.hpp"

namespace Morvaine {
namespace {

class CurveAndSlopeTasks : public GraphFixture {
protected:
    // `body` is a bare list of JSON members, at least "root", that is pasted into the graph
    // object; the closing brace is added here.
    Ref<GraphOwner> Run(const std::string& body, const std::string& object = R"({"name": "Agent"})") {
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.Engine.Movement",
            "Morvaine.Graphs.Engine.Physic", "Morvaine.Graphs.Engine.Camera"], )" +
                                                      body + "}"));
        return Attach(graph, Spawn(object));
    }
    /// A graph whose root sets `done` once the task has ended.
    Ref<GraphOwner> Glide(const std::string& task, const std::string& object = R"({"name": "Agent"})") {
        // The sequence reaches SetBool after the task has succeeded, so `done` stays false while
        // the glide is under way.
        return Run(R"("variables": {"bool done": false},
            "root": {"sequence": [)" +
                       task + R"(, {"SetBool": {"variable": "$done"}}]})",
                   object);
    }
    static Vector3 At(const Ref<GraphOwner>& owner) { return owner->transform->Position(); }
    /// Frames until `done`; -1 when the limit comes first.
    int StepsToEnd(const Ref<GraphOwner>& owner, int limit = 200) {
        // Counts from 1, so the result is the number of frames run. The limit of 200 is 4 seconds,
        // well beyond the longest glide here.
        for (int step = 1; step <= limit; ++step) {
            Frames();
            if (Get<bool>(owner, "done")) return step;
        }
        return -1;
    }
    /// Ground that rises to the right by `degrees`, its top passing near (x, 0).
    void Ground(float degrees, float x = 0) {
        // The box is 1 thick and turns about its centre at y -0.5, so the top over x rises a
        // little with the slope: at 30 degrees it is at -0.5 + 0.5 / cos 30, about 0.08.
        Spawn(R"({"name": "Ground", "layer": "Ground", "position": [)" + std::to_string(x) +
              R"(, -0.5], "rotation": [0, 0, )" + std::to_string(degrees) + R"(], "BoxCollider": {"size": [20, 1]}})");
    }
};

TEST_F(CurveAndSlopeTasks, CurveGlideReachesItsTargetOnTheFirstUpdatePastTheEnd) {
    const auto owner = Glide(R"({"LerpPositionWithCurve": {"targetPosition": [1, 1, 4], "time": 1,
        "animationCurve": [[0, 0], [1, 1]]}})",
                             R"({"name": "Agent", "position": [0, 0, 3]})");
    Frames(25);
    EXPECT_NEAR(At(owner).x, 0.5f, 1e-4f);
    EXPECT_NEAR(At(owner).y, 0.5f, 1e-4f);
    // Start and target have z 3 and 4, yet the glide works in the plane and leaves z at 0.
    EXPECT_EQ(At(owner).z, 0);
    const int steps = StepsToEnd(owner);
    EXPECT_TRUE(steps == 25 || steps == 26) << steps;  // t passes 1 at the 50th or 51st step, by rounding
    // Compared exactly: the last update puts the object on the target itself, not on a curve value
    // near it.
    EXPECT_EQ(At(owner), Vector3(1, 1, 0));
}

TEST_F(CurveAndSlopeTasks, CurveGlideFollowsASidewaysCarryButUndoesALift) {
    const auto owner = Glide(R"({"LerpPositionWithCurve": {"targetPosition": [1, 0], "time": 1,
        "animationCurve": [[0, 0], [1, 1]]}})");
    Frames(10);
    // Pushes the object in mid-glide as a moving platform might. The next update puts y back on
    // the path, while the 0.2 in x is kept to the end: 1 + 0.2 = 1.2.
    owner->transform->SetPosition(At(owner) + Vector3(0.2f, 0.2f, 0));
    Frames();
    EXPECT_NEAR(At(owner).y, 0, 1e-5f);
    ASSERT_NE(StepsToEnd(owner), -1);
    EXPECT_NEAR(At(owner).x, 1.2f, 1e-4f);
}

TEST_F(CurveAndSlopeTasks, CurveValuesOutsideZeroToOneHoldTheEnds) {
    const struct {
        const char* curve;
        // Unclamped, a curve value of 1.3 would end at 2.6 and one of -0.5 at -1. Held to the
        // range from 0 to 1, they give the target 2 and the start 0.
        float x;
    } cases[] = {{"[[0, 0], [0.5, 1.3], [1, 1.3]]", 2}, {"[[0, -0.5], [1, -0.5]]", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        const auto owner = Glide(std::string(R"({"LerpPositionWithCurve": {"targetPosition": [2, 0], "time": 0.2,
            "animationCurve": )") +
                                 c.curve + "}}");
        ASSERT_NE(StepsToEnd(owner), -1);
        EXPECT_NEAR(At(owner).x, c.x, 1e-5f);
    }
}

TEST_F(CurveAndSlopeTasks, TwoAxisGlideShapesEachAxisByItsOwnCurve) {
    const auto owner = Glide(R"({"LerpXYPositionWithCurve": {"targetPosition": [2, 4], "duration": 1,
        "curveX": [[0, 0], [1, 1]], "curveY": [[0, 0], [0.5, 1], [1, 1]]}})");
    // Halfway through, the x curve is at 0.5 and gives 1 of 2, while the y curve has already
    // reached 1 and gives the full 4.
    Frames(25);
    EXPECT_NEAR(At(owner).x, 1, 1e-4f);
    EXPECT_NEAR(At(owner).y, 4, 1e-4f);
    ASSERT_NE(StepsToEnd(owner), -1);
    EXPECT_EQ(At(owner), Vector3(2, 4, 0));
}

TEST_F(CurveAndSlopeTasks, VelocityTasksSetWhatTheySay) {
    // In the second row the minimum lies above the maximum; -3 and 0.5 are both under 1, so both
    // become 1. SetVelocityOnSlope moves against the direction it is given, so [-1, 0] at speed 3
    // yields (3, 0), and the old vertical 7 is lost. The single-axis tasks leave the other axis
    // alone. An impulse of 2 on mass 2 adds 1.
    const struct {
        const char* task;
        Vector2 before, after;
    } cases[] = {
        {R"({"ClampVelocity": {"minVelocity": [-2, -5], "maxVelocity": [2, 5]}})", {3, -7}, {2, -5}},
        {R"({"ClampVelocity": {"minVelocity": [1, 1], "maxVelocity": [0, 0]}})", {-3, 0.5f}, {1, 1}},
        {R"({"SetVelocityOnSlope": {"moveSpeed": 3, "slopeDirection": [-1, 0]}})", {0, 7}, {3, 0}},
        {R"({"SetVelocityX": {"speedX": 4}})", {1, -2}, {4, -2}},
        {R"({"SetVelocityY": {"speedY": 4}})", {1, -2}, {1, 4}},
        {R"({"AddForce": {"force": [2, 0], "forceMode": "Impulse"}})", {1, 1}, {2, 1}},  // mass 2
    };
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Keeps the colliders of earlier bodies from touching this one.
        x += 10;
        const auto owner = Run(std::string(R"("root": )") + c.task,
                               R"({"name": "Body", "Rigidbody": {"gravityScale": 0, "mass": 2}, "CircleCollider": {},
                                   "position": [)" +
                                   std::to_string(x) + ", 0]}");
        auto& body = *owner->sceneObject->GetComponent<Rigidbody>();
        // Set after the graph is attached but before the first frame, so the task finds this
        // velocity when it runs. With no gravity, nothing else changes it.
        body.velocity = c.before;
        Frames();
        EXPECT_NEAR(body.velocity.x, c.after.x, 1e-4f);
        EXPECT_NEAR(body.velocity.y, c.after.y, 1e-4f);
    }
}

TEST_F(CurveAndSlopeTasks, CorrectSlopeTurnsStepByStepTowardTheGround) {
    Ground(0);
    // 200 degrees a second is 4 a step.
    const auto flat = Run(R"("repeat": true, "root": {"CorrectSlope":
        {"slopeCheckPoint": [0, 0.3], "groundLayer": ["Ground"], "speed": 200}})",
                          R"({"name": "Walker", "position": [0, 0.3], "rotation": [0, 0, 10]})");
    // From 10 degrees the turns are 4, 4 and then 2: the last one is cut short so as not to pass
    // the ground's angle, and the walker then stays level.
    for (const float z : {6.0f, 2.0f, 0.0f, 0.0f}) {
        Frames();
        EXPECT_NEAR(flat->transform->EulerAngles().z, z, 1e-3f);
    }
}

TEST_F(CurveAndSlopeTasks, CorrectSlopeLeansOnlyOnSlopesItMayClimb) {
    // Facing left is a half turn about y, which mirrors the lean, so the same slope reads 330, or
    // -30. At 50 degrees the ground is too steep and the walker goes from its starting 20 back to
    // upright.
    const struct {
        float slope;
        bool facingLeft;
        float lean;
    } cases[] = {{30, false, 30}, {30, true, 330}, {50, false, 0}};
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slope);
        // The ground is 20 long, so at 100 apart no walker can find the slope of another case.
        x += 100;
        Ground(c.slope, x);
        const std::string at = std::to_string(x);
        const auto walker = Run(R"("repeat": true, "root": {"CorrectSlope": {"slopeCheckPoint": [)" + at +
                                    R"(, 0.5], "groundLayer": ["Ground"], "speed": 10000}})",
                                R"({"name": "Walker", "position": [)" + at + R"(, 0.5], "rotation": [0, )" +
                                    (c.facingLeft ? "180" : "0") + ", 20]}");
        // At speed 10000 a step may turn 200 degrees, so the lean is complete at once and the
        // result does not depend on the rate.
        Frames(2);
        EXPECT_NEAR(walker->transform->EulerAngles().z, c.lean, 0.05f);
    }
}

TEST_F(CurveAndSlopeTasks, SlopeDirectionDrivesAWalkUpTheSurface) {
    // On 30 degrees, speed 3 splits into 3 cos 30 = 2.598 along x and 3 sin 30 = 1.5 along y;
    // downhill the angle and y turn negative. `onSlope` does not mean any incline: 30 exceeds its
    // limit of 20 and gives true, while -30 with a limit of 45 gives false.
    const struct {
        float slope, maxSlopeAngle;
        bool onSlope;
        float angle;
        Vector2 velocity;  // at speed 3
    } cases[] = {{30, 20, true, 30, {2.598f, 1.5f}}, {0, 20, false, 0, {3, 0}}, {-30, 45, false, -30, {2.598f, -1.5f}}};
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slope);
        x += 100;
        Ground(c.slope, x);
        // The outputs start at 9 so that one the task failed to write would show. Both tasks
        // finish within a single frame, so the velocity already uses the direction just measured.
        const auto walker =
            Run(R"("variables": {"Vector2 direction": [9, 9], "float angle": 9, "bool onSlope": false},
            "root": {"sequence": [
                {"GetSlopeDirection": {"slopeCheckPoint": "#Feet", "groundLayer": ["Ground"], "maxSlopeAngle": )" +
                    std::to_string(c.maxSlopeAngle) + R"(,
                    "slopeDirection": "$direction", "slopeAngle": "$angle", "isCurrentlyOnSlope": "$onSlope"}},
                {"SetVelocityOnSlope": {"moveSpeed": 3, "slopeDirection": "$direction"}}]})",
                R"({"name": "Walker", "Rigidbody": {"gravityScale": 0}, "CircleCollider": {"radius": 0.1},
                "position": [)" +
                    std::to_string(x) + R"(, 0.6], "children": {"Feet": {"position": [0, -0.3]}}})");
        Frames();
        EXPECT_EQ(Get<bool>(walker, "onSlope"), c.onSlope);
        EXPECT_NEAR(Get<float>(walker, "angle"), c.angle, 1e-3f);
        const Vector2 velocity = walker->sceneObject->GetComponent<Rigidbody>()->velocity;
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-3f);
    }
}

TEST_F(CurveAndSlopeTasks, SlopeDirectionReadsNothingOverAGap) {
    // No ground is spawned here, and the variables start as non-zero or true, so the task has to
    // clear them itself when its check finds nothing.
    const auto walker = Run(R"("variables": {"Vector2 direction": [9, 9], "float angle": 9, "bool onSlope": true},
        "root": {"GetSlopeDirection": {"slopeCheckPoint": "#Feet", "groundLayer": ["Ground"], "maxSlopeAngle": 0,
            "slopeDirection": "$direction", "slopeAngle": "$angle", "isCurrentlyOnSlope": "$onSlope"}})",
                            R"({"name": "Walker", "children": {"Feet": {}}})");
    Frames();
    EXPECT_EQ(Get<Vector2>(walker, "direction"), Vector2(0, 0));
    EXPECT_EQ(Get<float>(walker, "angle"), 0);
    EXPECT_FALSE(Get<bool>(walker, "onSlope"));
}

TEST_F(CurveAndSlopeTasks, AxesRotationsAndDirectionsAreRead) {
    const auto owner =
        Run(R"("variables": {"Vector3 left": 0, "Vector3 back": 0, "Vector3 euler": 0, "float signedZ": 0, "float z": 0,
            "float w": 0, "Vector3 none": [5, 5, 5], "Vector3 unit": 0},
        "root": {"sequence": [
            {"GetTransformAxisDirection": {"axisDirecition": "Left", "returnedValue": "$left"}},
            {"GetTransformAxisDirection": {"axisDirecition": "Back", "returnedValue": "$back"}},
            {"DecomposeQuaternion": {"quaternionInput": -90, "euler": "$euler",
                "eulerZ": "$signedZ", "quaternionW": "$w", "useSignedEuler": true}},
            {"DecomposeQuaternion": {"quaternionInput": -90, "eulerZ": "$z"}},
            {"GetNormalizedDirection": {"from": [1, 1, 0], "target": [1, 1, 0], "direction": "$none"}},
            {"GetNormalizedDirection": {"from": [1, 1, 0], "target": [4, 5, 0], "direction": "$unit"}}]})",
            R"({"name": "Agent", "rotation": [0, 180, 0]})");
    Frames();
    const Vector3 left = Get<Vector3>(owner, "left"), back = Get<Vector3>(owner, "back");
    EXPECT_NEAR(left.x, 1, 1e-5f);  // turned round, its left is the world's right
    // Back is -z, and the half turn about y makes it +z.
    EXPECT_NEAR(back.z, 1, 1e-5f);
    const Vector3 euler = Get<Vector3>(owner, "euler");
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    // The signed option affects the separate z value and not the vector: the same -90 reads 270
    // here and -90 in `signedZ`. Without the option, `z` is 270 as well.
    EXPECT_NEAR(euler.z, 270, 1e-3f);
    EXPECT_NEAR(Get<float>(owner, "signedZ"), -90, 1e-3f);
    EXPECT_NEAR(Get<float>(owner, "z"), 270, 1e-3f);
    // Half of 90 degrees is 45, and cos 45 = 0.7071068.
    EXPECT_NEAR(Get<float>(owner, "w"), 0.7071068f, 1e-6f);
    // Both points are the same, so there is no direction to normalise; the result is zero and
    // replaces the starting 5s.
    EXPECT_EQ(Get<Vector3>(owner, "none"), Vector3());
    const Vector3 unit = Get<Vector3>(owner, "unit");
    // From (1, 1) to (4, 5) is (3, 4), of length 5, hence 0.6 and 0.8.
    EXPECT_NEAR(unit.x, 0.6f, 1e-5f);
    EXPECT_NEAR(unit.y, 0.8f, 1e-5f);
}

TEST_F(CurveAndSlopeTasks, HeightChecksAndTheCameraFollowTarget) {
    // Each height check sits in a selector with a zero wait as fallback, so one that fails does
    // not stop the outer sequence. The rig is at y 2: it equals 2 and is greater than 1, so
    // `exact` and `above` are set. It is not less than 1, so the step that would clear `below` is
    // skipped and the variable keeps its starting true.
    const auto owner = Run(R"("variables": {"bool exact": false, "bool above": false, "bool below": true},
        "root": {"sequence": [
            {"SetCameraRigFollow": {"target": "#Hero"}},
            {"selector": [{"sequence": [{"CheckYPosition": {"position": 2}}, {"SetBool": {"variable": "$exact"}}]}, {"wait": 0}]},
            {"selector": [{"sequence": [{"CheckYPosition": {"position": 1, "checkType": "GreaterThan"}},
                {"SetBool": {"variable": "$above"}}]}, {"wait": 0}]},
            {"selector": [{"sequence": [{"CheckYPosition": {"position": 1, "checkType": "LessThan"}},
                {"SetBool": {"variable": "$below", "mode": "False"}}]}, {"wait": 0}]}]})",
                           R"({"name": "Rig", "position": [0, 2], "VirtualCamera": {}, "children": {"Hero": {}}})");
    Frames();
    EXPECT_TRUE(Get<bool>(owner, "exact"));
    EXPECT_TRUE(Get<bool>(owner, "above"));
    EXPECT_TRUE(Get<bool>(owner, "below"));
    EXPECT_EQ(owner->sceneObject->GetComponent<VirtualCamera>()->follow.Get(), owner->transform->Find("Hero"));
}

}  // namespace
}  // namespace Morvaine
