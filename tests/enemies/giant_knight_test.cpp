/*
 * Checks the giant knight's shock wave by itself, then his retreat and his sword in a real fight.
 * The wave test runs the spawning task in a small graph over two pieces of ground and compares
 * where the explosions stand. The fight tests set numbers in the shared cathedral record before
 * the knight is placed, watch him through his animator, his position and the object pool, and
 * write the authored numbers back at the end.
 */
#include "core/pool/object_pool.hpp"
#include "data/data_test.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "engine/graph/graph.hpp"
#include "engine/scene/scene.hpp"

namespace Morvaine {

namespace {

using GiantKnight = DataTest;

// Each step drops an explosion onto the floor ahead; a step over a gap is spent with none, and a count below one
// still makes the first step.
TEST_F(GiantKnight, TheShockWaveStepsAlongTheFloorAndSkipsItsGaps) {
    // The first floor runs from -2.5 to 2.5 and the second from 3.7 to 13.7, both with their top
    // at height 0. Steps of 1 from 0.5 land on 0.5, 1.5, 2.5, 3.5, 4.5 and 5.5. The one at 3.5
    // falls in the gap, so six steps leave five explosions.
    Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [5, 1]}})", {.position = Vector2{0, -0.5f}});
    Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [10, 1]}})", {.position = Vector2{8.7f, -0.5f}});
    const struct {
        int amount;
        std::vector<float> at;
    } cases[] = {{0, {0.5f}}, {1, {0.5f}}, {6, {0.5f, 1.5f, 2.5f, 4.5f, 5.5f}}};
    for (const auto& c : cases) {
        auto& graph = dynamic_cast<Graph&>(BuildAsset(fmt::format(R"({{"type": "Graph",
            "variables": {{"HitBox explosion": "enemies/cathedral/effects/knight_explosion", "DamageData damage": {{}}}},
            "root": {{"Morvaine.Graphs.Instantiate.GiantKnightSpawnExplosions": {{"prefab": "$explosion",
              "timeBetweenSpawns": 0.01, "damage": "$damage", "spawnsDistance": 1, "attackDirection": [1, 0, 0],
              "amount": {}, "raycastOrigin": [0.5, 2, 0], "raycastDirection": [0, -1, 0], "checkGroundDistance": 4,
              "layers": ["Ground"]}}}}}})",
                                                                  c.amount)));
        const auto agent = Spawn(R"({"name": "Knight"})");
        agent->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        Frames(10);
        std::vector<float> found;
        for (const Ref<AnimationVFX>& blast : Scenes::FindComponents<AnimationVFX>())
            found.push_back(blast->transform->Position().x);
        // The order in which the scene lists its components is not what is tested, so the
        // positions are sorted before they are compared one by one.
        std::ranges::sort(found);
        ASSERT_EQ(found.size(), c.at.size()) << c.amount << " steps";
        for (size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], c.at[i], 0.01f);
        Destroy(agent.Get());
        // Lets the explosions play out, since the next case counts those it finds in the whole
        // scene.
        RunFor(1);
    }
}

using GiantKnightFight = AreaEnemies;

// After each blow he gives ground: as many steps back as his record draws, at his walking pace.
TEST_F(GiantKnightFight, AfterEachBlowHeStepsBackAsFarAsHisRecordSays) {
    GiantKnightSettings& record = *GameSettings::Areas().cathedral->giantKnight;
    const GiantKnightSettings authored = record;
    for (const int steps : {2, 5}) {
        SCOPED_TRACE(steps);
        // With both ends equal the draw can give just this number, which makes the distance
        // predictable.
        record.MinStepsBack = record.MaxStepsBack = steps;
        const auto hero = AddHero({3, 0});
        const auto placed = Instantiate(Catalogue::Load<Template>("enemies/cathedral/giant_knight").Get(), {});
        const auto knight = placed->GetComponentInChildren<Enemy>();
        const Ref<Animator> animator = knight->GetComponent<Animator>();
        float from = 0, walked = 0;
        bool stepping = false, stepped = false;
        // Measures one retreat by its edges: `from` is taken on the first check that finds
        // StepBack playing, `walked` on the first that finds it over. The hero stands at 3, so
        // giving ground lowers x and `from - x` comes out positive.
        ASSERT_TRUE(RunUntil(
            [&] {
                const bool now = animator->CurrentState().IsName("StepBack");
                const float x = knight->transform->Position().x;
                if (now && !stepping) from = x;
                if (!now && stepping) walked = from - x, stepped = true;
                stepping = now;
                return stepped;
            },
            30));
        // A step is worth 0.9 times the walking speed, so 2 steps should cover 1.8 times MoveSpeed
        // and 5 steps 4.5 times.
        EXPECT_NEAR(walked, steps * 0.9f * record.MoveSpeed, 0.15f);
        EXPECT_LT(hero->health, 1000) << "a blow came first";
        Destroy(placed.Get());
        Destroy(hero->sceneObject);
    }
    record.MinStepsBack = authored.MinStepsBack;
    record.MaxStepsBack = authored.MaxStepsBack;
}

// His sword flies from his hand as he falls and lies for as long as his record says, after he has gone.
TEST_F(GiantKnightFight, HisSwordOutlastsHimForItsLifetime) {
    GiantKnightSettings& record = *GameSettings::Areas().cathedral->giantKnight;
    const float authored = record.SwordLifetime;
    record.SwordLifetime = 5;
    const auto hero = AddHero({3, 0});
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/cathedral/giant_knight").Get(), {});
    const auto knight = placed->GetComponentInChildren<Enemy>();
    Frames(5);
    StrikeUntilDead(knight, 10, {100000, 100000});
    ASSERT_TRUE(knight->IsDead());
    Frames(3);
    // The pool is asked by the template's own Lifetime component, so the count covers the swords
    // spawned from it without the test holding one.
    const auto swords =
        Catalogue::Load<Template>("enemies/cathedral/effects/giant_sword")->root->GetComponent<Lifetime>();
    EXPECT_EQ(ObjectPool::CountInstances(*swords).active, 1);
    RunFor(record.DeathWaitTime + 0.5f);
    EXPECT_FALSE(knight->sceneObject->IsActiveInHierarchy()) << "he has gone";
    EXPECT_EQ(ObjectPool::CountInstances(*swords).active, 1) << "his sword lies on";
    // With the half second already run past DeathWaitTime, this brings the total to 5.5 seconds,
    // just beyond the lifetime of 5.
    RunFor(5 - record.DeathWaitTime);
    EXPECT_EQ(ObjectPool::CountInstances(*swords).active, 0);
    record.SwordLifetime = authored;
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

}  // namespace

}  // namespace Morvaine
