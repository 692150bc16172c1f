/*
 * Runs the enemies of this area in simulated scenes and compares what they do with the game's
 * settings records. The common kinds share one scenario fed by a table, while the boss's start-up,
 * the mana draw and the beam sweep each use a small graph built from JSON. Those three follow one
 * pattern: spawn an owner, build the graph, attach a GraphOwner that points at it, run frames,
 * then look at graph variables, transforms or events. Objects made inside a loop are destroyed at
 * the end of their case, so that they do not take part in the next one.
 */
#include "data/battle/hit_box.hpp"
#include "data/enemies/morvaine_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "enemies/vyr/mana_orb.hpp"
#include "engine/graph/graph.hpp"
#include "engine/scene/scene.hpp"

namespace Morvaine {

namespace {

using VyrEnemies = AreaEnemies;

// Fetches a graph variable by name and converts what it holds into T. The name must be one the
// graph declares, since the result of GetVariable is used without a check.
template <class T>
T Read(const GraphOwner& owner, std::string_view name) {
    // Convert writes through a pointer to this place, so T has to be default constructible.
    T value{};
    GraphTypes::Convert(owner.GetVariable(name)->Get(), PlaceOfValue(value));
    return value;
}

TEST_F(VyrEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    const auto& vyr = *GameSettings::Areas().morvaine;
    // A row gives the prefab's name, its numbers, the pair of states to be seen and the settings
    // record to compare with. The expected figures come from the live record, so retuning the
    // settings needs no change here.
    const Kind kinds[] = {
        {"flame_deep_one", {0, 0}, {1.5f, 0}, {"Windup", "Claw"}, vyr.flameDeepOne.Get()},
        {"flame_slime", {0, 0}, {4, 0}, {"SpitWindup", "Spit"}, vyr.flameSlime.Get()},
        {"kraken", {0, 0}, {1.5f, 0}, {"ClawWindup", "Claw"}, vyr.kraken.Get()},
        {"energy_zombie", {0, 0}, {2, 0}, {"Channel", "Drain"}, vyr.energyZombie.Get()},
    };
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce("enemies/vyr/", {std::begin(kinds), std::end(kinds)});
}

// Thulvarimos with his two hands, each with its three hit boxes and a trail, placed where the test says.
constexpr const char* thulvarimos = R"({"name": "Thulvarimos", "children": {"Enemy": {
    "Rigidbody": {"gravityScale": 0}, "BoxCollider": {}, "Enemy": {}, "children": {
      "Beam": {"BoxCollider": {"isTrigger": true}, "HitBox": {}},
      "Bolt": {"BoxCollider": {"isTrigger": true}, "HitBox": {}},
      "Left hand": {"position": [-3, 1], "TrailGenerator": {"enabled": false}, "children": {
        "Rest": {"HitBox": {}}, "Slap": {"HitBox": {}}, "Punch": {"HitBox": {}}}},
      "Right hand": {"position": [3, 1], "TrailGenerator": {"enabled": false}, "children": {
        "Rest": {"HitBox": {}}, "Slap": {"HitBox": {}}, "Punch": {"HitBox": {}}}}}}}})";

// A "$" binds a field to a graph variable, which is how the test can read the action's results
// afterwards, and a "#" binds it to a child by path. The variables start at zero or empty, so the
// values expected below must have been written by the action. Each trail field points at the hand
// itself, because that is where the TrailGenerator sits.
constexpr const char* thulvarimosGraph = R"({"type": "Graph", "using": ["Morvaine.Graphs.AI"],
    "variables": {"Vector2 left": [0, 0], "Vector2 right": [0, 0], "float negative": 0, "Vector3 snap": [0, 0, 0],
      "list<float> chances": [], "float idle": 0},
    "root": {"ThulvarimosInit": {"idleTime": "$idle", "leftHandStartPosition": "$left",
      "rightHandStartPosition": "$right", "negativeHandRotationDegrees": "$negative", "snapScale": "$snap",
      "attackChance": "$chances", "leftHand": "#Left hand", "rightHand": "#Right hand",
      "leftHandTrail": "#Left hand", "rightHandTrail": "#Right hand", "deathBeamHitBox": "#Beam",
      "lightningBoltHitBox": "#Bolt", "leftDefaultHandDamage": "#Left hand/Rest", "leftSlapDamage": "#Left hand/Slap",
      "leftPunchDamage": "#Left hand/Punch", "rightDefaultHandDamage": "#Right hand/Rest",
      "rightSlapDamage": "#Right hand/Slap", "rightPunchDamage": "#Right hand/Punch"}}})";

