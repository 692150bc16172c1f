/*
 * Runs enemy AI graph tasks one at a time and checks what each leaves behind. A test writes a
 * small graph as JSON with its input and output variables, Run starts it on a newly spawned
 * object, and Read or List turns the variables back into C++ values. Most tests walk a table of
 * cases and build a fresh graph and object for each, so that no case sees the state of another.
 * The start-up tasks are also checked against the shared GameSettings records and the components
 * that they set up.
 */
#include <fmt/ranges.h>

#include "data/data_test.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/cave_settings.hpp"
#include "data/enemies/float_lands_settings.hpp"
#include "enemies/enemy.hpp"
#include "engine/base/random.hpp"
#include "engine/graph/graph.hpp"
#include "engine/host/preferences.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

namespace {

class EnemyTasks : public DataTest {
protected:
    // Clears the draw function that a test may have put in, since a fixed draw would otherwise
    // carry over into whatever runs next in the same process.
    ~EnemyTasks() override { Random::Replace({}); }

    /// Runs a graph on a new object for one step.
    Ref<GraphOwner> Run(const std::string& body, const std::string& object = R"({"name": "Agent"})") {
        // The body is pasted inside the graph's outer braces, so it must be a list of members
        // without braces of its own. The cast to a reference throws if the JSON builds anything
        // but a Graph.
        auto& graph = dynamic_cast<Graph&>(BuildAsset(
            R"({"type": "Graph", "using": ["Morvaine.Graphs.AI", "Morvaine.Graphs.Analyzers"], )" + body + "}"));
        const auto agent = Spawn(object);
        const auto owner = agent->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        // Results are read after these two frames, so a task that needs longer must be given more
        // frames by its test, as the patrol is.
        Frames(2);
        return owner;
    }
    template <class T>
    static T Read(const GraphOwner& owner, std::string_view name) {
        // Convert fills the local through its place instead of returning a value, so T decides
        // which type the variable is turned into.
        T value{};
        GraphTypes::Convert(owner.GetVariable(name)->Get(), PlaceOfValue(value));
        return value;
    }
    static std::vector<float> List(const GraphOwner& owner, std::string_view name) {
        std::vector<float> weights;
        // Each element is taken as a float, so this fits only variables declared as list<float>.
        for (const Value& item : Read<ListRef>(owner, name)->items) weights.push_back(item.Get<float>());
        return weights;
    }
};

// The draw is a share of the summed weights, and the end of a share still belongs to it. For [2,
// 0, 2] the sum is 4: a draw of 0.5 gives 2, still index 0, while 0.51 gives 2.04 and passes over
// the zero to index 2. A draw of 1 stops at the last weight above zero. A draw of exactly 0 gives
// index 0 even when its weight is 0, and so does a list of zeros.
TEST_F(EnemyTasks, RandomIndexDrawsByWeightAndNeverAZero) {
    const struct {
        const char* weights;
        float draw;
        int index;
    } cases[] = {{"[0, 0, 0]", 0.5f, 0}, {"[0, 5]", 0, 0},        {"[0, 5]", 0.01f, 1},
                 {"[2, 0, 2]", 0.5f, 0}, {"[2, 0, 2]", 0.51f, 2}, {"[0.1, 0.2, 0.7, 0]", 1, 2}};
    for (const auto& c : cases) {
        Random::Replace([draw = c.draw] { return draw; });
        // The index starts at -1, which no case expects, so a task that never writes it fails.
        // Braces of the JSON are doubled because fmt reads single ones as places for arguments.
        const auto owner = Run(fmt::format(R"("variables": {{"list<float> weights": {}, "int index": -1}},
            "root": {{"RandomIndex": {{"actionChance": "$weights", "actionIndex": "$index"}}}})",
                                           c.weights));
        EXPECT_EQ(Read<int>(*owner, "index"), c.index) << c.weights << " at " << c.draw;
    }
}

