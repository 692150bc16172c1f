#include "data/data_test.hpp"
#include "data/effects/pooled_effects.hpp"
#include "engine/graph/graph.hpp"
#include "engine/scene/scene.hpp"

namespace Morvaine {

namespace {

using GiantKnight = DataTest;

// Each step drops an explosion onto the floor ahead; a step over a gap is spent with none, and a count below one
// still makes the first step.
TEST_F(GiantKnight, TheShockWaveStepsAlongTheFloorAndSkipsItsGaps) {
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
        std::ranges::sort(found);
        ASSERT_EQ(found.size(), c.at.size()) << c.amount << " steps";
        for (size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], c.at[i], 0.01f);
        Destroy(agent.Get());
        RunFor(1);
    }
}

}  // namespace

}  // namespace Morvaine
