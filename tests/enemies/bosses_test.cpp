/*
 * Tests the cathedral's bosses on two levels. The small tests put a boss's init task on a bare
 * body, let it run for two frames, and compare the graph variables and components it filled with
 * the settings record it read. The large ones place the whole boss before a dummy hero, collect
 * the animator states that pass by, and strike the boss through its stages to its death. The
 * settings records and quest counters are shared, so a test that edits a record puts its copy back
 * at the end.
 */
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

// Reads a graph variable by running its value through the graph's own conversion into a T made
// here. The variable must be declared in the graph, because the lookup is dereferenced straight
// away.
template <class T>
T Read(const GraphOwner& owner, std::string_view name) {
    T value{};
    GraphTypes::Convert(owner.GetVariable(name)->Get(), PlaceOfValue(value));
    return value;
}

// Keeps the order of the list, so comparing with a vector checks which place each chance takes as
// well as its value.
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

// A name after $ is a graph variable that the task writes its result to, and a path after # is
// looked up from the object that holds the graph. The graph therefore has to sit on the Enemy
// child of the body above, where Punch, Dash, Kick and Ring are direct children.
constexpr const char* virtueGraph = R"({"type": "Graph", "using": ["Morvaine.Graphs.AI"],
    "variables": {"Vector2 kick": [0, 0], "Vector2 dodge": [0, 0], "Vector2 down": [0, 0], "int featherA": 0,
      "int featherB": 0, "list<float> a": [], "list<float> b": []},
    "root": {"BlackVirtueInit": {"kickDisplacement": "$kick", "dodgeSpeed": "$dodge", "flyingToGroundSpeed": "$down",
      "featherCountStageA": "$featherA", "featherCountStageB": "$featherB", "attackChancesStageA": "$a",
      "attackChancesStageB": "$b", "colorLerp": "#", "trailGenerator": "#", "drainAreaEffect": "#Ring",
      "punchHitBox": "#Punch", "strongDashHitBox": "#Dash", "drainHitBox": "#Ring/Drain", "kickHitBox": "#Kick"}}})";

TEST_F(CathedralBosses, BlackVirtueKicksAlongHerSlantAsFarAsItTakesToFallHerKickHeight) {
    BlackVirtueSettings& record = *GameSettings::Areas().cathedral->blackVirtue;
    // The record is a reference into the shared settings, so a full copy is kept to put back when
    // the cases are done.
    const BlackVirtueSettings kept = record;
    record.KickYDistance = 2;
    record.DrainRadius = 2.5f;
    // The angle gives the direction, and the length is whatever makes the vertical part equal to
    // KickYDistance. At 45 degrees that is 2 / 0.7071 = 2.828, and 2.828 times (0.7071, 0.7071) is
    // (2, 2). The divisor is the size of the sine, not its sign: 315 degrees gives (2, -2), and
    // -90 goes straight down by 2.
    const struct {
        float angle;
        Vector2 displacement;
    } cases[] = {{45, {2, 2}}, {135, {-2, 2}}, {-90, {0, -2}}, {315, {2, -2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        record.KickAngle = c.angle;
        // Body and graph are built anew for each angle, after the record is changed, because the
        // task works out its values when the graph starts.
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
            // The two stages differ in their last attack: the fifth weight is DrainChance in the
            // first and KickChance here, so she drains on foot and kicks in the second stage.
            EXPECT_EQ(Weights(*owner, "b"), (std::vector<float>{record.PunchChanceStageB, record.StrongDashChanceStageB,
                                                                record.FeathersShootChanceStageB,
                                                                record.FeatherStormChanceStageB, record.KickChance}));
            // DrainRadius goes into the ring's x and y scale as it is, while z stays 1.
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
    // An animator state can be seen only while it plays, so this is called at each check of a wait
    // and the set remembers what has passed.
    const auto note = [&] {
        for (const char* state :
             {"PunchWindup", "DashWindup", "ShootWindup", "StormWindup", "DrainWindup", "KickWindup", "Enrage"})
            if (animator->CurrentState().IsName(state)) seen.insert(state);
    };
    // Any three of the listed states will do, together with a hit on the hero, so the test does
    // not depend on the order in which she picks her attacks.
    EXPECT_TRUE(RunUntil(
        [&] {
            note();
            return hero->health < 1000 && seen.size() >= 3;
        },
        90))
        << fmt::format("{}", fmt::join(seen, ", "));
    EXPECT_FALSE(seen.contains("KickWindup")) << "the kick waits for the second stage";

    // The setting is a percentage: 50 would make a share of 0.5, and the loop below would strike
    // until her health is at half its maximum or less. Single strikes, with the health looked at
    // before each one, keep it from going on into the second stage's health.
    const float share = GameSettings::Areas().cathedral->blackVirtue->HealthPercentageSecondStage / 100;
    while (!enemy->IsDead() && enemy->CurrentHealth() > enemy->MaxHealth() * share) Strike(enemy, 1, {97, 98});
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Enrage"); }, 3));
    EXPECT_TRUE(enemy->GetComponent<ColorLerp>()->IsEnabled());
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("KickWindup"); }, 60))
        << "she kicks from the air";
    // Every kick comes down again: she stands on the floor between attacks.
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Land"); }, 4));

    // Looked at just before the last strikes, so the completion found afterwards must have come
    // with her fall.
    EXPECT_FALSE(Catalogue::Load<QuestCounter>("quests/float/defeatBlackVirtue")->QuestIsCompleted());
    StrikeUntilDead(enemy, 60, {97, 98}, 1);
    EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6));
    EXPECT_TRUE(Catalogue::Load<QuestCounter>("quests/float/defeatBlackVirtue")->QuestIsCompleted());
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