// The agent stands at x 0, so targetX is the distance. With limits of 2 and 5, 1.99 is short and
// zeroes index 0, both 2 and 5 count as average and zero index 1, and 5.01 is long and zeroes
// index 2.
TEST_F(EnemyTasks, AnalyzersZeroACopyByBandAndByRepeats) {
    const auto agent = R"({"name": "Agent", "position": [0, 0]})";
    const struct {
        float targetX;
        std::vector<float> expected;
    } bands[] = {{1.99f, {0, 1, 1}}, {2, {1, 0, 1}}, {5, {1, 0, 1}}, {5.01f, {1, 1, 0}}};
    for (const auto& band : bands) {
        const auto owner = Run(fmt::format(R"("variables": {{"list<float> in": [1, 1, 1], "list<float> out": []}},
            "root": {{"AverageDistance": {{"enter": "$in", "target": [{}, 0, 0], "averageDistance": [2, 5],
              "shortRemovedIndex": [0], "avarageRemovedIndex": [1], "longRemovedIndex": [2], "resultObject": "$out"}}}})",
                                           band.targetX),
                               agent);
        EXPECT_EQ(List(*owner, "out"), band.expected) << band.targetX;
        EXPECT_EQ(List(*owner, "in"), (std::vector<float>{1, 1, 1})) << "the input stays whole";
    }

    // Action 1 may come twice in a row, then not again until another has come between.
    const auto owner = Run(R"("variables": {"list<float> in": [1, 1], "list<float> out": [], "int last": 1,
        "list<int> limits": [0, 2]},
        "root": {"repeat": "forever", "do": {"SequenceAnalyzer": {"chancesEnter": "$in", "lastAction": "$last",
          "actionsLimit": "$limits", "resultChance": "$out"}}})");
    // Nothing in the graph changes the last action, so each pass of the loop meets action 1 again
    // and uses up its limit of 2. Action 0 keeps its weight although its limit is 0.
    EXPECT_EQ(List(*owner, "out"), (std::vector<float>{1, 0}));
}

// Index 0 is zeroed when the point is inside the box and index 1 when it is outside. The box spans
// x 1 to 3 and y -1 to 3, so the point (2, 1) is inside, but for an agent turned about y it moves
// to x -2 and is outside. WithinAnalizer needs its corners in order: with them swapped, even (2,
// 1) counts as outside.
TEST_F(EnemyTasks, PlaceAndFacingAnalyzersZeroTheChoicesThatDoNotFit) {
    const char* inOrder = R"("leftUpLimit": [1, 3, 0], "rightDownLimit": [3, -1, 0])";
    const char* swapped = R"("leftUpLimit": [3, -1, 0], "rightDownLimit": [1, 3, 0])";
    const struct {
        const char *agent, *task, *limits, *expected;
    } cases[] = {
        // The point ahead, mirrored in x and y by the facing.
        {R"({})", R"("DisplacementAnalyzer": {"displacementSpace": [2, 1, 0], )", inOrder, "[0, 1]"},
        {R"({"rotation": [0, 180, 0]})", R"("DisplacementAnalyzer": {"displacementSpace": [2, 1, 0], )", inOrder,
         "[1, 0]"},
        {R"({"position": [2, 1]})", R"("WithinAnalizer": {)", inOrder, "[0, 1]"},
        {R"({"position": [2, 1]})", R"("WithinAnalizer": {)", swapped, "[1, 0]"},
        // Its bounds are left out.
        {R"({"position": [1, 1]})", R"("WithinAnalizer": {)", inOrder, "[1, 0]"},
    };
    for (const auto& c : cases) {
        // The task text opens the task's object and leaves it open; the format adds the shared
        // members and closes it.
        const auto owner = Run(fmt::format(R"("variables": {{"list<float> in": [1, 1], "list<float> out": []}},
            "root": {{{}"chanceEnter": "$in", "resultChance": "$out", "axis": "Both", "insideRemovedIndex": [0],
            "outRemovedIndex": [1], {}}}}})",
                                           c.task, c.limits),
                               c.agent);
        // Compared as text, which works because fmt prints whole floats without a decimal point.
        EXPECT_EQ(fmt::format("[{}]", fmt::join(List(*owner, "out"), ", ")), c.expected) << c.agent << c.task;
    }
}