TEST_F(VyrEnemies, ThulvarimosTakesHisHandsWhereTheyStandAndArmsBothWithOneDamageOfEachKind) {
    // A reference to the shared record, not a copy: the radius has to be changed in the settings
    // that the start-up reads, and before the graph runs.
    ThulvarimosSettings& record = *GameSettings::Areas().morvaine->thulvarimos;
    record.SnapRadius = 2.5f;
    const auto root = Spawn(thulvarimos, {.position = Vector3{10, 2, 0}});
    const Ref<SceneObject> boss = root->transform->Find("Enemy")->sceneObject;
    // Moved before the graph starts: the start-up sees the new place.
    boss->transform->Find("Left hand")->SetPosition(Vector3{4, 5, 0});
    // A cast to a reference throws if the asset is not a Graph, so the test stops here and not at
    // a null pointer later.
    auto& graph = dynamic_cast<Graph&>(BuildAsset(thulvarimosGraph));
    const auto owner = boss->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
    Frames(2);

    EXPECT_EQ(Read<Vector2>(*owner, "left"), Vector2(4, 5));
    // Hands are taken in world space: the root at (10, 2) plus the hand's own (3, 1) gives (13,
    // 3). The left hand would have been at (7, 3) had it not been moved.
    EXPECT_EQ(Read<Vector2>(*owner, "right"), Vector2(13, 3));
    // The radius goes to x and y while z stays 1, so 2.5 becomes (2.5, 2.5, 1).
    EXPECT_EQ(Read<Vector3>(*owner, "snap"), Vector3(2.5f, 2.5f, 1));
    EXPECT_EQ(Read<float>(*owner, "negative"), -record.HandRotationDegrees);
    EXPECT_EQ(Read<float>(*owner, "idle"), record.IdleTime);
    std::vector<float> chances;
    // The comparison is by position: slap, punch, death beam, lightning bolt, snap. Reordering the
    // list would give one attack the chance of another.
    for (const Value& item : Read<ListRef>(*owner, "chances")->items) chances.push_back(item.Get<float>());
    EXPECT_EQ(chances, (std::vector<float>{record.SlapChance, record.PunchChance, record.DeathBeamChance,
                                           record.LightningBoltChance, record.SnapChance}));

    // Moving a hand later changes nothing that was taken.
    boss->transform->Find("Left hand")->SetPosition(Vector3{0, 0, 0});
    Frames(2);
    EXPECT_EQ(Read<Vector2>(*owner, "left"), Vector2(4, 5));

    // The two hands share each damage: a new sender for the record's reaches both hit boxes at once.
    const auto other = Spawn(R"({"name": "Other"})");
    const struct {
        const char* hitBox;
        // Held by reference, because Setup below must act on the record's own damage. A copy here
        // would be a different object from the one the hit boxes are expected to share.
        const DamageData& damage;
    } hands[] = {{"Rest", record.DefaultHandDamage}, {"Slap", record.SlapDamage}, {"Punch", record.PunchDamage}};
    for (const auto& hand : hands) {
        const auto left = boss->transform->Find(std::string("Left hand/") + hand.hitBox)->GetComponent<HitBox>();
        const auto right = boss->transform->Find(std::string("Right hand/") + hand.hitBox)->GetComponent<HitBox>();
        // An assertion that ends the test, since the lines after it dereference both damages.
        ASSERT_TRUE(left->DamageData() && right->DamageData()) << hand.hitBox;
        EXPECT_EQ(left->DamageData()->Sender().Get(), boss->transform) << hand.hitBox;
        EXPECT_EQ(left->DamageData()->Value, hand.damage.Value) << hand.hitBox;
        // Nothing but the record's damage is touched here, yet both hit boxes must report the new
        // sender. A damage copied for each hand would still name the boss.
        hand.damage.Setup(other->transform);
        EXPECT_EQ(left->DamageData()->Sender().Get(), other->transform) << hand.hitBox;
        EXPECT_EQ(right->DamageData()->Sender().Get(), other->transform) << hand.hitBox;
    }
    // The scene gives the Enemy no health of its own, so a match with the record shows that the
    // figure came from the settings.
    EXPECT_EQ(boss->GetComponent<Enemy>()->currentHealth, record.MaxHealth());
}

