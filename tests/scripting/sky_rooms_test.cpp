/*
 * Plays two scripted rooms built from JSON and checks which of their objects are on or off before
 * and after the cutscene. A test spawns a room, gives its graph a few frames to start, then drops
 * a small hero sensor into the trigger and watches the cutscene manager. Progress outlives the
 * room objects: a quest counter gates the village, and a remembered visit decides how the giant's
 * island starts. The order of ticking, spawning and destroying within a test therefore matters.
 */
#include "scripting/rooms/sky_rooms.hpp"

#include "core/persistence/quest_counter.hpp"
#include "data/data_test.hpp"
#include "enemies/enemy.hpp"
#include "ui/cutscene/cutscene_manager.hpp"
#include "ui/ui_manager.hpp"
#include "ui/ui_test.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine {
namespace {

namespace LevelManager = Level::LevelManager;

/// Scripted rooms laid out as the sky's rooms lay them: a trigger, a short scene, and what it switches.
class SkyRooms : public UI::UITest {
protected:
    // AddContent restarts the application, so it comes first: counters loaded earlier would belong
    // to the application it replaces. One file yields two assets, addressed by the file's path
    // plus the key, as in test/quests/lordFallen.
    SkyRooms() {
        AddContent("test/quests.json", R"({"type": "QuestCounter", "assets": {"lordFallen": {}, "rescued": {}}})");
        Frames(3);
        LevelManager::CurrentRoomInfo.PrefabName = "Room_Test";
        lordFallen = Catalogue::Load<QuestCounter>("test/quests/lordFallen");
        rescued = Catalogue::Load<QuestCounter>("test/quests/rescued");
    }
    static bool Playing() { return UI::UIManager::CutsceneManager().IsPlaying(); }
    /// The hero's sensor, stepping into the room's trigger.
    Ref<SceneObject> Enter() {
        // Neither the hero nor the triggers are given a position, so the 0.2 box starts inside a
        // trigger of size 4. The frames after it let physics report the overlap before the caller
        // looks.
        const auto hero = Spawn(R"({"layer": "PlayerSensor", "Rigidbody": {"bodyType": "Kinematic"},
            "BoxCollider": {"isTrigger": true, "size": 0.2}})");
        Frames(3);
        return hero;
    }

    // The graph finds its objects by the paths after #, so those must agree with the child names.
    // Warriors and the free Eran start inactive, puppets and the bound Eran active; the tests read
    // the graph's progress from these switches.
    Ref<SceneObject> AddVillage() {
        const char* warrior = R"({"children": {"Enemy": {"active": false, "layer": "Enemy",
            "Rigidbody": {"gravityScale": 0}, "BoxCollider": {}, "Enemy": {}}}})";
        // fmt turns doubled braces into single ones, and {0} marks the warrior, inserted twice.
        // The warrior text keeps single braces because fmt does not scan the value of an argument.
        return Spawn(fmt::format(R"({{"name": "Village", "children": {{
            "Rescue": {{"Director": {{"sequence": {{"type": "Sequence", "duration": 1}}}},
              "Float21Graph": {{"defeatBlackVirtue": "test/quests/lordFallen", "helpEranQuest": "test/quests/rescued",
                "helpEranAchievement": "float/achievements/help_eran", "puppet01": "#Puppet 1",
                "puppet02": "#Puppet 2", "eranPuppet": "#Bound Eran", "director": "#", "trigger": "#Trigger",
                "tribalWarrior1": "#Warrior 1/Enemy", "tribalWarrior2": "#Warrior 2/Enemy", "doors": "#Doors",
                "EranNpc": "#Eran", "EranAnimator": "#Eran", "VillagersAnimator": "#Villagers"}},
              "children": {{"Trigger": {{"layer": "Sensor", "BoxCollider": {{"isTrigger": true, "size": 4}}}}}}}},
            "Puppet 1": {{}}, "Puppet 2": {{}}, "Bound Eran": {{}}, "Doors": {{}},
            "Warrior 1": {0}, "Warrior 2": {0},
            "Eran": {{"active": false, "Animator": {{"controller": {{"states": {{"Bound": {{}}, "Idle": {{}}}}}}}}}},
            "Villagers": {{"Animator": {{"controller": {{"states": {{"Cower": {{}}, "Idle": {{}}}}}}}}}}}}}})",
                                 warrior));
    }
    // The result of Find is used unchecked, so the path must exist. Inactive children are found
    // too, which the tests need.
    static Ref<SceneObject> Child(const Ref<SceneObject>& room, const std::string& path) {
        return room->transform->Find(path)->sceneObject;
    }
    // The village leaves the Enemy component empty, so Setup supplies its record before the blow
    // lands.
    static void Beat(const Ref<SceneObject>& room, const std::string& warrior) {
        const auto enemy = Child(room, warrior + "/Enemy")->GetComponent<Enemy>();
        auto& record = dynamic_cast<EnemyData&>(*Catalogue::Load<EnemyData>("settings/float/tribal_warrior"));
        enemy->Setup(record);
        Damage blow(nullptr, 10000);
        enemy->TakeDamage(blow);
        enemy->KillEnemy();
    }

    Ref<QuestCounter> lordFallen, rescued;
};