// Unlike WithinAnalizer, IsInside takes its corners in either order and counts a point on the
// limit, such as (1, 3), as inside. CheckCornered needs both the target and the limit behind the
// agent to be nearer than the minimum: a limit 0.5 away on the target's own side does not count.
// CheckRotation treats -90 and 270 as the same angle, but one degree more fails.
TEST_F(EnemyTasks, CornerSideFacingAndTurnChecksAnswerOnTheAgentsPlace) {
    const struct {
        const char *agent, *condition;
        bool answer;
    } cases[] = {
        {R"({"position": [2, 1]})",
         R"("IsInside": {"leftUpLimit": [3, -1, 0], "rightDownLimit": [1, 3, 0], "axis": "Both"})", true},
        {R"({"position": [1, 3]})",
         R"("IsInside": {"leftUpLimit": [1, 3, 0], "rightDownLimit": [3, -1, 0], "axis": "Both"})", true},
        {R"({"position": [0, 1]})",
         R"("IsInside": {"leftUpLimit": [1, 3, 0], "rightDownLimit": [3, -1, 0], "axis": "Y"})", true},
        {R"({"position": [0, 1]})", R"("IsInside": {"leftUpLimit": [1, 3, 0], "rightDownLimit": [3, -1, 0]})", false},
        // Near the hero, with the wall close behind.
        {R"({})",
         R"("CheckCornered": {"target": [1, 0, 0], "leftLimit": [-1, 0, 0], "rightLimit": [9, 0, 0], "minimumDistance": 1.5})",
         true},
        {R"({})",
         R"("CheckCornered": {"target": [1, 0, 0], "leftLimit": [-3, 0, 0], "rightLimit": [0.5, 0, 0], "minimumDistance": 1.5})",
         false},
        {R"({})",
         R"("CheckCornered": {"target": [5, 0, 0], "leftLimit": [-1, 0, 0], "rightLimit": [9, 0, 0], "minimumDistance": 1.5})",
         false},
        {R"({"rotation": 35})", R"("CheckDirection": {"direction": "Up"})", true},
        {R"({"rotation": 25})", R"("CheckDirection": {"direction": "Up"})", false},
        {R"({"rotation": [0, 180, 0]})", R"("CheckDirection": {"direction": "Left"})", true},
        {R"({"rotation": [0, 180, 0]})", R"("CheckDirection": {"direction": "Right"})", false},
        {R"({"rotation": -90})", R"("CheckRotation": {"rotation": [0, 0, 270]})", true},
        {R"({"rotation": -90})", R"("CheckRotation": {"rotation": [0, 0, 271]})", false},
        {R"({})", R"("CheckTargetDirection": {"target": [1, 0, 0], "direction": "Right"})", true},
        {R"({})", R"("CheckTargetDirection": {"target": [1, 0, 0], "direction": "Left"})", false},
        {R"({})", R"("CheckTargetDirection": {"target": [1, 0, 0], "direction": "Up"})", false},
    };
    for (const auto& c : cases) {
        // The sequence reaches SetBool only if the condition succeeds, so the variable stays false
        // on a failed check.
        const auto owner = Run(std::string(R"("variables": {"bool yes": false}, "root": {"sequence": [{)") +
                                   c.condition + R"(}, {"SetBool": {"variable": "$yes"}}]})",
                               c.agent);
        EXPECT_EQ(Read<bool>(*owner, "yes"), c.answer) << c.agent << " " << c.condition;
    }
}

TEST_F(EnemyTasks, StartUpCopiesTheRecordDerivesTheRestAndSetsTheEnemyUp) {
    // An enemy's health depends on the difficulty, so it is fixed here before the task sets the
    // enemy up.
    Preferences::SetInt("difficulty", 1);
    SpiderSettings& spider = *GameSettings::Areas().cave->spider;
    const auto owner = Run(R"("variables": {"float flipToPlayerTimer": 0, "Vector2 jumpCooldownRange": [0, 0],
        "float chaseRangeExtraDistance": 0, "float chaseRange": 0, "float speed": 0, "Animator animator": "#",
        "CircleCollider sight": "#Sight", "Rigidbody body": "#"},
        "root": {"SpiderInit": {"flipToPlayerTimer": "$flipToPlayerTimer", "jumpCooldownRange": "$jumpCooldownRange",
          "chaseRangeExtraDistance": "$chaseRangeExtraDistance", "chaseRange": "$chaseRange",
          "animatorSpeedMultiplier": "$speed", "animator": "$animator", "sightCircleCollider": "$sight",
          "rigidbody2d": "$body"}})",
                           R"({"name": "Spider", "Rigidbody": {}, "BoxCollider": {}, "Enemy": {},
        "Animator": {"controller": {"floats": {"SpeedMultiplier": 1.2}, "states": {"Walk": {}}}},
        "children": {"Sight": {"CircleCollider": {"isTrigger": true, "radius": 4}}}})");
    EXPECT_EQ(Read<float>(*owner, "flipToPlayerTimer"), spider.FlipToPlayerTimer);
    EXPECT_EQ(Read<Vector2>(*owner, "jumpCooldownRange"), spider.JumpCooldownRange);
    // Derived, not copied: the radius 4 of the sight collider plus the extra distance of the
    // record.
    EXPECT_FLOAT_EQ(Read<float>(*owner, "chaseRange"), 4 + spider.ChaseRangeExtraDistance);
    // Comes from the SpeedMultiplier float of the animator's controller, not from the record.
    EXPECT_FLOAT_EQ(Read<float>(*owner, "speed"), 1.2f);
    EXPECT_EQ(owner->GetComponent<Rigidbody>()->gravityScale, spider.GravityScale);
    const auto enemy = owner->GetComponent<Enemy>();
    // The enemy refers to the shared record itself, so the addresses must match.
    EXPECT_EQ(enemy->enemyData.Get(), &spider);
    EXPECT_EQ(enemy->currentHealth, spider.MaxHealth());
}

