/*
 * Runs single tasks of boss attacks on a bare agent, without the boss's body, animator or full
 * graph. A test wraps its task in a small graph, plays some time, and then reads either the lists
 * the task wrote into graph variables or the objects it spawned in the scene. The times are chosen
 * to fall between the steps of an attack, so changing a delay in a task's JSON means changing the
 * waits beside it.
 */
#include "data/data_test.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/projectiles/projectile.hpp"
#include "enemies/parts/companions.hpp"
#include "engine/graph/graph.hpp"

namespace Morvaine {
namespace {

/// One task of a boss's attack, run once by a graph on an agent.
class BossAttacks : public DataTest {
protected:
    // Splices the task in as the root of a graph that already declares the lists a task may write
    // to, and puts that graph on a new agent. Two frames are played before returning, so a task
    // that ends at once is already over. The owner field is replaced on each call, so List and
    // later checks see the latest run.
    Ref<GraphOwner> Run(const std::string& task, const std::string& agent = R"({"name": "Boss"})") {
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph",
            "using": ["Morvaine.Graphs.Specials", "Morvaine.Graphs.AI", "Morvaine.Graphs.AI.Garden"],
            "variables": {"list<Vector3> walls": [], "list<Quaternion> turns": [], "list<Vector3> floor": [],
                          "list<Vector2> garden": []},
            "root": )" + task + "}"));
        owner = Spawn(agent)->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        Frames(2);
        return owner;
    }
    template <class T>
    std::vector<T> List(std::string_view name) const {
        std::vector<T> items;
        Variable* variable = owner->GetVariable(name);
        // An undeclared name is reported and gives an empty list, so the test goes on to its own
        // size checks instead of dereferencing null.
        if (!variable) {
            ADD_FAILURE() << "no variable " << name;
            return items;
        }
        GraphList& list = **variable->As<ListRef>();
        for (size_t i = 0; i < list.Count(); ++i) items.push_back(list.At<T>(i));
        return items;
    }

    Ref<GraphOwner> owner;
};

TEST_F(BossAttacks, DanusThornsTakeDistinctSpotsAndAWallEitherSideOfHer) {
    Run(R"({"DanuThornPoints": {"thornVerticalReference": "#Column", "thornHorizontalReference": "#Row",
        "thornsVerticalCount": 3, "thornsVerticalPoints": 5, "thornsVerticalSpacing": 1,
        "thornsHorizontalCount": 9, "thornsHorizontalPoints": 4, "thornsHorizontalSpacing": 2,
        "verticalRotations": "$turns", "verticalPositions": "$walls", "horizontalPositions": "$floor"}})",
        R"({"name": "Boss", "position": [1, 0],
            "children": {"Column": {"position": [3, 3]}, "Row": {"position": [-1, 0]}}})");
    const auto walls = List<Vector3>("walls");
    const auto turns = List<Quaternion>("turns");
    ASSERT_EQ(walls.size(), 3u);
    ASSERT_EQ(turns.size(), 3u);
    std::set<float> heights;
    for (size_t i = 0; i < walls.size(); ++i) {
        // Kept as a set across both walls, so two thorns at one height count once even when they
        // stand on opposite sides. The column's centre is at y 3, and five points spaced 1 apart
        // around it give the heights 1 to 5.
        heights.insert(walls[i].y);
        // The column at x 4, or its mirror about Danu at x -2, turned to face the room.
        const bool mirrored = std::abs(walls[i].x + 2) < 1e-4f;
        EXPECT_TRUE(mirrored || std::abs(walls[i].x - 4) < 1e-4f) << walls[i].x;
        // The height of the turned x axis is the sine of the turn: 1 for a quarter turn one way on
        // the mirrored wall, -1 for the opposite turn on the other.
        const float z = (turns[i] * Vector3(1, 0, 0)).y;
        EXPECT_NEAR(z, mirrored ? 1 : -1, 1e-4f);
        EXPECT_GE(walls[i].y, 1 - 1e-4f);
        EXPECT_LE(walls[i].y, 5 + 1e-4f);
    }
    EXPECT_EQ(heights.size(), 3u) << "three heights of the five, none twice";
    // More thorns asked than spots: each spot once, centred on the row.
    auto floor = List<Vector3>("floor");
    // The order in which spots are handed out is not part of the check, so they are sorted first.
    // The row stands at 1 - 1 = 0, and four points 2 apart around it give -3, -1, 1 and 3, though
    // nine thorns were asked for.
    std::ranges::sort(floor, {}, &Vector3::x);
    EXPECT_EQ(floor, (std::vector<Vector3>{{-3, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {3, 0, 0}}));
}

