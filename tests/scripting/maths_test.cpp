/*
 * Runs graph tasks written as JSON and compares what they leave in the graph's variables or on the
 * agent's transform. Tests of a single result go through Out, which declares the variable `out`,
 * steps the game once and reads it back; the others call Run themselves because they need several
 * variables, a start value or more steps. Each run loads its own graph and spawns its own agent,
 * so variables do not carry over between cases. A trailing SetBool in a sequence serves as a
 * marker that the task before it ended in success.
 */
#include "scripting/graph_fixture.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine {
namespace {

class MathsTasks : public GraphFixture {
protected:
    /// Runs one task over the variable `out` and gives its value after one step.
    template <class T>
    T Out(const std::string& type, const std::string& task, const std::string& object = R"({"name": "Agent"})") {
        // `type` becomes part of the declaration, as in "float out", and the null gives the
        // variable no start value of its own.
        const auto owner = Run(R"("variables": {")" + type + R"( out": null}, "root": )" + task, object);
        Frames();
        return Get<T>(owner, "out");
    }
};

TEST_F(MathsTasks, NumbersVectorsAndFlags) {
    // The bounds are crossed on purpose to pin the order of the checks: 4 is under the minimum 5
    // and becomes 5, which is not then held against the maximum 3. Below, 6 passes the minimum and
    // is cut to 3.
    EXPECT_EQ(
        Out<float>(
            "float",
            R"({"sequence": [{"SetFloat": {"variable": "$out", "value": 4}}, {"ClampFloat": {"value": "$out", "min": 5, "max": 3}}]})"),
        5);
    EXPECT_EQ(
        Out<float>(
            "float",
            R"({"sequence": [{"SetFloat": {"variable": "$out", "value": 6}}, {"ClampFloat": {"value": "$out", "min": 5, "max": 3}}]})"),
        3);
    // Negative zero compares equal to zero and so counts as positive; reading the sign bit would
    // give -1.
    EXPECT_EQ(Out<float>("float", R"({"GetSign": {"inNumber": -0.0, "outSign": "$out"}})"), 1);
    // With just setY given, x keeps its 2 and y becomes 3 * 10 = 30.
    EXPECT_EQ(Out<Vector2>("Vector2", R"({"SetVector2Advanced": {"initialVector": [2, 3], "otherVector": [10, 10],
        "operation": "Multiply", "setY": true, "returnedVector": "$out"}})"),
              Vector2(2, 30));
    EXPECT_EQ(Out<Vector3>("Vector3", R"({"SetVector3AdvancedFloat": {"initialVector": [1, 2, 3], "valueZ": 9,
        "setZ": true, "returnedVector": "$out"}})"),
              Vector3(1, 2, 9));
    EXPECT_EQ(Out<Vector3>("Vector3", R"({"CombineVector3": {"initialVector": [1, 2, 3], "otherVector": [7, 8, 9],
        "useOtherY": true, "returnedVector": "$out"}})"),
              Vector3(1, 8, 3));
    // Angles are in degrees, anticlockwise from +x: (1 + 2 cos 90, 1 + 2 sin 90) = (1, 3).
    const Vector3 around = Out<Vector3>("Vector3", R"({"GetAnglePositionByDistance": {"origin": [1, 1, 5],
        "angle": 90, "distance": 2, "returnedPosition": "$out"}})");
    EXPECT_NEAR(around.x, 1, 1e-5f);
    EXPECT_NEAR(around.y, 3, 1e-5f);
    EXPECT_EQ(Out<float>("float", R"({"GetTargetAngle": {"center": [0, 0], "target": [-1, 0], "angle": "$out"}})"),
              180);
    const struct {
        const char* operation;
        bool a, b, result;
    } flags[] = {{"Xand", false, false, true}, {"Nand", true, true, false}, {"Or", false, true, true}};
    for (const auto& c : flags) {
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(Out<bool>("bool", std::string(R"({"Morvaine.Graphs.Engine.Graphs.Engine.Variables.SetBooleanAdvanced":
            {"operation": ")") + c.operation +
                                        R"(", "booleanA": )" + (c.a ? "true" : "false") + R"(, "booleanB": )" +
                                        (c.b ? "true" : "false") + R"(, "output": "$out"}})"),
                  c.result);
    }
    // SetBool without a value stores true, so the false at the end must have been written by the
    // second task, which is given no operation.
    EXPECT_FALSE(Out<bool>("bool", R"({"sequence": [{"SetBool": {"variable": "$out"}},
        {"Morvaine.Graphs.Engine.Graphs.Engine.Variables.SetBooleanAdvanced": {"booleanA": true, "output": "$out"}}]})"));
}

