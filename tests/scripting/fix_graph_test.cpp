/*
 * Checks how a scripted room object keeps its state and waits for a trigger, through a subclass
 * that opens the needed FixGraph members to the tests. The state tests set the current room's name
 * by hand, without loading a room, and then save and load through objects of the same name.
 */
#include "scripting/rooms/fix_graph.hpp"

#include "data/data_test.hpp"
#include "world/level/level_manager.hpp"

namespace Morvaine {
namespace {

namespace LevelManager = Level::LevelManager;

// Has no behaviour of its own; registering it lets the tests spawn it from JSON by its type name.
struct BareRoom : FixGraph {
    using FixGraph::LoadState;
    using FixGraph::SaveState;
    using FixGraph::WaitUntilTrigger2D;

    FIELDS(BareRoom, FixGraph)
};
REGISTER(BareRoom);

class ScriptedRooms : public DataTest {
protected:
    Ref<BareRoom> Add(const std::string& name) {
        return Spawn(R"({"name": ")" + name + R"(", "BareRoom": {}})")->GetComponent<BareRoom>();
    }
    static std::string Loaded(const BareRoom& room, bool keyWithRoom) {
        // Differs from the default passed below, so a load that wrote nothing would show.
        std::string state = "stale";
        room.LoadState(keyWithRoom, state, "Before");
        return state;
    }
};

TEST_F(ScriptedRooms, AStateIsKeptByObjectNameAndByRoomWhenAsked) {
    LevelManager::CurrentRoomInfo.PrefabName = "Room_North";
    const auto north = Add("Shrine");
    EXPECT_EQ(Loaded(*north, true), "Before") << "nothing saved yet";
    // Both saves come from one object, and the second must not overwrite the first.
    north->SaveState(true, "After");
    north->SaveState(false, "Shared");
    EXPECT_EQ(Loaded(*north, true), "After");

    LevelManager::CurrentRoomInfo.PrefabName = "Room_South";
    const auto south = Add("Shrine");
    EXPECT_EQ(Loaded(*south, true), "Before") << "another room's shrine keeps its own";
    EXPECT_EQ(Loaded(*south, false), "Shared") << "without the room, one name is one state";
}

TEST_F(ScriptedRooms, ATriggerWaitEndsOnceAtTheFirstStepOfSomethingInside) {
    const auto room = Add("Room");
    const auto trigger = Spawn(R"({"layer": "Sensor", "BoxCollider": {"isTrigger": true, "size": 2}})");
    Spawn(R"({"layer": "PlayerSensor", "Rigidbody": {"bodyType": "Kinematic"}, "BoxCollider": {"isTrigger": true,
        "size": 0.2}})");
    // Lets physics find the overlap first, so the wait begins with something already inside.
    Frames(2);
    int calls = 0;
    room->WaitUntilTrigger2D(false, *trigger->transform, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    // The body stays inside all the while, so a wait that was still alive would call again.
    Frames(10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Morvaine