TEST_F(CathedralBosses, DanusMaskRisesAndFallsItsOwnWayAndBothItsRaysShareOneBlow) {
    DanuStageASettings& record = *GameSettings::Areas().cathedral->danuStageA;
    const DanuStageASettings kept = record;
    // The rise and the drop are given different values on purpose of the sums below: the vector
    // down has to cover both, 1.5 + 0.5 = 2, while the rise alone is 0.5.
    record.HeadProjectionDownDistance = 1.5f;
    record.HeadProjectionTelegraphDistance = 0.5f;
    record.HeadProjectionHorizontalDistance = 2;
    record.HeadProjectionTelegraphSpeed = 3;
    record.HeadProjectionSpeed = 5;
    const auto root = Spawn(R"({"name": "Danu", "children": {"Enemy": {"Rigidbody": {"gravityScale": 0},
        "BoxCollider": {}, "Enemy": {}, "children": {"Left": {"HitBox": {}}, "Right": {"HitBox": {}}}}}})");
    const Ref<SceneObject> boss = root->transform->Find("Enemy")->sceneObject;
    auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.AI"],
        "variables": {"Vector2 rise": [0, 0], "Vector2 down": [0, 0], "Vector2 left": [0, 0], "Vector2 right": [0, 0],
          "float riseSpeed": 0, "float speed": 0, "list<float> chances": []},
        "root": {"DanuStageAInit": {"headProjectionTelegraphDistance": "$rise", "headProjectionDown": "$down",
          "headProjectionLeft": "$left", "headProjectionRight": "$right", "headProjectionTelegraphSpeed": "$riseSpeed",
          "headProjectionSpeed": "$speed", "attackChances": "$chances", "leftRayHitBox": "#Left",
          "rightRayHitBox": "#Right"}}})"));
    const auto owner = boss->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
    Frames(2);
    EXPECT_EQ(Read<Vector2>(*owner, "rise"), Vector2(0, 0.5f));
    EXPECT_EQ(Read<Vector2>(*owner, "down"), Vector2(0, -2)) << "down to the floor, the wind-up's rise given back";
    EXPECT_EQ(Read<Vector2>(*owner, "left"), Vector2(-2, 0));
    EXPECT_EQ(Read<Vector2>(*owner, "right"), Vector2(2, 0));
    EXPECT_EQ(std::pair(Read<float>(*owner, "riseSpeed"), Read<float>(*owner, "speed")), std::pair(3.f, 5.f));
    EXPECT_EQ(Weights(*owner, "chances"), (std::vector<float>{record.ThornsChance, record.FakeFacesChance,
                                                              record.CrossRayChance, record.HeadProjectionChance}));
    // Both hit boxes are looked up from the Enemy child, the same object that the paths #Left and
    // #Right start from in the graph.
    const auto left = boss->transform->Find("Left")->GetComponent<HitBox>();
    const auto right = boss->transform->Find("Right")->GetComponent<HitBox>();
    // Checked before the loop, which dereferences the damage of both rays.
    ASSERT_TRUE(left->DamageData() && right->DamageData());
    for (const auto& ray : {left, right}) {
        EXPECT_EQ(ray->DamageData()->Value, record.CrossRayDamage.Value) << "one blow, two rays";
        EXPECT_EQ(ray->DamageData()->Sender().Get(), boss->transform);
    }
    Destroy(root.Get());
    record = kept;
}

