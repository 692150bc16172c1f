/*
 * Runs the arena's graph tasks on a small stage and checks the rewards, the saved record and the
 * stopwatch they produce. A test passes graph variables and one task as JSON, lets a few frames or
 * seconds pass, then reads the variables back and looks at which stage objects became active. The
 * record travels through the persistence manager under the key "Arena", so it has to be saved
 * before a graph that reads it starts. The last test runs no graph and checks the wave settings
 * themselves.
 */
#include "core/persistence/persistence_manager.hpp"
#include "data/data_test.hpp"
#include "data/enemies/areas_settings.hpp"
#include "data/enemies/float_lands_settings.hpp"
#include "engine/canvas/text.hpp"
#include "engine/graph/graph.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Morvaine {
namespace {

/// The arena's reward table: a centre, three keys and a record text, as the arena's room lays them out.
class ArenaTasks : public DataTest {
protected:
    ArenaTasks() {
        arena = GameSettings::Areas().floatLands->arena.Get();
        // Keys and "gone" markers start inactive, so finding one active proves that a task
        // switched it on.
        stage = Spawn(R"({"name": "Stage", "children": {"Centre": {"position": [10, 2]},
            "Gold": {"active": false}, "Silver": {"active": false}, "Bronze": {"active": false},
            "Record": {"Text": {"text": "--:--:---"}}, "Timer": {"Text": {}},
            "Gold gone": {"active": false}, "Silver gone": {"active": false}}})");
    }

    Ref<GraphOwner> Run(const std::string& variables, const std::string& task) {
        // `variables` is a bare list of JSON members and `task` a whole JSON object. The cast is
        // to a reference, so an asset that is not a Graph throws here instead of leaving a null
        // pointer.
        auto& graph = dynamic_cast<Graph&>(BuildAsset(
            R"({"type": "Graph", "using": ["Morvaine.Graphs.UI", "Morvaine.Graphs.Rituals.Arena"], "variables": {)" +
            variables + R"(}, "root": )" + task + "}"));
        return stage->AddComponent<GraphOwner>([&](GraphOwner& owner) { owner.graph = &graph; });
    }
    template <class T>
    static T Read(const GraphOwner& owner, std::string_view name) {
        T value{};
        // The name is given without its type, "best" for "bool best", and must be declared in the
        // graph, because the lookup is dereferenced unchecked.
        GraphTypes::Convert(owner.GetVariable(name)->Get(), PlaceOfValue(value));
        return value;
    }
    /// Ends a fight of so many seconds; the relics named are owned already.
    Ref<GraphOwner> Finish(float seconds, float record, const std::vector<std::string>& owned = {}) {
        // Owned relics enter the inventory before the graph runs, since they decide which keys are
        // still on offer.
        for (const std::string& relic : owned) inventory->AddItem(Item<RelicItemData>("relics/" + relic), 1);
        const auto owner =
            Run(fmt::format(R"("float time": {}, "float record": {}, "bool any": false, "bool best": false,
            "Text text": "#Record", "Transform centre": "#Centre", "Transform gold": "#Gold",
            "Transform silver": "#Silver", "Transform bronze": "#Bronze")",
                            seconds, record),
                R"({"SetupArenaRewards": {"persistenceKey": "Arena", "arenaTime": "$time", "playerRecord": "$record",
              "playerRecordText": "$text", "goldRelic": "items/relics/swift_feather",
              "silverRelic": "items/relics/bell_rope", "bronzeRelic": "items/relics/way_star",
              "dropItemCenter": "$centre", "goldKey": "$gold", "silverKey": "$silver", "bronzeKey": "$bronze",
              "haveKeyAvailable": "$any", "highScore": "$best"}})");
        Frames(2);
        return owner;
    }
    // Lists the x of the active keys in the order gold, silver, bronze, so one comparison covers
    // both which keys appear and where they stand.
    std::vector<float> Shown() const {
        std::vector<float> xs;
        for (const char* key : {"Gold", "Silver", "Bronze"}) {
            const Ref<Transform> at = stage->transform->Find(key);
            if (at->sceneObject->IsActiveSelf()) xs.push_back(at->Position().x);
        }
        return xs;
    }
    std::string RecordText() const { return stage->transform->Find("Record")->GetComponent<Text>()->GetText(); }

    ArenaSettings* arena = nullptr;
    Ref<SceneObject> stage;
};