TEST_F(MathsTasks, AnglesStayInsideTheirOpeningAcrossTheSeam) {
    // An opening of 90 allows 45 to either side of the centre. From -170, the angle 170 is just 20
    // away across the seam and stays as it is; from 180, the angle -90 is 90 away and is pulled
    // back to 225, written as -135.
    const struct {
        float centre, opening, angle, result;
    } cases[] = {{0, 90, 30, 30},     {0, 90, 60, 45},    {0, 90, -100, -45},  {-170, 90, 170, 170},
                 {180, 90, 170, 170}, {180, 90, 90, 135}, {180, 90, -90, -135}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // `out` is input and output at once: it starts as the angle to test and the task
        // overwrites it.
        const auto owner = Run(R"("variables": {"float out": )" + std::to_string(c.angle) +
                               R"(}, "root": {"WithinOpeningAngle": {"angleDirection": )" + std::to_string(c.centre) +
                               R"(, "openingAngle": )" + std::to_string(c.opening) + R"(, "currentAngle": "$out"}})");
        Frames();
        EXPECT_NEAR(Get<float>(owner, "out"), c.result, 1e-4f);
    }
}

TEST_F(MathsTasks, GlidesArriveAndEndAtZZero) {
    const auto owner = Run(R"("variables": {"bool done": false}, "root": {"sequence": [
        {"MoveToward": {"targetPosition": [1, 0], "speed": 10}}, {"SetBool": {"variable": "$done"}}]})",
                           R"({"name": "Agent", "position": [0, 0, 5]})");
    // The cap of 20 ends the loop if the glide never arrives.
    int steps = 0;
    while (!Get<bool>(owner, "done") && steps < 20) Frames(), ++steps;
    // A step lasts 0.02 s, so speed 10 covers 0.2 a step and one unit takes five. The agent's z of
    // 5 must not count as distance, or the way would be longer.
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(owner->transform->Position().x, 1, 1e-6f);
    EXPECT_EQ(owner->transform->Position().z, 0);

    // The target is an offset from the agent, turned with it: half a turn about y makes (2, 1)
    // into (-2, 1), and 5 - 2 = 3. At 2 units a step the 2.24 units are done within the three
    // frames.
    const auto referenced = Run(R"("root": {"MoveTowardReferenced": {"targetPosition": [2, 1], "speed": 100}})",
                                R"({"name": "Agent", "position": [5, 0], "rotation": [0, 180, 0]})");
    Frames(3);
    EXPECT_NEAR(referenced->transform->Position().x, 3, 1e-4f);
    EXPECT_NEAR(referenced->transform->Position().y, 1, 1e-4f);
}

TEST_F(MathsTasks, RaysWriteWhatTheyHitAndEndAsTheirFlagsSay) {
    Spawn(R"({"name": "Wall", "position": [3, 0], "BoxCollider": {"size": [1, 4]}})");
    const auto hit = Run(R"("variables": {"bool hit": false, "Vector3 point": 0, "bool ended": false}, "root":
        {"sequence": [{"PerformRaycast": {"direction": [1, 0], "useHitAsReturn": true, "raycastHit": "$hit",
            "point": "$point", "mask": ["Default"]}}, {"SetBool": {"variable": "$ended"}}]})");
    // The start values are the opposite of what is expected, so a miss has to clear both `hit` and
    // `point`. reverseReturn turns the miss into a success, which lets the sequence reach `ended`.
    const auto miss = Run(R"("variables": {"bool hit": true, "Vector3 point": 1, "bool ended": false}, "root":
        {"sequence": [{"PerformRaycast": {"direction": [-1, 0], "useHitAsReturn": true, "reverseReturn": true,
            "raycastHit": "$hit", "point": "$point", "mask": ["Default"]}}, {"SetBool": {"variable": "$ended"}}]})");
    Frames();
    EXPECT_TRUE(Get<bool>(hit, "hit"));
    // The wall is 1 wide and centred on x = 3, so its near face is at 2.5.
    EXPECT_NEAR(Get<Vector3>(hit, "point").x, 2.5f, 1e-4f);
    EXPECT_TRUE(Get<bool>(hit, "ended"));
    EXPECT_FALSE(Get<bool>(miss, "hit"));
    EXPECT_EQ(Get<Vector3>(miss, "point"), Vector3());
    EXPECT_TRUE(Get<bool>(miss, "ended"));
}

}  // namespace
}  // namespace Morvaine

namespace Morvaine {
namespace {

TEST_F(MathsTasks, ThePreviousRoomIsComparedExactly) {
    // This is state shared by the whole level manager, not by the graph, so one assignment serves
    // all the cases.
    Level::LevelManager::PreviousRoomInfo.Address = "Room_DevHall";
    const struct {
        const char* address;
        bool same;
    } cases[] = {{"Room_DevHall", true}, {"room_devhall", false}, {"Room_DevEast", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // A mismatch fails the inner sequence before SetBool, and the selector falls through to
        // the wait; `out` is then never written and reads as false.
        EXPECT_EQ(
            Out<bool>("bool", std::string(R"({"selector": [{"sequence": [{"CheckPreviousRoom": {"roomAddress": ")") +
                                  c.address + R"("}}, {"SetBool": {"variable": "$out"}}]}, {"wait": 0}]})"),
            c.same);
    }
}

}  // namespace
}  // namespace Morvaine
