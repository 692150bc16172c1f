/*
 * Spawns chests, levers with gates, and pots from their real prefabs, acts on them by key press,
 * direct interaction or touch, and checks both the scene and what is remembered. Chests and Levers
 * name the current room and begin a new slot before anything is placed. Leaving a room is played
 * by destroying its objects, and coming back by spawning them again, so whatever survives in
 * between has come through persistence.
 */
#include "core/persistence/persistence_manager.hpp"
#include "data/data_test.hpp"
#include "engine/graph/graph.hpp"
#include "engine/input/simulated_input.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/gameplay/gameplay_references.hpp"
#include "world/level/level_manager.hpp"
#include "world/scene_objects/interactables.hpp"
#include "world/scene_objects/pickups.hpp"

namespace Morvaine {
namespace {

using namespace SimulatedInput;
using SceneObjects::ChestSave;
using SceneObjects::DropItem;

/// A hero that can press up at a chest and pick up what falls out, in a room with the gameplay's references.
class Chests : public DataTest {
protected:
    Chests() {
        Spawn(R"({"name": "Gameplay", "GameplayController": {"gameplayReferences": "#References"}, "children": {
            "References": {"GameplayReferences": {
                "textPopup": "world/objects/popups/text", "criticalPopup": "world/objects/popups/critical",
                "dropItem": "world/objects/drop", "orb": "world/objects/orb",
                "goldCoin": "world/objects/coins/gold", "silverCoin": "world/objects/coins/silver",
                "bronzeCoin": "world/objects/coins/bronze", "hitMaterial": "materials/flash"}}}})");
        Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [200, 1]}})", {.position = Vector3{0, -0.5f, 0}});
        // The sensor hangs just above the origin, where the chest is placed, so the hero can use
        // it without walking.
        hero = Spawn(R"({"Rigidbody": {"bodyType": "Kinematic"}, "children": {"Sensor": {"layer": "PlayerSensor",
                         "position": [0, 0.4], "BoxCollider": {"isTrigger": true, "size": 0.2}}}})");
        // This name is the first part of the key under which a chest's record is kept; see Record.
        Level::LevelManager::CurrentRoomInfo.PrefabName = "Room_Test";
        PersistenceManager::NewSlot();
    }
    Ref<SceneObject> PlaceChest() {
        chest = Spawn(
            R"({"name": "Chest", "extends": "world/objects/chest", "with": {"contents": "world/chests/hall_cache"}})",
            {.position = Vector3{0, 0, 0}});
        Frames(3);
        return chest;
    }
    // The key is released with frames after it, so that a later call is a new press and not a
    // longer one.
    void PressUp() {
        Hold("w");
        Frames(2);
        Release("w");
        Frames(2);
    }
    /// What the chest's graph watches.
    std::vector<Ref<DropItem>> Drops() {
        std::vector<Ref<DropItem>> items;
        const auto owner = chest->GetComponent<GraphOwner>();
        // The list belongs to the chest's graph, so this must be called while the chest still
        // stands.
        for (const Value& item : (*owner->GetVariable("drops")->As<ListRef>())->items)
            items.push_back(dynamic_cast<DropItem*>(GraphTypes::ObjectOf(item.GetPlace())));
        return items;
    }
    // The key is made of the room's prefab name, the object's name and the name of the contents.
    // Without a record the default comes back, so `opened` is false for a chest never saved as
    // well.
    ChestSave Record() { return PersistenceManager::Load("Room_Test/Chest/hall_cache", ChestSave()); }
    bool IsOpen() { return chest->transform->Find("Open")->sceneObject->IsActiveSelf(); }

    Ref<SceneObject> hero, chest;
};

TEST_F(Chests, KeepTheirUncollectedItemsAcrossARoomChangeAndARestart) {
    PlaceChest();
    EXPECT_FALSE(IsOpen());
    PressUp();
    RunFor(1.5);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(PlayerReference::InputActive());
    EXPECT_FALSE(Record().opened);  // saved when the chest's graph stops
    // Taken before the chest is destroyed, since the items are reached through its graph; the
    // references are then used to look at the pooled drop afterwards.
    const auto drops = Drops();
    ASSERT_EQ(drops.size(), 1u);

    Destroy(chest);                                   // the room is left
    EXPECT_EQ(drops[0]->OnItemCollected.Count(), 0);  // a pooled drop keeps no watcher
    Frames();
    const ChestSave record = Record();
    EXPECT_TRUE(record.opened);
    ASSERT_EQ(record.dropItems.size(), 1u);
    EXPECT_EQ(record.dropItems[0].itemDropValue.amount, 2);

    // The slot goes out and comes back, so the second chest can know of the opening just from what
    // was saved; no key is pressed for it.
    PersistenceManager::SaveSlot(0);
    PersistenceManager::LoadSlot(0);
    PlaceChest();
    EXPECT_TRUE(IsOpen());
    Destroy(chest);
    Frames();
    // The item was not picked up on the second visit either, so it must be neither lost nor
    // recorded twice.
    EXPECT_EQ(Record().dropItems.size(), 1u);
}

