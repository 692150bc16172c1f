/*
 * Tries forest enemies through the start-up tasks of their behaviour graphs and through whole
 * fights. The first two tests write a small graph as JSON, let its task run on an object made for
 * it, and then read back the lists and components that the task filled. The last one hands a table
 * of kinds to the fight check shared through AreaEnemies. The settings records are changed in
 * place, so the golem test keeps its two counts and writes them back at its end.
 */
#include "data/effects/spawners.hpp"
#include "data/enemies/forest_settings.hpp"
#include "enemies/area_enemies.hpp"
#include "engine/graph/graph.hpp"

#include <fmt/format.h>

namespace Morvaine {

namespace {

class ForestEnemies : public AreaEnemies {
protected:
    // Gives a reference to the shared record, so a write through it reaches whatever reads these
    // settings afterwards.
    static ForestSettings& Forest() { return *GameSettings::Areas().forest; }

    /// Runs a start-up task on a new object for a step.
    Ref<GraphOwner> Run(const std::string& variables, const std::string& task, const std::string& object) {
        // The strings are pasted into the JSON as they stand: `variables` is the inside of an
        // object, without its braces, while `task` is a complete object. The cast is by reference,
        // so an asset of another type throws std::bad_cast instead of giving a null graph.
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.AI.Init"],
            "variables": {)" + variables + R"(}, "root": )" +
                                                      task + "}"));
        const auto agent = Spawn(object);
        const auto owner = agent->AddComponent<GraphOwner>([&](GraphOwner& o) { o.graph = &graph; });
        // The task runs as frames pass, so the owner is handed back after two of them and callers
        // can read its variables at once.
        Frames(2);
        return owner;
    }
    /// The names of the objects that a list of the graph holds, in order.
    static std::vector<std::string> Names(GraphOwner& owner, std::string_view list) {
        std::vector<std::string> names;
        // An item that is not a component adds an empty name instead of being left out, so
        // positions in the result still match those in the list. The list variable itself must be
        // set before this is called.
        for (const Value& item : (*owner.GetVariable(list)->As<ListRef>())->items) {
            const auto* object = dynamic_cast<Component*>(GraphTypes::ObjectOf(item.GetPlace()));
            names.push_back(object ? object->sceneObject->name : "");
        }
        return names;
    }
};

TEST_F(ForestEnemies, TheGolemsStagesCircleItsFirstArmsInOrderAndEveryArmLeavesATrail) {
    GolemSettings& golem = *Forest().golem;
    const auto counts = std::pair{golem.StonesCountStageA, golem.StonesCountStageB};
    // The second row asks for 8 arms where the golem has 6 and expects 6, so a count is cut to the
    // arms there are. The third asks for none in the first stage and expects an empty list.
    const struct {
        int stageA, stageB;
        size_t expectedA, expectedB;
    } cases[] = {{3, 6, 3, 6}, {3, 8, 3, 6}, {0, 6, 0, 6}};
    std::string arms, listed;
    for (int i = 1; i <= 6; ++i) {
        // Each arm's text begins with a comma because the arms follow the Beam child inside the
        // same JSON object. The list of references stands alone, so its first entry goes without
        // one.
        arms +=
            fmt::format(R"(, "Arm {}": {{"SpriteRenderer": {{}}, "TrailGenerator": {{"spriteRenderer": "#"}}}})", i);
        listed += fmt::format(R"({}"#Arm {}")", i == 1 ? "" : ", ", i);
    }
    const std::vector<std::string> all = {"Arm 1", "Arm 2", "Arm 3", "Arm 4", "Arm 5", "Arm 6"};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", c.stageA, c.stageB));
        // Set before Run, since the task reads the counts while it starts the golem.
        golem.StonesCountStageA = c.stageA;
        golem.StonesCountStageB = c.stageB;
        const auto owner =
            Run(R"("list<Transform> arms": [)" + listed + R"(], "list<Transform> a": null,
            "list<Transform> b": null, "list<float> chancesA": null, "list<float> chancesB": null)",
                R"({"GolemInit": {"arms": "$arms", "armsStageA": "$a", "armsStageB": "$b",
            "attackChancesStageA": "$chancesA", "attackChancesStageB": "$chancesB", "colorLerp": "#",
            "trailGenerator": "#", "mouthBeam": "#Beam"}})",
                R"({"name": "Golem", "Rigidbody": {}, "BoxCollider": {}, "Enemy": {}, "SpriteRenderer": {},
            "ColorLerp": {"spriteRenderer": "#"}, "TrailGenerator": {"spriteRenderer": "#"},
            "children": {"Beam": {"layer": "EnemyAttack", "BoxCollider": {"isTrigger": true}, "HitBox": {}})" +
                    arms + "}}");
        const std::vector<std::string> a = Names(*owner, "a"), b = Names(*owner, "b");
        // Both stages take arms from the front: with 3 and 6, the first holds Arm 1 to Arm 3 and
        // the second holds those three again, followed by Arm 4 to Arm 6.
        EXPECT_EQ(a, std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(c.expectedA)));
        EXPECT_EQ(b, std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(c.expectedB)));
        // Walks the components under the golem rather than the stage lists, so a trail is checked
        // whether or not a stage took its arm.
        for (const Ref<TrailGenerator>& trail : owner->sceneObject->GetComponentsInChildren<TrailGenerator>())
            EXPECT_EQ(trail->trailData.spawnFrequency, golem.TrailData.spawnFrequency) << trail->sceneObject->name;
        const ListRef chances = *owner->GetVariable("chancesB")->As<ListRef>();
        // Stops the test here if the list is shorter, because the next line reads index 3.
        ASSERT_EQ(chances->items.size(), 4u);
        EXPECT_EQ(chances->items[3].Get<float>(), golem.MouthBeamChanceStageB) << "the beam weighs last";
        Destroy(owner->sceneObject);
    }
    std::tie(golem.StonesCountStageA, golem.StonesCountStageB) = counts;
}