TEST_F(BossAttacks, EloriasGardenGrowsBetweenTheLimitsAndLeavesItsGaps) {
    const struct {
        float spacing, distance;
        int safe;
        size_t grown;
    } cases[] = {{1, 1.5f, 0, 7}, {1, 1.5f, 2, 5}, {1, 1.5f, 50, 0}, {1, 9, 0, 0}, {0, 1, 0, 0}, {-1, 1, 0, 0}};
    // With spacing 1 and distance 1.5 the points step outward from the boss at x 0: 1.5, 2.5, 3.5
    // and 4.5 on the right, -1.5, -2.5 and -3.5 on the left, seven in all. Two safe points leave
    // five, and 50 leave none rather than a negative count. A distance of 9 lies beyond both
    // limits.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spacing " << c.spacing << ", distance " << c.distance);
        Run(fmt::format(R"({{"EloriaGardenGrowth": {{"leftLimit": [-4, 0, 0], "rightLimit": [5, 0, 0],
            "spacing": {}, "distance": {}, "safePoints": {}, "returnedPoints": "$garden"}}}})",
                        c.spacing, c.distance, c.safe),
            R"({"name": "Boss", "position": [0, 2]})");
        const auto garden = List<Vector2>("garden");
        EXPECT_EQ(garden.size(), c.grown);
        for (const Vector2 point : garden) {
            EXPECT_GT(point.x, -4);
            EXPECT_LT(point.x, 5) << "a point on a limit is not in it";
            EXPECT_GE(std::abs(point.x), c.distance);
            // The height comes from the boss at y 2, not from the limits, which are given at y 0.
            EXPECT_EQ(point.y, 2);
        }
        Destroy(owner->sceneObject);
    }
    EXPECT_EQ(Logged("nothing grows"), 2) << "no spacing, and one the wrong way, are told";
}

TEST_F(BossAttacks, AmonsPillarsFollowTheirWarningsPairByPairAndNoPairsEndAtOnce) {
    AddContent("props/pillar.json", R"({"Lifetime": {}, "children": {"Strike": {"HitBox": {}}}})");
    AddContent("props/warning.json", R"({"ParticleSystem": {}, "ParticleVFX": {"particles": "#"}})");
    Run(R"({"AmonExplosivePunch": {"delay": 0.1, "count": 3, "spacing": 1, "preparationTime": 0.5, "distance": 2,
        "duration": 0.8, "damage": {"Value": [20, 30]}, "explosivePillar": "props/pillar",
        "punchParticle": "props/warning"}})");
    // Pillars are counted by Lifetime and warnings by ParticleVFX; each of the two templates
    // carries just one of these, so the counts cannot mix.
    const auto pillars = [] { return Scenes::FindComponents<Lifetime>().size(); };
    const auto warnings = [] { return Scenes::FindComponents<ParticleVFX>().size(); };
    // A pillar comes 0.5 s after its warning, so at 0.35 s the warnings are out and even the first
    // pillar is still to come.
    RunFor(0.35);
    EXPECT_EQ(warnings(), 6u) << "three pairs, a tenth of a second apart";
    EXPECT_EQ(pillars(), 0u);
    RunFor(0.4);
    EXPECT_EQ(pillars(), 6u);
    std::set<float> spots;
    for (const Ref<Lifetime>& pillar : Scenes::FindComponents<Lifetime>()) {
        spots.insert(pillar->transform->Position().x);
        // The first pair rose at about 0.5 s and has stood for roughly a quarter of a second,
        // which leaves a little over 0.5 of its 0.8.
        EXPECT_GT(pillar->lifeTime, 0.5f) << "counting down from its 0.8 s";
        EXPECT_LE(pillar->lifeTime, 0.8f);
        EXPECT_EQ(pillar->GetComponentInChildren<HitBox>()->DamageData()->Value, Vector2Int(20, 30));
    }
    // The first pair stands at the distance of 2 on either side of the boss, and each later pair
    // one spacing further out: 2, 3, 4 and their mirrors.
    EXPECT_EQ(spots, (std::set<float>{-4, -3, -2, 2, 3, 4}));
    EXPECT_FALSE(owner->IsRunning()) << "over once the last pair is out";

    // A punch of no pairs warns nothing and is over.
    Run(R"({"AmonExplosivePunch": {"delay": 0.1, "count": 0, "explosivePillar": "props/pillar",
        "punchParticle": "props/warning"}})");
    EXPECT_FALSE(owner->IsRunning());
}