TEST_F(SkyRooms, TheRescueWaitsForTheCathedralsLordAndEndsOnlyWhenBothWarriorsAreGone) {
    {
        SCOPED_TRACE("before the lord has fallen");
        const auto village = AddVillage();
        Frames(2);
        // Both objects were spawned active, so finding them off shows that the graph acted on the
        // unfinished quest.
        EXPECT_FALSE(Child(village, "Rescue")->IsActiveSelf());
        EXPECT_FALSE(Child(village, "Bound Eran")->IsActiveSelf());
        const auto hero = Enter();
        Frames(5);
        EXPECT_FALSE(Playing());
        // The first hero would otherwise still stand in the trigger when the second village
        // appears.
        Destroy(village.Get());
        Destroy(hero.Get());
    }
    // The tick precedes the spawn because a village decides within its first frames whether the
    // rescue is on.
    lordFallen->Tick();
    const auto village = AddVillage();
    Frames(2);
    Enter();
    // Two waits are needed: "not playing" also holds before the scene begins, so the second wait
    // alone would pass at once. The sequence lasts 1 second, inside the limit of 5.
    ASSERT_TRUE(RunUntil(Playing, 2));
    ASSERT_TRUE(RunUntil([] { return !Playing(); }, 5));
    Frames(2);
    EXPECT_TRUE(Child(village, "Warrior 1/Enemy")->IsActiveSelf());
    EXPECT_TRUE(Child(village, "Warrior 2/Enemy")->IsActiveSelf());
    EXPECT_FALSE(Child(village, "Puppet 1")->IsActiveSelf());
    Beat(village, "Warrior 1");
    Frames(5);
    EXPECT_TRUE(Child(village, "Doors")->IsActiveSelf()) << "one warrior still stands";
    EXPECT_FALSE(rescued->QuestIsCompleted());
    Beat(village, "Warrior 2");
    Frames(5);
    EXPECT_FALSE(Child(village, "Doors")->IsActiveSelf());
    EXPECT_TRUE(rescued->QuestIsCompleted());
    EXPECT_TRUE(Child(village, "Eran")->IsActiveSelf());
    EXPECT_FALSE(Child(village, "Bound Eran")->IsActiveSelf());
    EXPECT_TRUE(Child(village, "Eran")->GetComponent<Animator>()->CurrentState().IsName("Idle"));
}

class GiantRooms : public SkyRooms {
protected:
    // An inactive giant and an active puppet are the state before a first visit. The trigger is a
    // sibling of the stage, so it stays on when the stage is switched off.
    Ref<SceneObject> AddIsland() {
        return Spawn(R"({"name": "Island", "children": {
            "Stage": {"Director": {"sequence": {"type": "Sequence", "duration": 1}},
              "Float26Graph": {"director": "#", "trigger": "#Trigger", "TribalGiant": "#Giant", "Puppet": "#Puppet"}},
            "Trigger": {"layer": "Sensor", "BoxCollider": {"isTrigger": true, "size": 4}},
            "Giant": {"active": false}, "Puppet": {}}})");
    }
};

// The three visits share one application, so what the graph remembers carries over while the
// island is spawned anew. The first must record nothing, the second plays the scene and records
// it, and the third starts from the outcome.
TEST_F(GiantRooms, TheGiantWakesOnceAndAWaitSpentWhileTheStageIsOffLeavesItForTheNextVisit) {
    {
        SCOPED_TRACE("the stage switched off before the hero comes");
        const auto island = AddIsland();
        Frames(2);
        // The graph has had two frames to begin waiting on the trigger, so this interrupts a wait
        // already under way.
        Child(island, "Stage")->SetActive(false);
        const auto hero = Enter();
        Frames(5);
        EXPECT_FALSE(Playing());
        Child(island, "Stage")->SetActive(true);
        Frames(5);
        EXPECT_FALSE(Playing()) << "the wait is spent";
        EXPECT_FALSE(Child(island, "Giant")->IsActiveSelf());
        Destroy(island.Get());
        Destroy(hero.Get());
        Frames(2);
    }
    {
        SCOPED_TRACE("the first visit");
        const auto island = AddIsland();
        Frames(2);
        const auto hero = Enter();
        ASSERT_TRUE(RunUntil(Playing, 2)) << "the state was still the first";
        ASSERT_TRUE(RunUntil([] { return !Playing(); }, 5));
        Frames(3);
        EXPECT_TRUE(Child(island, "Giant")->IsActiveSelf());
        EXPECT_FALSE(Child(island, "Puppet")->IsActiveSelf());
        EXPECT_FALSE(Child(island, "Stage")->IsActiveSelf());
        Destroy(island.Get());
        Destroy(hero.Get());
        Frames(2);
    }
    {
        SCOPED_TRACE("a later visit");
        const auto island = AddIsland();
        Frames(2);
        // No hero has entered yet, so the giant is awake because of the remembered visit and not
        // because of a scene.
        EXPECT_TRUE(Child(island, "Giant")->IsActiveSelf());
        EXPECT_FALSE(Child(island, "Puppet")->IsActiveSelf());
        Enter();
        Frames(5);
        EXPECT_FALSE(Playing());
    }
}

}  // namespace
}  // namespace Morvaine