TEST_F(EnemyTasks, APatrolTurnsAtTheLedgeByTheColliderThatItHasNow) {
    // A walker keeps the collider that gives it its feet: a wider one that takes its place must be seen.
    Spawn(R"({"name": "Floor", "layer": "Ground", "BoxCollider": {"size": [10, 1]}})", {.position = Vector3{0, -0.5f}});
    // The long duration keeps the patrol going through both measurements.
    const auto owner =
        Run(R"("using": ["Morvaine.Graphs.AI.Moves"], "root": {"Patrol": {"speed": 2, "duration": 1000}})",
            R"({"name": "Agent", "layer": "Enemy", "Rigidbody": {"freezeRotation": true},
                "BoxCollider": {"size": [0.4, 0.4], "offset": [0, 0.2]}})");
    const Ref<Transform> walker = owner->transform;
    // Gives the greatest distance from the middle on either side over 400 frames. The floor's top
    // is at y 0, so a walker that fell off shows a lower y at the end.
    const auto farthest = [&] {
        float most = 0;
        for (int frame = 0; frame < 400; ++frame) {
            Frames();
            most = std::max(most, std::abs(walker->Position().x));
        }
        EXPECT_GT(walker->Position().y, -0.1f) << "walked off the floor";
        return most;
    };
    // The floor ends at 5 and half the body is 0.2, so the turn comes just short of 4.8.
    EXPECT_NEAR(farthest(), 4.75f, 0.1f);
    Destroy(walker->sceneObject->GetComponent<BoxCollider>().Get());
    walker->sceneObject->AddComponent<BoxCollider>([](BoxCollider& box) {
        box.size = {3, 0.4f};
        box.offset = {0, 0.2f};
    });
    Frames();
    // Half the new body is 1.5, so the turn comes just short of 3.5. A patrol that kept the old
    // width would go on to about 4.75.
    EXPECT_NEAR(farthest(), 3.45f, 0.1f);
}

TEST_F(EnemyTasks, SkyStartUpsDeriveTheirRangesAndMultipliersFromWhatTheyWrote) {
    FloatLandsSettings& sky = *GameSettings::Areas().floatLands;
    // These values go into the shared records before the graphs start, because the tasks read them
    // while they run.
    sky.wormBaby->EmergeOffsetX = 3;
    sky.tribalGiant->BattleAnimationSpeed = 1.5f;
    sky.bird->StartFollowDistance = 6;
    sky.bird->StopFollowExtraDistance = 2;

    const auto worm = Run(R"("variables": {"Vector2 range": [0, 0], "float ahead": 0},
        "root": {"WormBabyInit": {"emergeOffsetXRange": "$range", "predictionDurationToEmerge": "$ahead"}})",
                          R"({"name": "Worm", "Rigidbody": {}, "BoxCollider": {}, "Enemy": {}})");
    // One offset of 3 becomes a range on both sides, from -3 to 3.
    EXPECT_EQ(Read<Vector2>(*worm, "range"), Vector2(-3, 3));
    EXPECT_EQ(Read<float>(*worm, "ahead"), sky.wormBaby->PredictionDurationToEmerge);

    const auto giant = Run(R"("variables": {"float normal": 0, "float battle": 0, "float back": 0,
        "Animator animator": "#", "Rigidbody body": "#", "HitBox skull": "#Skull"},
        "root": {"TribalGiantInit": {"defaultSpeedMultiplier": "$normal", "battleSpeedMultiplier": "$battle",
          "battleReverseSpeedMultiplier": "$back", "animator": "$animator", "rigidbody2d": "$body",
          "skullHitBox": "$skull"}})",
                           R"({"name": "Giant", "Rigidbody": {}, "BoxCollider": {}, "Enemy": {},
        "Animator": {"controller": {"floats": {"SpeedMultiplier": 0.8}, "states": {"Walk": {}}}},
        "children": {"Skull": {"BoxCollider": {"isTrigger": true}, "HitBox": {}}}})");
    EXPECT_FLOAT_EQ(Read<float>(*giant, "normal"), 0.8f);
    EXPECT_FLOAT_EQ(Read<float>(*giant, "battle"), 1.5f);
    // The reverse multiplier is the battle speed negated, while the normal one comes from the
    // animator.
    EXPECT_FLOAT_EQ(Read<float>(*giant, "back"), -1.5f);
    EXPECT_EQ(giant->GetComponent<Rigidbody>()->gravityScale, sky.tribalGiant->Gravity);

    const auto bird = Run(R"("variables": {"float stop": 0, "TrailGenerator trail": "#"},
        "root": {"Init.BirdInit": {"StopFollowDistance": "$stop", "trailGenerator": "$trail"}})",
                          R"({"name": "Bird", "Rigidbody": {}, "BoxCollider": {}, "Enemy": {},
        "SpriteRenderer": {}, "TrailGenerator": {"spriteRenderer": "#"}})");
    // The stop distance is the start distance plus the extra: 6 + 2.
    EXPECT_FLOAT_EQ(Read<float>(*bird, "stop"), 8);
}

}  // namespace

}  // namespace Morvaine
