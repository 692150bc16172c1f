#include <algorithm>
#include <set>

#include "core/persistence/quest_counter.hpp"
#include "data/effects/looks.hpp"
#include "data/effects/pooled_effects.hpp"
#include "data/enemies/cathedral_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "engine/graph/graph.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {

namespace {

using CathedralBosses = AreaEnemies;

template <class T>
T Read(const GraphOwner& owner, std::string_view name) {
    T value{};
    GraphTypes::Convert(owner.GetVariable(name)->Get(), PlaceOfValue(value));
    return value;
}

std::vector<float> Weights(const GraphOwner& owner, std::string_view name) {
    std::vector<float> weights;
    for (const Value& item : Read<ListRef>(owner, name)->items) weights.push_back(item.Get<float>());
    return weights;
}

// Black Virtue's body with what her start-up sets up: the lerp and trail on her sprite, four hit boxes, the drain ring.
constexpr const char* virtue = R"({"name": "Virtue", "children": {"Enemy": {
    "Rigidbody": {"gravityScale": 0}, "BoxCollider": {}, "SpriteRenderer": {}, "Enemy": {},
    "ColorLerp": {"enabled": false, "spriteRenderer": "#:SpriteRenderer"},
    "TrailGenerator": {"enabled": false, "spriteRenderer": "#:SpriteRenderer"}, "children": {
      "Punch": {"HitBox": {}}, "Dash": {"HitBox": {}}, "Kick": {"HitBox": {}}, "Ring": {"children": {"Drain": {"HitBox": {}}}}}}}})";

constexpr const char* virtueGraph = R"({"type": "Graph", "using": ["Morvaine.Graphs.AI"],
    "variables": {"Vector2 kick": [0, 0], "Vector2 dodge": [0, 0], "Vector2 down": [0, 0], "int featherA": 0,
      "int featherB": 0, "list<float> a": [], "list<float> b": []},
    "root": {"BlackVirtueInit": {"kickDisplacement": "$kick", "dodgeSpeed": "$dodge", "flyingToGroundSpeed": "$down",
      "featherCountStageA": "$featherA", "featherCountStageB": "$featherB", "attackChancesStageA": "$a",
      "attackChancesStageB": "$b", "colorLerp": "#", "trailGenerator": "#", "drainAreaEffect": "#Ring",
      "punchHitBox": "#Punch", "strongDashHitBox": "#Dash", "drainHitBox": "#Ring/Drain", "kickHitBox": "#Kick"}}})";