TEST_F(BossAttacks, ThornsWarnOnTheirSpotsThenGrowTurnedAsToldAndStrike) {
    AddContent("props/thorn.json", R"({"Lifetime": {}, "HitBox": {}})");
    AddContent("props/thorn_warning.json", R"({"Lifetime": {}})");
    // Two growths run side by side under the policy All, so the graph ends when both have. One
    // takes Vector3 spots with a turn for the first of two only; the other takes Vector2 spots and
    // no turns, which covers both kinds of list and the missing turns.
    auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.AI.Garden"],
        "variables": {"list<Vector3> spots": [[1, 2, 0], [-3, 4, 0]], "list<Quaternion> turns": [[0, 0, 90]],
          "list<Vector2> garden": [[5, 0]]},
        "root": {"parallel": [
          {"GrowAt": {"warning": "props/thorn_warning", "growth": "props/thorn", "points": "$spots", "turns": "$turns",
            "damage": {"Value": [7, 8]}, "warnTime": 0.5, "growTime": 0.6}},
          {"GrowAt": {"warning": "props/thorn_warning", "growth": "props/thorn", "points": "$garden", "turns": null,
            "damage": {"Value": [7, 8]}, "warnTime": 0.5, "growTime": 0.6}}], "policy": "All"}})"));
    owner = Spawn(R"({"name": "Boss"})")->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
    const auto grown = [] {
        std::vector<Ref<HitBox>> found;
        for (const Ref<HitBox>& thorn : Scenes::FindComponents<HitBox>())
            if (thorn->sceneObject->IsActiveInHierarchy()) found.push_back(thorn);
        return found;
    };
    const auto warnings = [] {
        // Thorns have a Lifetime too, so a warning is told from a thorn by its lack of a hit box.
        return std::ranges::count_if(Scenes::FindComponents<Lifetime>(), [](const Ref<Lifetime>& shown) {
            return shown->sceneObject->IsActiveInHierarchy() && !shown->GetComponent<HitBox>();
        });
    };
    RunFor(0.3);
    EXPECT_EQ(warnings(), 3) << "a warning on every spot";
    EXPECT_TRUE(grown().empty()) << "nothing grows while it warns";
    RunFor(0.3);
    const auto thorns = grown();
    ASSERT_EQ(thorns.size(), 3u);
    for (const Ref<HitBox>& thorn : thorns) {
        const Vector3 at = thorn->transform->Position();
        // The sideways part of the thorn's up axis: 0 when it stands upright, -1 after a turn of
        // 90 degrees.
        const float up = (thorn->transform->Rotation() * Vector3(0, 1, 0)).x;
        // The first spot has its turn, a quarter to the left; the others stand upright.
        if (at == Vector3(1, 2, 0))
            EXPECT_NEAR(up, -1, 1e-4f);
        else
            EXPECT_NEAR(up, 0, 1e-4f) << at.x;
        EXPECT_TRUE(at == Vector3(1, 2, 0) || at == Vector3(-3, 4, 0) || at == Vector3(5, 0, 0));
        ASSERT_TRUE(thorn->DamageData());
        EXPECT_EQ(thorn->DamageData()->Value, Vector2Int(7, 8));
    }
    EXPECT_FALSE(owner->IsRunning()) << "over once all has grown";
    EXPECT_EQ(warnings(), 0) << "the warnings end as the thorns grow";
    // This brings the time to about 1.3 s, past the 0.5 s of warning and 0.6 s of growth that end
    // at 1.1 s.
    RunFor(0.7);
    EXPECT_TRUE(grown().empty()) << "gone after their time";
}