TEST_F(CathedralBosses, DanuFightsMaskedThenUnmaskedAndOnlyTheSecondFallOpensTheLastDoors) {
    const auto hero = AddHero({2.5f, 0});
    const auto placed =
        Instantiate(Catalogue::Load<Template>("enemies/bosses/danu").Get(), {.position = Vector3(0, 2.4f, 0)});
    // The template holds two enemies, each with its own health and animator: the masked one
    // directly below the root and the second under Unmasked. They must be fetched by path, since a
    // search for the first Enemy among the children would give just one of them.
    const auto mask = placed->transform->Find("Enemy")->GetComponent<Enemy>();
    const auto unmasked = placed->transform->Find("Unmasked/Enemy")->GetComponent<Enemy>();
    const auto quest = Catalogue::Load<QuestCounter>("cathedral/quests/defeatDanu");
    std::set<std::string> seen;
    const auto note = [&](const Ref<Enemy>& enemy, std::initializer_list<const char*> states) {
        for (const char* state : states)
            if (enemy->GetComponent<Animator>()->CurrentState().IsName(state)) seen.insert(state);
    };
    EXPECT_TRUE(RunUntil(
        [&] {
            note(mask, {"ThornsWindup", "FacesWindup", "RayWindup", "HeadWindup"});
            return hero->health < 1000 && seen.size() >= 3;
        },
        90))
        << fmt::format("{}", fmt::join(seen, ", "));
    EXPECT_FALSE(unmasked->sceneObject->IsActiveSelf()) << "behind the mask until it breaks";

    // The mask's death is what brings the second enemy in: within 6 seconds the unmasked one has
    // to be active and the mask gone, with the quest still open.
    StrikeUntilDead(mask, 400, {97, 98});
    EXPECT_TRUE(RunUntil([&] { return unmasked->sceneObject->IsActiveSelf(); }, 6));
    EXPECT_FALSE(mask->sceneObject->IsActiveSelf());
    EXPECT_FALSE(quest->QuestIsCompleted()) << "the mask's fall opens nothing";

    // Must be emptied here. The set already holds at least three states from the first stage,
    // which would satisfy the count of two below at once, and ThornsWindup and RayWindup occur in
    // both lists.
    seen.clear();
    // The hero was already hurt in the first stage, so the mark is the health left now rather than
    // the starting 1000.
    const int hurt = hero->health;
    EXPECT_TRUE(RunUntil(
        [&] {
            note(unmasked, {"ThornsWindup", "RayWindup", "SphereWindup", "BombWindup"});
            return hero->health < hurt && seen.size() >= 2;
        },
        90))
        << fmt::format("{}", fmt::join(seen, ", "));
    // Read before the test strikes her for the first time, so a value below the maximum would mean
    // that damage to the mask had carried over.
    EXPECT_EQ(unmasked->CurrentHealth(), unmasked->MaxHealth()) << "a bar of its own, full";
    StrikeUntilDead(unmasked, 400, {97, 98});
    EXPECT_TRUE(RunUntil([&] { return !unmasked->sceneObject->IsActiveSelf(); }, 6));
    EXPECT_TRUE(quest->QuestIsCompleted());
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

TEST_F(CathedralBosses, EloriasWeightIsHerBodysAndNotHerRecords) {
    // Two different weights are tried, so a fixed number or one taken from the record could not
    // match both.
    for (const float gravity : {2.f, 0.5f}) {
        const auto root = Spawn(fmt::format(R"({{"name": "Eloria", "children": {{"Enemy": {{
            "Rigidbody": {{"gravityScale": {}}}, "BoxCollider": {{}}, "Enemy": {{}}}}}}}})",
                                            gravity));
        const Ref<SceneObject> boss = root->transform->Find("Enemy")->sceneObject;
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.AI"],
            "variables": {"float gravity": 0, "float cornered": 0, "list<float> chances": []},
            "root": {"EloriaInit": {"gravity": "$gravity", "corneredDistance": "$cornered", "attackChances": "$chances",
              "rigidbody2d": "#"}}})"));
        const auto owner = boss->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        Frames(2);
        const EloriaSettings& record = *GameSettings::Areas().cathedral->eloria;
        EXPECT_EQ(Read<float>(*owner, "gravity"), gravity);
        EXPECT_EQ(boss->GetComponent<Rigidbody>()->gravityScale, gravity) << "read, never written";
        // The distance at which she counts as cornered is the lower component, x, of the record's
        // AverageDistance pair.
        EXPECT_EQ(Read<float>(*owner, "cornered"), record.AverageDistance.x);
        EXPECT_EQ(Weights(*owner, "chances"), (std::vector<float>{record.SpheresChance, record.SpellChance,
                                                                  record.RootsWaveChance, record.GardenGrowthChance}));
        Destroy(root.Get());
        Frames();
    }
}