TEST_F(Chests, ASlotReloadedWhileTheChestWatchesIsNotOverwritten) {
    PlaceChest();
    PressUp();
    RunFor(1.5);
    // Nothing was saved after the chest opened, so the reload goes back to a slot that does not
    // know of it. Stopping the graph, which writes the record in the test above, must leave the
    // reloaded data alone here.
    PersistenceManager::LoadSlot(0);  // a game over reloads the slot before the room goes
    Destroy(chest);
    Frames();
    EXPECT_FALSE(Record().opened);
}

}  // namespace
}  // namespace Morvaine

namespace Morvaine {
namespace {

class Levers : public DataTest {
protected:
    Levers() {
        Level::LevelManager::CurrentRoomInfo.PrefabName = "Room_Test";
        PersistenceManager::NewSlot();
    }
    void PlaceRoom() {
        // The old room goes first, so the new lever and gate are the ones found; on the first call
        // there is none. The lever's `gate` variable is set here because the prefab cannot know
        // its neighbour.
        if (room) Destroy(room);
        room = Spawn(R"({"name": "Room", "children": {
            "Lever": {"extends": "world/objects/lever", "GraphOwner": {"variables": {"gate": "#Gate"}}},
            "Gate": {"extends": "world/objects/gate", "position": [3, 0]}}})");
        Frames(2);
    }
    SceneObject* Child(const char* name) { return room->transform->Find(name)->sceneObject; }
    float GateHeight() { return Child("Gate")->transform->Position().y; }

    Ref<SceneObject> room;
};

TEST_F(Levers, APulledLeverOpensItsGateAndBothRememberIt) {
    PlaceRoom();
    Child("Lever")->GetComponent<SceneObjects::DirectionalInteractable>()->Interact({0, 1});  // not a way it moves
    RunFor(1);
    EXPECT_EQ(GateHeight(), 0);
    // The gate starts at y = 0 and rises by 2.5 within the time given.
    Child("Lever")->GetComponent<SceneObjects::DirectionalInteractable>()->Interact({1, 0});
    RunFor(1.5);
    EXPECT_NEAR(GateHeight(), 2.5f, 0.03f);
    EXPECT_TRUE(PlayerReference::InputActive());

    // Nobody pulls the new lever, so its arm and the raised gate come from what was remembered.
    PlaceRoom();  // the room is entered again
    RunFor(1.5);
    EXPECT_NEAR(GateHeight(), 2.5f, 0.03f);
    // Euler angles are reported from 0 to 360, so 330 is a tilt of -30 degrees.
    EXPECT_NEAR(Child("Lever")->transform->Find("Arm")->LocalEulerAngles().z, 330, 0.1f);
}

}  // namespace
}  // namespace Morvaine

namespace Morvaine {
namespace {

class Pots : public DataTest {};

TEST_F(Pots, ABlowBreaksAPotAndNothingElseDoes) {
    const Ref<SceneObject> pot = Spawn(R"({"extends": "world/objects/pot"})");
    // The blow waits at x = 5, out of reach, while a body of the same size on the Player layer
    // overlaps the pot. Half a second of that must leave the pot whole, so the layer decides and
    // not the touch.
    const Ref<SceneObject> blow = Spawn(R"({"layer": "PlayerAttack", "Rigidbody": {"bodyType": "Kinematic"},
        "BoxCollider": {"isTrigger": true, "size": 0.4}})",
                                        {.position = Vector3{5, 0.3f, 0}});
    Spawn(R"({"layer": "Player", "Rigidbody": {"bodyType": "Kinematic"},
        "BoxCollider": {"isTrigger": true, "size": 0.4}})",
          {.position = Vector3{0, 0.3f, 0}});
    RunFor(0.5);
    EXPECT_TRUE(pot);
    blow->transform->SetPosition({0, 0.3f, 0});
    RunFor(0.5);
    // A Ref tests false once its object is destroyed, which is how the break is seen.
    EXPECT_FALSE(pot);
}

}  // namespace
}  // namespace Morvaine