TEST_F(CathedralBosses, BlackVirtueKicksAlongHerSlantAsFarAsItTakesToFallHerKickHeight) {
    BlackVirtueSettings& record = *GameSettings::Areas().cathedral->blackVirtue;
    const BlackVirtueSettings kept = record;
    record.KickYDistance = 2;
    record.DrainRadius = 2.5f;
    const struct {
        float angle;
        Vector2 displacement;
    } cases[] = {{45, {2, 2}}, {135, {-2, 2}}, {-90, {0, -2}}, {315, {2, -2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        record.KickAngle = c.angle;
        const auto root = Spawn(virtue);
        const Ref<SceneObject> boss = root->transform->Find("Enemy")->sceneObject;
        auto& graph = dynamic_cast<Graph&>(BuildAsset(virtueGraph));
        const auto owner = boss->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        Frames(2);
        const Vector2 kick = Read<Vector2>(*owner, "kick");
        EXPECT_NEAR(kick.x, c.displacement.x, 1e-4f);
        EXPECT_NEAR(kick.y, c.displacement.y, 1e-4f);
        // The rest of what she derives, once is enough.
        if (c.angle == 45) {
            EXPECT_EQ(Read<Vector2>(*owner, "dodge"), Vector2(-record.DodgeSpeed, 0)) << "she dodges backwards";
            EXPECT_EQ(Read<Vector2>(*owner, "down"), Vector2(0, -record.FlyingToGroundSpeed));
            EXPECT_EQ(Read<int>(*owner, "featherA"), record.FeatherShootCountStageA);
            EXPECT_EQ(Read<int>(*owner, "featherB"), record.FeathersShootCountStageB);
            EXPECT_EQ(Weights(*owner, "a"), (std::vector<float>{record.PunchChanceStageA, record.StrongDashChanceStageA,
                                                                record.FeatherShootChanceStageA,
                                                                record.FeatherStormChanceStageA, record.DrainChance}));
            EXPECT_EQ(Weights(*owner, "b"), (std::vector<float>{record.PunchChanceStageB, record.StrongDashChanceStageB,
                                                                record.FeathersShootChanceStageB,
                                                                record.FeatherStormChanceStageB, record.KickChance}));
            EXPECT_EQ(boss->transform->Find("Ring")->LocalScale(), Vector3(2.5f, 2.5f, 1));
            const auto drain = boss->transform->Find("Ring/Drain")->GetComponent<HitBox>();
            ASSERT_TRUE(drain->DamageData());
            EXPECT_EQ(drain->DamageData()->Sender().Get(), boss->transform);
        }
        Destroy(root.Get());
        Frames();
    }
    record = kept;
}

TEST_F(CathedralBosses, BlackVirtueFightsOnFootRisesRedAndFliesInHerSecondStageAndHerFallTicksTheRescue) {
    const auto hero = AddHero({2.5f, 0});
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/bosses/black_virtue").Get());
    const auto enemy = placed->GetComponentInChildren<Enemy>();
    const auto animator = enemy->GetComponent<Animator>();
    std::set<std::string> seen;
    const auto note = [&] {
        for (const char* state :
             {"PunchWindup", "DashWindup", "ShootWindup", "StormWindup", "DrainWindup", "KickWindup", "Enrage"})
            if (animator->CurrentState().IsName(state)) seen.insert(state);
    };
    EXPECT_TRUE(RunUntil(
        [&] {
            note();
            return hero->health < 1000 && seen.size() >= 3;
        },
        90))
        << fmt::format("{}", fmt::join(seen, ", "));
    EXPECT_FALSE(seen.contains("KickWindup")) << "the kick waits for the second stage";

    const float share = GameSettings::Areas().cathedral->blackVirtue->HealthPercentageSecondStage / 100;
    while (!enemy->IsDead() && enemy->CurrentHealth() > enemy->MaxHealth() * share) Strike(enemy, 1, {97, 98});
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Enrage"); }, 3));
    EXPECT_TRUE(enemy->GetComponent<ColorLerp>()->IsEnabled());
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("KickWindup"); }, 60))
        << "she kicks from the air";
    // Every kick comes down again: she stands on the floor between attacks.
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Land"); }, 4));

    EXPECT_FALSE(Catalogue::Load<QuestCounter>("quests/float/defeatBlackVirtue")->QuestIsCompleted());
    StrikeUntilDead(enemy, 60, {97, 98}, 1);
    EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6));
    EXPECT_TRUE(Catalogue::Load<QuestCounter>("quests/float/defeatBlackVirtue")->QuestIsCompleted());
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