// Three of the four announcements and a hit on the hero are enough. She has no second stage in
// this test, so a single wait is followed directly by the strikes that kill her.
TEST_F(CathedralBosses, EloriaAnnouncesHerSpheresSpellRootsAndGardenAndFalls) {
    const auto hero = AddHero({2.5f, 0});
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/bosses/eloria").Get());
    const auto enemy = placed->GetComponentInChildren<Enemy>();
    const auto animator = enemy->GetComponent<Animator>();
    std::set<std::string> seen;
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const char* state : {"SpheresWindup", "SpellWindup", "RootsWindup", "GardenWindup"})
                if (animator->CurrentState().IsName(state)) seen.insert(state);
            return hero->health < 1000 && seen.size() >= 3;
        },
        120))
        << fmt::format("{}", fmt::join(seen, ", "));
    StrikeUntilDead(enemy, 400, {97, 98}, 1);
    EXPECT_TRUE(RunUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, 6));
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

TEST_F(CathedralBosses, EloriasGardenDrinksManaAsHerDrainWasSetUpAndOnlyWithinItsRing) {
    // Gives round bounds for the check below: shares of 0.1 to 0.2 of 100 mana are amounts from 10
    // to 20.
    attributes->CurrentMP = 100;
    std::vector<float> drawn;
    PlayerReference::OnDrainMana.Subscribe(this, [&](float amount) { drawn.push_back(amount); });
    const auto placed = Instantiate(Catalogue::Load<Template>("enemies/bosses/eloria").Get());
    const Ref<SceneObject> drain = placed->transform->Find("Enemy/Mana drain")->sceneObject;
    // The ring's scale serves as the drain's reach, read from the template so that the two
    // positions, half a unit inside and half a unit outside, follow it if it is resized.
    const float reach = drain->transform->Find("Ring")->LocalScale().x;
    for (const float heroX : {reach - 0.5f, reach + 0.5f}) {
        SCOPED_TRACE(heroX);
        // The subscription is made once for both passes and keeps adding to this list, so it has
        // to start each pass empty.
        drawn.clear();
        const auto hero = Spawn(R"({"name": "Hero"})", {.position = Vector2{heroX, 1.1f}});
        PlayerReference::SetPlayerReference(hero->transform, hero->transform, hero->transform);
        // The setup runs with the drain as its agent, while the owner it is given is the caster.
        // The event comes second in the sequence because the drain needs its values before it
        // starts, and the long wait keeps the caster's graph running past the end of the measured
        // time.
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.AI"],
            "variables": {"ManaDrain drain": "#Mana drain"},
            "root": {"sequence": [{"SetupManaDrain": {"owner": "#", "orbManaPercentAmount": [0.1, 0.2],
              "spawnOrbsTime": 0.5, "orbSpeed": 8, "orbRotationSpeed": 360, "orbDisappearDistance": 0.5,
              "duration": 1.2}, "agent": "$drain"}, {"SendEvent": {"eventName": "Drain", "target": "#Mana drain"}},
              {"wait": 100}]}})"));
        const auto caster = placed->transform->Find("Enemy")->sceneObject->AddComponent<GraphOwner>(
            [&](GraphOwner& o) { o.graph = &graph; });
        // The condition is never met, so this simply plays 1.5 s, longer than the drain's 1.2 s.
        // Orbs every half second then fall at 0, 0.5 and 1, and the next would come after the end.
        RunUntil([] { return false; }, 1.5f);
        if (heroX < reach) {
            EXPECT_EQ(drawn.size(), 3u) << "at 0, 0.5 and 1 s of its 1.2";
            for (const float amount : drawn) EXPECT_TRUE(amount >= 10 && amount <= 20) << amount;
        } else {
            EXPECT_TRUE(drawn.empty()) << "out of its ring";
        }
        // Checked in both passes: the ring is put away when the time is up, whether or not any
        // mana was drawn.
        EXPECT_FALSE(drain->transform->Find("Ring")->sceneObject->IsActiveSelf()) << "the ring goes with the drain";
        Destroy(caster.Get());
        Destroy(hero.Get());
        Frames();
    }
    Destroy(placed.Get());
}