TEST_F(ForestEnemies, APlantWomanArmsEveryRootWithOneDamageAndEndsWithHerLastRoot) {
    const std::string roots =
        R"("Root 1": {"Animator": {}, "children": {"Hit": {"BoxCollider": {"isTrigger": true}, "HitBox": {}}}},
        "Root 2": {"Animator": {}, "children": {"Hit": {"BoxCollider": {"isTrigger": true}, "HitBox": {}}}},
        "Root 3": {"Animator": {}, "children": {"Hit": {"BoxCollider": {"isTrigger": true}, "HitBox": {}}}})";
    const std::string object =
        R"({"name": "Maiden", "Rigidbody": {}, "BoxCollider": {}, "Enemy": {}, "children": {)" + roots + "}}";
    const std::string task =
        R"({"PlantWomanInit": {"rootAnimatorList": "$roots", "rootHitBoxList": "$boxes", "lastRoot": "$last"}})";
    // `last` starts as null, so a value found in it afterwards was put there by the task. Each hit
    // box sits on a child of its root, hence the paths in two parts.
    const auto owner = Run(R"("list<Animator> roots": ["#Root 1", "#Root 2", "#Root 3"],
        "list<HitBox> boxes": ["#Root 1/Hit", "#Root 2/Hit", "#Root 3/Hit"], "Animator last": null)",
                           task, object);
    // The three children share one name, so this shows how many boxes the list holds but not their
    // order.
    EXPECT_EQ(Names(*owner, "boxes"), (std::vector<std::string>{"Hit", "Hit", "Hit"}));
    const auto* last = dynamic_cast<Component*>(GraphTypes::ObjectOf(owner->GetVariable("last")->Get()));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->sceneObject->name, "Root 3");
    const auto boxes = owner->sceneObject->GetComponentsInChildren<HitBox>();
    ASSERT_EQ(boxes.size(), 3u);
    for (const Ref<HitBox>& box : boxes) {
        ASSERT_TRUE(box->DamageData());
        EXPECT_EQ(box->DamageData()->Sender().Get(), owner->transform);
    }
    // One damage serves the three: a later set-up of the record reaches them all.
    Forest().plantWoman->RootDamage.Setup(nullptr);
    for (const Ref<HitBox>& box : boxes) EXPECT_FALSE(box->DamageData()->Sender());

    // With no root to end on, her graph is a fault of content, and it says so.
    Run(R"("list<Animator> roots": [], "list<HitBox> boxes": [], "Animator last": null)", task, object);
    const std::vector<std::string> errors = TakeUncaught();
    // One fault is expected from the empty lists, and its text has to name the list that was
    // empty.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("rootAnimatorList"), std::string::npos) << errors[0];
}

TEST_F(ForestEnemies, EachKindNoticesAttacksHurtsIsHurtDiesAndPaysOnce) {
    // The plant woman has two rows because her attack depends on the distance: the row with 2.2
    // expects Summon and Command, the row with 5 expects SpitWindup and Spit.
    EachNoticesAttacksHurtsIsHurtDiesAndPaysOnce(
        "enemies/forest/", {
                               {"tongue_zombie", {0, 0}, {2, 0}, {"Windup", "Lick"}, Forest().tongueZombie.Get()},
                               {"vomit_zombie", {0, 0}, {4, 0}, {"Windup", "Vomit"}, Forest().vomitZombie.Get()},
                               {"magic_totem", {0, 0}, {4, 0}, {"Charge", "Cast"}, Forest().magicTotem.Get()},
                               {"flame_totem", {0, 0}, {1.5f, 0}, {"Inhale", "Burst"}, Forest().flameTotem.Get()},
                               {"small_insect", {0, 1.5f}, {2, 0}, {"Windup", "Dart"}, Forest().smallInsect.Get()},
                               {"big_insect", {0, 2}, {2.5f, 0}, {"Windup", "Sting"}, Forest().bigInsect.Get()},
                               {"plant_woman", {0, 0}, {2.2f, 0}, {"Summon", "Command"}, Forest().plantWoman.Get()},
                               {"plant_woman", {0, 0}, {5, 0}, {"SpitWindup", "Spit"}, Forest().plantWoman.Get()},
                               {"big_eye", {0, 2.5f}, {2, 0}, {"Glare", "Slam"}, Forest().bigEye.Get()},
                               {"golem", {0, 0}, {3, 0}, {"Roar", "PunchWindup", "Punch"}, Forest().golem.Get()},
                               // Last: the brood that it lets out stays behind it.
                               {"insect_hive", {0, 0}, {2, 0}, {"Swell", "Spawn"}, Forest().insectHive.Get()},
                           });
}

}  // namespace

}  // namespace Morvaine