TEST_F(CathedralBosses, AmonFallsAsHisRecordSaysAndHisPunchKeepsItsCountAndSpacing) {
    AmonSettings& record = *GameSettings::Areas().cathedral->amon;
    const AmonSettings kept = record;
    record.Gravity = 3.5f;
    record.ExplosionsCount = 6;
    record.ExplosionsSpacing = 1.25f;
    const auto root = Spawn(R"({"name": "Amon", "children": {"Enemy": {"Rigidbody": {"gravityScale": 1},
        "BoxCollider": {}, "Enemy": {}, "children": {"Open": {"HitBox": {}}, "Close": {"HitBox": {}},
        "Ray": {"HitBox": {}}, "Landing": {"HitBox": {}}}}}})");
    const Ref<SceneObject> boss = root->transform->Find("Enemy")->sceneObject;
    auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.AI"],
        "variables": {"float gravity": 0, "int count": 0, "float spacing": 0, "Vector2 dash": [0, 0],
          "Vector2 jump": [0, 0], "list<float> chances": []},
        "root": {"AmonInit": {"gravity": "$gravity", "explosivePunchCount": "$count",
          "explosivePunchSpacing": "$spacing", "dashSpeed": "$dash", "thornRainJumpVelocity": "$jump",
          "attackChances": "$chances", "rigidbody2d": "#", "openScratchHitBox": "#Open", "closeScratchHitBox": "#Close",
          "rayHitBox": "#Ray", "impactLandingHitBox": "#Landing"}}})"));
    const auto owner = boss->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
    Frames(2);
    EXPECT_EQ(boss->GetComponent<Rigidbody>()->gravityScale, 3.5f);
    EXPECT_EQ(Read<float>(*owner, "gravity"), 3.5f);
    EXPECT_EQ(Read<int>(*owner, "count"), 6);
    EXPECT_EQ(Read<float>(*owner, "spacing"), 1.25f);
    EXPECT_EQ(Read<Vector2>(*owner, "dash"), Vector2(record.DashSpeed, 0));
    EXPECT_EQ(Read<Vector2>(*owner, "jump"), Vector2(0, record.ThornRainJumpVelocity));
    EXPECT_EQ(Weights(*owner, "chances"), (std::vector<float>{record.ScratchChance, record.ThornRainChance,
                                                              record.RayChance, record.ExplosivePunchChance}));
    for (const char* name : {"Open", "Close", "Ray", "Landing"}) {
        const auto hitBox = boss->transform->Find(name)->GetComponent<HitBox>();
        ASSERT_TRUE(hitBox->DamageData()) << name;
        EXPECT_EQ(hitBox->DamageData()->Sender().Get(), boss->transform) << name;
    }
    Destroy(root.Get());
    record = kept;
}

TEST_F(CathedralBosses, AmonThrowsOrbsAndVanishesThenClawsRainsThornsRaysAndPunchesAndHisFallBeginsHisEnding) {
    const auto hero = AddHero({2.5f, 0});
    // The ending's own graph plays in the game's scenes; here it is enough that his fall switches it on.
    const auto placed = Spawn(R"({"extends": "enemies/bosses/amon", "children": {"Ending": {"GraphOwner": null}}})");
    const auto enemy = placed->GetComponentInChildren<Enemy>();
    const auto animator = enemy->GetComponent<Animator>();
    const Ref<SceneObject> ending = placed->transform->Find("Ending")->sceneObject;
    ASSERT_FALSE(Scenes::FindComponent<Lifetime>());
    std::set<std::string> seen;
    const auto note = [&] {
        for (const char* state :
             {"OrbWindup", "Vanish", "Enrage", "ScratchWindup", "ThornWindup", "RayWindup", "PunchWindup"})
            if (animator->CurrentState().IsName(state)) seen.insert(state);
    };
    EXPECT_TRUE(RunUntil(
        [&] {
            note();
            return hero->health < 1000 && seen.contains("OrbWindup") && seen.contains("Vanish");
        },
        30))
        << fmt::format("{}", fmt::join(seen, ", "));
    EXPECT_EQ(seen.size(), 2u) << "his claws, thorns, ray and punch wait for the second stage";

    const float share = GameSettings::Areas().cathedral->amon->HealthPercentageSecondStage / 100;
    while (!enemy->IsDead() && enemy->CurrentHealth() > enemy->MaxHealth() * share) Strike(enemy, 1, {97, 98});
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Enrage"); }, 4));
    seen.clear();
    EXPECT_TRUE(RunUntil(
        [&] {
            note();
            return seen.size() >= 3 && seen.contains("PunchWindup");
        },
        90))
        << fmt::format("{}", fmt::join(seen, ", "));
    // The punch's pillars rise on both sides of him, a little after their warnings.
    EXPECT_TRUE(RunUntil([] { return Scenes::FindComponent<Lifetime>() != nullptr; }, 4));

    EXPECT_FALSE(ending->IsActiveSelf());
    StrikeUntilDead(enemy, 80, {97, 98}, 1);
    EXPECT_TRUE(RunUntil([&] { return ending->IsActiveSelf(); }, 6));
    EXPECT_FALSE(enemy->sceneObject->IsActiveSelf());
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

}  // namespace

}  // namespace Morvaine