TEST_F(CathedralBosses, AmonFallsAsHisRecordSaysAndHisPunchKeepsItsCountAndSpacing) {
    AmonSettings& record = *GameSettings::Areas().cathedral->amon;
    const AmonSettings kept = record;
    // These differ from the body's own gravity of 1 and are set before the graph starts, so
    // finding them afterwards shows that they came from the record.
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
    // Unlike Eloria, whose init reads the weight of her body, Amon's writes the record's gravity
    // to the body and to the graph variable as well.
    EXPECT_EQ(boss->GetComponent<Rigidbody>()->gravityScale, 3.5f);
    EXPECT_EQ(Read<float>(*owner, "gravity"), 3.5f);
    EXPECT_EQ(Read<int>(*owner, "count"), 6);
    EXPECT_EQ(Read<float>(*owner, "spacing"), 1.25f);
    EXPECT_EQ(Read<Vector2>(*owner, "dash"), Vector2(record.DashSpeed, 0));
    EXPECT_EQ(Read<Vector2>(*owner, "jump"), Vector2(0, record.ThornRainJumpVelocity));
    EXPECT_EQ(Weights(*owner, "chances"), (std::vector<float>{record.ScratchChance, record.ThornRainChance,
                                                              record.RayChance, record.ExplosivePunchChance}));
    // Each hit box needs damage of its own with Amon as the sender; a name left out of the task's
    // bindings would show up here as missing damage.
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
    // Further down, finding any Lifetime in the scene is taken as proof that the punch's pillars
    // rose, so there must be none to begin with.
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
    // Orb and vanish are already in the set, so a size of exactly two means that none of the other
    // five states was seen.
    EXPECT_EQ(seen.size(), 2u) << "his claws, thorns, ray and punch wait for the second stage";

    const float share = GameSettings::Areas().cathedral->amon->HealthPercentageSecondStage / 100;
    while (!enemy->IsDead() && enemy->CurrentHealth() > enemy->MaxHealth() * share) Strike(enemy, 1, {97, 98});
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().IsName("Enrage"); }, 4));
    // Drops the first stage's two states. Enrage may still be playing and can count again as one
    // of the three, but PunchWindup is required by name because the pillars checked next come from
    // that attack.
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
    // His fall has to switch the ending on within 6 seconds; it was checked as inactive just
    // before the last strikes.
    EXPECT_TRUE(RunUntil([&] { return ending->IsActiveSelf(); }, 6));
    EXPECT_FALSE(enemy->sceneObject->IsActiveSelf());
    Destroy(placed.Get());
    Destroy(hero->sceneObject);
}

}  // namespace

}  // namespace Morvaine
