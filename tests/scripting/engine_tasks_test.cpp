/*
 * Runs single engine tasks on freshly spawned objects and checks the colour, velocity or rotation
 * they leave and the number of steps they take. Start puts the task in a sequence before one that
 * sets `done`, and StepsToEnd steps until that variable turns true. Both work through `agent` and
 * `owner`, which each Start replaces, so a test reads results before it starts the next task. The
 * expected counts rest on steps of 0.02 s, fifty to a second.
 */
#include "engine/graph/graph.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/game_test.hpp"

namespace Morvaine {
namespace {

/// Runs one task on a fresh object and counts the steps until it ends.
class EngineTasks : public GameTest {
protected:
    /// `path` picks the agent among the spawned object's children.
    Ref<SceneObject> Start(const std::string& task, const std::string& object = R"({"name": "Agent"})",
                           const std::string& path = "") {
        // The task text must be a whole JSON object, as it becomes the first element of the
        // sequence.
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.Engine"],
            "variables": {"bool done": false}, "root": {"sequence": [)" +
                                                      task + R"(, {"SetBool": {"variable": "$done"}}]}})"));
        agent = Spawn(object);
        // From here `agent` is the child, so the graph is added to it and the checks read its body
        // and transform.
        if (!path.empty()) agent = agent->transform->Find(path)->sceneObject;
        owner = agent->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        return agent;
    }
    /// Steps until the task has ended; -1 when it has not within the limit.
    int StepsToEnd(int limit = 200) {
        // Steps before it looks, so a task that ends in its first step gives 1. Steps that the
        // test ran before this call are not counted.
        for (int step = 1; step <= limit; ++step) {
            Frames();
            if (*owner->GetVariable("done")->As<bool>()) return step;
        }
        return -1;
    }
    Rigidbody& Body() { return *agent->GetComponent<Rigidbody>(); }