TEST_F(ArenaTasks, AClearEarnsTheRelicsOfItsTimeInARowAndKeepsTheBest) {
    ASSERT_EQ(arena->GoldTime, 120);
    ASSERT_EQ(arena->SilverTime, 180);
    // Keys stand 1 apart in a row centred on the centre's x of 10: three at 9, 10 and 11, two at
    // 9.5 and 10.5, one at 10. A time equal to the limit still earns its relic, as 120 does for
    // gold. `best` is expected true just where the gold key appears: 150 is saved as the record
    // and yet leaves it false. In the last row 200 is slower than the record of 150, so the save
    // keeps 150 and the text stays untouched.
    const struct {
        float seconds, record;
        std::vector<std::string> owned;
        std::vector<float> shown;
        bool best;
        float saved;
        const char* text;
    } cases[] = {
        {95, 0, {}, {9, 10, 11}, true, 95, "01:35:000"},
        {150, 0, {}, {9.5f, 10.5f}, false, 150, "02:30:000"},
        {120, 0, {}, {9, 10, 11}, true, 120, "02:00:000"},
        {95, 0, {"swift_feather", "bell_rope", "way_star"}, {}, false, 95, "01:35:000"},
        {200, 150, {"swift_feather"}, {10}, false, 150, "--:--:---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Each case begins from a fresh game, or relics and records of the one before would change
        // its result. The settings pointer and the stage are then fetched again, since the old
        // ones belong to the game before the restart.
        Restart();
        Begin();
        arena = GameSettings::Areas().floatLands->arena.Get();
        stage = Spawn(R"({"name": "Stage", "children": {"Centre": {"position": [10, 2]},
            "Gold": {"active": false}, "Silver": {"active": false}, "Bronze": {"active": false},
            "Record": {"Text": {"text": "--:--:---"}}}})");
        // A record of 0 means there is none yet, so nothing is saved and the task meets a missing
        // key.
        if (c.record > 0) PersistenceManager::Save("Arena", c.record);
        const auto owner = Finish(c.seconds, c.record, c.owned);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Read<bool>(*owner, "best"), c.best);
        // The flag has to agree with the stage: true exactly when at least one key is on show.
        EXPECT_EQ(Read<bool>(*owner, "any"), !c.shown.empty());
        EXPECT_EQ(PersistenceManager::Load("Arena", 0.f), c.saved);
        EXPECT_EQ(RecordText(), c.text);
        EXPECT_FALSE(stage->transform->Find("Centre")->sceneObject->IsActiveSelf()) << "the centre is only a place";
    }
}

TEST_F(ArenaTasks, TheBestTimeIsReadBackAndTheStopwatchGivesUpGoldBeforeSilver) {
    PersistenceManager::Save("Arena", 95.f);
    const auto init = Run(R"("float record": 0, "float delay": 0, "int waves": 0, "Text shown": "#Record")",
                          R"({"ArenaInit": {"persistenceKey": "Arena", "playerRecord": "$record",
                            "cageDelay": "$delay", "totalWaves": "$waves", "playerRecordText": "$shown"}})");
    Frames(2);
    EXPECT_EQ(Read<float>(*init, "record"), 95);
    EXPECT_EQ(Read<float>(*init, "delay"), arena->CageDelay);
    EXPECT_EQ(Read<int>(*init, "waves"), static_cast<int>(arena->EnemyWave.size()));
    EXPECT_EQ(RecordText(), "01:35:000");
    // Removes the graph component alone; the stage and its children stay for the second graph.
    Destroy(init.Get());

    const auto watch = Run(R"("float time": 0, "Text timer": "#Timer", "SceneObject gold": "#Gold gone",
        "SceneObject silver": "#Silver gone")",
                           R"({"UpdateArenaUI": {"timer": "$timer", "goldKeyUnavailable": "$gold",
                             "silverKeyUnavailable": "$silver", "arenaTime": "$time"}})");
    const auto gold = stage->transform->Find("Gold gone")->sceneObject;
    const auto silver = stage->transform->Find("Silver gone")->sceneObject;
    // With gold at 120 and silver at 180, the checks fall at 119.5, 120.5 and 180.5 seconds, half
    // a second to either side of gold's limit and half a second past silver's. That is why the
    // clock should end near SilverTime + 0.5.
    RunFor(arena->GoldTime - 0.5);
    EXPECT_FALSE(gold->IsActiveSelf());
    RunFor(1);
    EXPECT_TRUE(gold->IsActiveSelf());
    EXPECT_FALSE(silver->IsActiveSelf());
    RunFor(arena->SilverTime - arena->GoldTime);
    EXPECT_TRUE(silver->IsActiveSelf());
    EXPECT_NEAR(Read<float>(*watch, "time"), arena->SilverTime + 0.5f, 0.1f);
}

TEST_F(ArenaTasks, WhatFliesComesAtAnUpperPoint) {
    // A flyer's patrol circles where it came: from a point on the floor it sinks into the rock, where no blow reaches
    // it and the cage never opens.
    ASSERT_FALSE(arena->EnemyWave.empty());
    for (size_t index = 0; index < arena->EnemyWave.size(); ++index) {
        const ArenaWave& wave = arena->EnemyWave[index];
        // These four are the floor points. An enemy placed there must have a body that gravity
        // pulls down, which is how a walker is told from a flyer.
        for (const Ref<ArenaEnemy>* floor :
             {&wave.EnemyLeftA, &wave.EnemyRightA, &wave.EnemyLeftB, &wave.EnemyRightB}) {
            // A wave may leave a point empty.
            if (!*floor) continue;
            const Ref<Rigidbody> body = (*floor)->enemyPrefab->GetComponentInChildren<Rigidbody>(Inactive::Include);
            ASSERT_TRUE(body) << "wave " << index + 1;
            EXPECT_GT(body->gravityScale, 0) << "wave " << index + 1 << ": " << (*floor)->enemyPrefab->name;
        }
    }
}

}  // namespace
}  // namespace Morvaine
