/*
 * Tests the building steps of enemy graphs one at a time, on a controller that has no behaviour of
 * its own. Steps that need no running world are called directly. The curved move runs inside
 * FixedUpdate through a function the test supplies, and the animation test lets time pass and
 * counts callbacks.
 */
#include "enemies/controllers/enemy_graph.hpp"

#include "data/data_test.hpp"
#include "engine/animation/animator.hpp"

namespace Morvaine {
namespace {

// The steps are the base's own; a bare controller lends them out.
struct BareController : EnemyGraph {
    using EnemyGraph::CheckDirection;
    using EnemyGraph::CheckLife;
    using EnemyGraph::Lerp;
    using EnemyGraph::PlayAnimation;
    using EnemyGraph::SpawnPooledObject;

    /// Run in each fixed step, where a step's time is the fixed step's.
    std::function<void()> each;
    void FixedUpdate() override {
        // Tests that don't set a function leave this empty, and calling an empty std::function
        // throws.
        if (each) each();
    }

    FIELDS(BareController, EnemyGraph)
};
// Spawn asks for this type by name in its JSON, so the name has to be registered.
REGISTER(BareController);

class EnemyControllers : public DataTest {
protected:
    Ref<BareController> Add(const std::string& members = "") {
        // The members are spliced in after the controller's entry and before the closing brace, so
        // a text that isn't empty must begin with a comma.
        return Spawn(R"({"BareController": {})" + members + "}")->GetComponent<BareController>();
    }
};

TEST_F(EnemyControllers, LifeAndFacingChecksCompareAsTheGraphsDo) {
    const auto agent = AddFighter({});
    // The rows sit on the limit and right beside it: 50 against 50 passes EqualTo and
    // GreaterOrEqualTo but fails GreaterThan, which 51 passes. Health of -30 still counts as at or
    // below 0.
    const struct {
        int health;
        float percentage;
        CompareMethod method;
        bool holds;
    } cases[] = {{0, 0, CompareMethod::LessOrEqualTo, true},      {-30, 0, CompareMethod::LessOrEqualTo, true},
                 {1, 0, CompareMethod::LessOrEqualTo, false},     {50, 50, CompareMethod::EqualTo, true},
                 {50, 50, CompareMethod::GreaterThan, false},     {51, 50, CompareMethod::GreaterThan, true},
                 {50, 50, CompareMethod::GreaterOrEqualTo, true}, {49, 50, CompareMethod::LessThan, true}};
    for (const auto& c : cases) {
        agent->health = c.health;
        EXPECT_EQ(BareController::CheckLife(c.percentage, *agent, c.method), c.holds) << c.health;
    }

    const auto controller = Add();
    EXPECT_TRUE(BareController::CheckDirection(Direction::Right, *controller->transform));
    EXPECT_FALSE(BareController::CheckDirection(Direction::Left, *controller->transform));
    // A half turn about y points the agent's right to the left.
    controller->transform->SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(BareController::CheckDirection(Direction::Left, *controller->transform));
    // This replaces the half turn instead of adding to it, so a quarter turn about z alone points
    // right upwards.
    controller->transform->SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(BareController::CheckDirection(Direction::Up, *controller->transform));
    EXPECT_FALSE(BareController::CheckDirection(Direction::Right, *controller->transform));
}

TEST_F(EnemyControllers, ACurvedMoveFollowsASidewaysPushAndStopsOncePastItsEnd) {
    const auto controller = Add();
    Transform& agent = *controller->transform;
    const Curve linear = Curve::Linear(0, 0, 1, 1);
    Vector2 current{0, 0};
    float t = 0;
    // The progress is kept outside the function so that it lasts from step to step. At 50 steps a
    // second each one covers 0.08 in x and 0.04 in y, which makes (2, 1) after 25.
    controller->each = [&] { BareController::Lerp(agent, {0, 0}, current, {4, 2}, linear, t, 1); };
    // Half a second of a one-second move.
    Frames(25);
    EXPECT_NEAR(agent.Position().x, 2, 1e-3);
    EXPECT_NEAR(agent.Position().y, 1, 1e-3);

    // Something pushes it one unit sideways: that step carries the whole move along.
    agent.SetPosition({3, 1, 0});
    // The unpushed path would be at (2.08, 1.04) after this step, and the push of one unit shifts
    // x to 3.08.
    Frames(1);
    EXPECT_NEAR(agent.Position().x, 3.08f, 1e-3);
    EXPECT_NEAR(agent.Position().y, 1.04f, 1e-3) << "only the x is made up for";

    // With the 26 steps before, this makes 56, or 1.12 seconds, which is past the move's one
    // second.
    Frames(30);
    EXPECT_GT(t, 1);
    agent.SetPosition({-5, 7, 0});
    Frames(1);
    EXPECT_EQ(agent.Position(), Vector3(-5, 7, 0)) << "a finished move leaves the agent alone";
    // The function refers to locals of this test, and the controller outlives them.
    controller->each = nullptr;
}

TEST_F(EnemyControllers, TheEndOfAStateCallsBackOnceItHasPlayedOut) {
    const auto controller = Add(R"(, "Animator": {"controller": {"type": "AnimatorController", "states": {
        "Idle": {"loop": 0.5, "0": {}}, "Cry": {"0": {}, "1": {}}}}})");
    const auto animator = controller->GetComponent<Animator>();
    int ended = 0;
    controller->PlayAnimation("Cry", *animator, [&] { ++ended; });
    // Stops just short of Cry's one second, and the next run goes just past it, so the callback is
    // pinned between 0.9 and 1.1.
    RunFor(0.9);
    EXPECT_EQ(ended, 0);
    RunFor(0.2);
    EXPECT_EQ(ended, 1);

    // A looping state already past its first length has nothing left to wait for.
    animator->Play("Idle");
    RunFor(0.7);
    // Idle loops every 0.5 and is at 0.7 here. Had the call restarted it or waited for the next
    // loop's end, two frames would be too few for the callback.
    controller->PlayAnimation("Idle", *animator, [&] { ++ended; });
    Frames(2);
    EXPECT_EQ(ended, 2);
    // About four more loops pass, and none of them may call back again.
    RunFor(2);
    EXPECT_EQ(ended, 2);
}

TEST_F(EnemyControllers, PooledSpawnsStandOnTheFlatOfTheWorld) {
    const auto original = Spawn(R"({"name": "Spark", "active": false})");
    const auto spawned = BareController::SpawnPooledObject(Ref<Transform>(original->transform), {1, 2, 5});
    // The x and y asked for are kept, while the depth of 5 becomes 0.
    EXPECT_EQ(spawned->Position(), Vector3(1, 2, 0));
}

}  // namespace
}  // namespace Morvaine