TEST_F(VyrEnemies, TheSnapDrawsManaOnlyWhileTheHeroStandsInItsRingAndEachOrbReachesTheOwner) {
    // With 100 mana, the shares of 0.05 to 0.1 in the graph below come to draws of 5 to 10.
    attributes->CurrentMP = 100;
    std::vector<float> drawn;
    PlayerReference::OnDrainMana.Subscribe(this, [&](float amount) { drawn.push_back(amount); });
    // The ring's edge lies at 3, so 2.9 and 3.2 test it closely from either side. At -6 the hero
    // is one unit from the owner but six from the ring's centre, which tells a distance from the
    // ring from one measured from the owner.
    const struct {
        float heroX;
        bool drains;
    } cases[] = {{1.5f, true}, {2.9f, true}, {3.2f, false}, {-6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroX);
        // The list outlives the case, so the draws of the last hero must not be counted again.
        drawn.clear();
        const auto hero = Spawn(R"({"name": "Hero"})", {.position = Vector2{c.heroX, 1}});
        PlayerReference::SetPlayerReference(hero->transform, hero->transform, hero->transform);
        // A ring of radius 3 about (0, 1), drawn by an owner 5 to the left.
        const auto owner = Spawn(R"({"name": "Owner", "children": {"Ring": {"position": [5, 0], "scale": [3, 3, 1]}}})",
                                 {.position = Vector2{-5, 1}});
        // The long wait holds the sequence in its second step, so that the drain runs once during
        // the seconds tested here.
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.AI.Vyr"],
            "variables": {"ManaOrb orb": "enemies/vyr/mana_orb", "Transform ring": "#Ring"},
            "root": {"sequence": [{"DrainManaOrbs": {"ring": "$ring", "duration": 1, "orb": "$orb",
              "manaPercentAmount": [0.05, 0.1], "spawnOrbsTime": 0.25, "orbSpeed": 8, "orbRotationSpeed": 720,
              "orbDisappearDistance": 0.5}}, {"wait": 100}]}})"));
        owner->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        // The condition is never true, so the full 1.2 seconds pass: the drain's 1 second and a
        // margin. One orb each 0.25 seconds makes the 4 expected.
        RunUntil([] { return false; }, 1.2f);
        if (c.drains) {
            EXPECT_EQ(drawn.size(), 4u) << "one every quarter of a second";
            for (const float amount : drawn) EXPECT_TRUE(amount >= 5 && amount <= 10) << amount;
        } else {
            EXPECT_TRUE(drawn.empty());
        }
        // Every orb flies to its owner and is gone there.
        EXPECT_TRUE(RunUntil([] { return Scenes::FindComponents<ManaOrb>().empty(); }, 6));
        for (const auto& object : {hero, owner}) Destroy(object.Get());
        Frames();
    }
}

TEST_F(VyrEnemies, ABeamSweepsFromLowToHighWhicheverWayItsOwnerFaces) {
    // The kraken's beam starts below the horizon ahead and rises: mirrored, it must still rise ahead of its owner.
    for (const float facing : {0.f, 180.f}) {
        SCOPED_TRACE(facing);
        const auto owner = Spawn(R"({"name": "Owner", "children": {"Pivot": {}}})");
        // Half a turn about the vertical axis reverses x and leaves y alone, so a beam that rises
        // for one facing must also rise for the other.
        owner->transform->SetEulerAngles({0, facing, 0});
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.AI.Vyr"],
            "variables": {"Transform pivot": "#Pivot"},
            "root": {"sequence": [{"Sweep": {"from": -60, "degrees": 100, "speed": 200}, "agent": "$pivot"},
              {"wait": 100}]}})"));
        const auto pivot = owner->transform->Find("Pivot");
        owner->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        Frames(2);
        // World x points ahead for a facing of 0 and behind for 180. Multiplying by this sign lets
        // one check, greater than zero, serve both.
        const float ahead = facing == 0 ? 1.f : -1.f;
        // The sine of -30 degrees is -0.5, so a sweep that starts at -60 may already have turned
        // by almost 30 degrees in the first frames and still pass.
        EXPECT_LT(pivot->Right().y, -0.5f) << "it begins low";
        EXPECT_GT(pivot->Right().x * ahead, 0) << "and ahead";
        // 100 degrees at 200 a second take half a second, so after a whole one the beam must have
        // stopped at its end and stayed there.
        RunUntil([] { return false; }, 1);
        // Right() has length 1, so its y is the sine of the elevation: -60 + 100 = 40 degrees,
        // about 0.643.
        EXPECT_NEAR(pivot->Right().y, std::sin(40 * Pi / 180), 0.01f) << "it ends 40 degrees above the horizon";
        EXPECT_GT(pivot->Right().x * ahead, 0) << "still ahead";
        Destroy(owner.Get());
        Frames();
    }
}

}  // namespace

}  // namespace Morvaine