    Ref<SceneObject> agent;
    Ref<GraphOwner> owner;
};

// The half turn about y points the object's right along negative x, which is how these tasks tell
// facing left.
constexpr const char* leftBody =
    R"({"name": "Agent", "rotation": [0, 180, 0], "Rigidbody": {"bodyType": "Kinematic"}, "CircleCollider": {}})";

TEST_F(EngineTasks, ColourBlendsInFixedStepsAndEndsTheUpdateAfterArriving) {
    Start(R"({"SetColorOverTime": {"duration": 1, "endColor": "#000000"}})",
          R"({"name": "Agent", "SpriteRenderer": {"color": "#ffffff"}})");
    // Half of the fifty steps that a duration of 1 s takes.
    Frames(25);
    const Color half = agent->GetComponent<SpriteRenderer>()->color;
    EXPECT_NEAR(half.r, 0.5f, 0.02f);
    EXPECT_EQ(half.a, 1);
    // With the 25 above this makes 51: fifty steps of blending and one more to end.
    EXPECT_EQ(StepsToEnd(), 26);

    Start(R"({"SetColorOverTime": {"duration": 0, "endColor": "#000000"}})",
          R"({"name": "Agent", "SpriteRenderer": {"color": "#ffffff"}})");
    // A zero duration ends in the first step and leaves the starting colour alone.
    EXPECT_EQ(StepsToEnd(), 1);
    EXPECT_EQ(agent->GetComponent<SpriteRenderer>()->color, Color::White);
}

TEST_F(EngineTasks, LaunchesReachTheirOffset) {
    // A throw's upward speed is y / t + 9.81 * t / 2: for [4, 2] in 2 s that is 1 + 9.81 = 10.81,
    // with 4 / 2 = 2 along x. Given an x speed, t is |x| / speed and the sign comes from the
    // distance. The angled launch takes only the size of the cosine, so 120 degrees still sends a
    // right-facing agent forward.
    const struct {
        const char* task;
        Vector2 velocity;
    } cases[] = {
        {R"({"ObliqueThrowTime": {"distance": [4, 2], "time": 2}})", {2, 10.81f}},
        {R"({"ObliqueThrowTime": {"distance": [4, 2], "time": 1}})", {4, 6.905f}},
        {R"({"ObliqueThrowXSpeed": {"distance": [5, 0], "xSpeed": 5}})", {5, 4.905f}},
        {R"({"ObliqueThrowXSpeed": {"distance": [-5, 0], "xSpeed": 5}})", {-5, 4.905f}},
        {R"({"SetVelocityAngleReferenced": {"velocity": 2, "angle": 120}})", {1, 1.732f}},
        {R"({"SetReferencedVelocity": {"velocity": [3, 1]}})", {3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Kinematic, so gravity cannot change the velocity before it is read.
        Start(c.task, R"({"name": "Agent", "Rigidbody": {"bodyType": "Kinematic"}, "CircleCollider": {}})");
        Frames();
        EXPECT_NEAR(Body().velocity.x, c.velocity.x, 0.01f);
        EXPECT_NEAR(Body().velocity.y, c.velocity.y, 0.01f);
    }
    Start(R"({"SetVelocityAngleReferenced": {"velocity": 2, "angle": 30}})", leftBody);
    Frames();
    EXPECT_NEAR(Body().velocity.x, -1.732f, 0.01f);
    EXPECT_NEAR(Body().velocity.y, 1, 0.01f);
}

TEST_F(EngineTasks, WalkingIntoADistanceBandStopsInsideIt) {
    // The agent starts 6 away from the target, outside the band, and has to cover 2 units at speed
    // 3 to reach its far edge.
    Start(R"({"MoveToTargetRangeX": {"target": "#Target", "range": [2, 4], "velocity": 3, "flipX": true}})",
          R"({"name": "Room", "children": {"Target": {"position": [-6, 0]},
              "Agent": {"Rigidbody": {"gravityScale": 0}, "CircleCollider": {}}}})",
          "Agent");
    Frames();
    EXPECT_EQ(Body().velocity, Vector2(-3, 0));
    EXPECT_LT(agent->transform->Right().x, 0);
    EXPECT_NE(StepsToEnd(), -1);
    EXPECT_EQ(Body().velocity, Vector2(0, 0));
    const float distance = std::abs(agent->transform->Position().x + 6);
    EXPECT_TRUE(distance >= 2 && distance <= 4) << distance;
}

TEST_F(EngineTasks, FacingTurnsOnlyWhenTheTargetIsBehind) {
    // A target at the agent's own x counts as lying to the left: it turns an agent facing right
    // and leaves one facing left.
    const struct {
        bool left;
        float targetX;
        bool turns;
    } cases[] = {{false, 0, true}, {true, 0, false}, {false, 3, false}, {true, 3, true}, {true, -3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetX);
        Start(R"({"FlipToTarget": {"target": [)" + std::to_string(c.targetX) + ", 0, 0]}}",
              c.left ? R"({"name": "Agent", "rotation": [0, 180, 0]})" : R"({"name": "Agent"})");
        Frames();
        // An agent ends up facing left if it either started so or turned, but not both.
        EXPECT_EQ(agent->transform->Right().x <= 0, c.left != c.turns);
    }
}

TEST_F(EngineTasks, TurningTasksEndWhenTheyArrive) {
    Start(R"({"RotateTowardAxis": {"degrees": 90, "speed": 50}})");
    // A speed of 50 degrees a second is one degree a step, hence 90 steps.
    EXPECT_EQ(StepsToEnd(), 90);
    EXPECT_NEAR(agent->transform->EulerAngles().z, 90, 0.01f);

    Start(R"({"SetEulerZRotationStep": {"rotationZ": 20, "step": 5}})");
    EXPECT_EQ(StepsToEnd(), 4);
    EXPECT_NEAR(agent->transform->EulerAngles().z, 20, 0.01f);

    // Facing left mirrors the angle, so 30 reads as 360 - 30 = 330. The step is larger than a full
    // turn and must still stop at the goal.
    Start(R"({"SetEulerZRotationStep": {"rotationZ": 30, "step": 500}})",
          R"({"name": "Agent", "rotation": [0, 180, 0]})");
    EXPECT_NE(StepsToEnd(), -1);
    EXPECT_NEAR(agent->transform->EulerAngles().z, 330, 0.01f);
}

}  // namespace
}  // namespace Morvaine