TEST_F(BossAttacks, SpheresCircleTheirCasterThenFlyAtTheHero) {
    AddContent("props/sphere.json", R"({"Rigidbody": {"gravityScale": 0}, "CircleCollider": {"isTrigger": true},
        "LifetimeProjectile": {}})");
    const auto hero = Spawn(R"({"name": "Hero"})", {.position = Vector2{6, 0}});
    PlayerReference::PlayerCenter = hero->transform;
    Run(R"({"CircleThenLoose": {"sphere": "props/sphere", "count": 4, "radius": 1.5, "lapSeconds": 1,
        "circleSeconds": 0.6, "delay": 0.2, "speed": 5, "damage": {"Value": [3, 4]}}})",
        R"({"name": "Boss", "position": [0, 3]})");
    const auto spheres = [] { return Scenes::FindComponents<LifetimeProjectile>(); };
    ASSERT_EQ(spheres().size(), 4u);
    for (const auto& sphere : spheres())
        EXPECT_NEAR(Distance(Vector2(sphere->transform->Position()), Vector2(0, 3)), 1.5f, 1e-3f);
    RunFor(0.3);
    for (const auto& sphere : spheres()) {
        EXPECT_NEAR(Distance(Vector2(sphere->transform->Position()), Vector2(0, 3)), 1.5f, 1e-3f) << "still circling";
        // While they circle, the spheres move without any velocity on their bodies; the speed
        // appears when they are loosed.
        EXPECT_EQ(sphere->GetComponent<Rigidbody>()->velocity, Vector2()) << "held, not yet loosed";
    }
    // Circling for 0.6 s and the delay of 0.2 s are over at 0.8 s, and this wait ends at about 0.9
    // s, so the spheres are already in flight.
    RunFor(0.6);
    EXPECT_FALSE(owner->IsRunning());
    for (const auto& sphere : spheres()) {
        const Vector2 velocity = sphere->GetComponent<Rigidbody>()->velocity;
        const Vector2 way = Vector2(6, 0) - Vector2(sphere->transform->Position());
        EXPECT_NEAR(velocity.Length(), 5, 1e-3f);
        // A positive dot product means the angle between flight and hero is under 90 degrees; the
        // exact aim is left open.
        EXPECT_GT(velocity.x * way.x + velocity.y * way.y, 0) << "toward the hero";
    }
    // The reference is static and outlasts the test, so it must not go on pointing at this test's
    // hero.
    PlayerReference::PlayerCenter = nullptr;
}

TEST_F(BossAttacks, AManaDrainTakesItsValuesFromTheGraph) {
    Run(R"({"SetupManaDrain": {"owner": "#Boss", "orbManaPercentAmount": [0.1, 0.2], "spawnOrbsTime": 0.5,
        "orbSpeed": 3, "orbRotationSpeed": 90, "orbDisappearDistance": 0.4, "duration": 6}})",
        R"({"name": "Boss", "ManaDrain": {}})");
    const Ref<ManaDrain> drain = owner->GetComponent<ManaDrain>();
    EXPECT_EQ(drain->Owner.Get(), owner->transform);
    EXPECT_EQ(drain->OrbManaPercentAmount, Vector2(0.1f, 0.2f));
    EXPECT_EQ(std::tuple(drain->SpawnOrbsTime, drain->OrbSpeed, drain->OrbRotationSpeed, drain->OrbDisappearDistance,
                         drain->Duration),
              std::tuple(0.5f, 3.f, 90.f, 0.4f, 6.f));
}

}  // namespace
}  // namespace Morvaine
