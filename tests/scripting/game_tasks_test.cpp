/*
 * Runs graphs whose tasks act on the world beyond their object and judges them by what they leave
 * there: the current room, the analytics file, the music playing and the hit boxes in the scene.
 * Run spawns an agent with the graph, and tests then step frames, or wait on a condition where a
 * room load takes an unknown number of them. RoomTasks first sets up the map, a loader and a
 * walking body and enters a starting room. ShockWaves adds a search for the shocks that a wave has
 * dropped.
 */
#include "core/audio/audio_controller.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "data/data_test.hpp"
#include "data/effects/spawners.hpp"
#include "engine/base/files.hpp"
#include "engine/base/strings.hpp"
#include "engine/content/json.hpp"
#include "engine/graph/graph.hpp"
#include "engine/physics/rigidbody.hpp"
#include "world/level/level_manager.hpp"
#include "world/level/room_loader.hpp"
#include "world/map/map_manager.hpp"

namespace Morvaine {
namespace {

using namespace Level;

/// Graphs that reach out of their object: to the rooms, the music, analytics and the pool.
class GameTasks : public DataTest {
protected:
    // Each call spawns another agent, so a test can run several graphs one after another. The
    // owner is returned for tests that need to know when its graph has ended.
    Ref<GraphOwner> Run(const std::string& root, const std::string& object = R"({"name": "Agent"})") {
        auto& graph = dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.GameController",
            "Morvaine.Graphs.Audio", "Morvaine.Graphs.Effects"], "root": )" +
                                                      root + "}"));
        return Spawn(object)->AddComponent<GraphOwner>([&](GraphOwner& owner) { owner.graph = &graph; });
    }
};

/// The developers' rooms around a body with the hero's sensor, as the gameplay scene has them.
class RoomTasks : public GameTasks {
protected:
    // The order matters: the level manager is given the map data, the loader and the walker, so
    // all three must exist before Initialize, and the first room can load only after that.
    RoomTasks() {
        settings = Catalogue::Load<MapSettings>("world/map");
        walker = Spawn(R"({"layer": "Player", "position": [40, 7], "Rigidbody": {"freezeRotation": true},
            "BoxCollider": {"size": [0.4, 1], "offset": [0, 0.5]},
            "children": {"Sensor": {"layer": "PlayerSensor", "position": [0, 0.4],
                                    "BoxCollider": {"isTrigger": true, "size": 0.2}}}})")
                     ->GetComponent<Rigidbody>();
        const Ref<SceneObject> loader = Spawn(R"({"RoomLoader": {"fadeAnimator": "#"},
            "Animator": {"unscaled": true, "controller": {"states": {"FadeIn": {}, "FadeOut": {}}}}})");
        LevelManager::Initialize(*settings->mapData, *loader->GetComponent<RoomLoader>(), *walker->transform);
        MapManager::SetMapSettings(*settings, std::make_shared<std::vector<Vector2>>());
        const Async<> hall = LevelManager::LoadRoomAsync("Room_DevHall", DoorDirection::None);
        // EXPECT, because ASSERT returns from the function on failure and a constructor does not
        // allow that.
        EXPECT_TRUE(RunUntil([&] { return hall.IsDone(); }));
        Frames(2);
    }
    // Asks for the name and for the end of the load together, so that a test does not go on while
    // the room is still being loaded. False if that does not come about in time.
    bool Settled(const std::string& room) {
        return RunUntil([&] { return LevelManager::CurrentRoomInfo.PrefabName == room && !LevelManager::IsLoading(); });
    }
    // Measured from the room's own origin, so the expected points do not depend on where the room
    // stands in the scene.
    Vector2 InRoom() const {
        const Ref<Room> room = Scenes::FindComponent<Room>();
        return Vector2(walker->Position() - room->transform->Position());
    }

    Ref<MapSettings> settings;
    Ref<Rigidbody> walker;
};

TEST_F(RoomTasks, ARoomIsLoadedByAddressIndexOrOffsetAtItsSpecialPoint) {
    // Three ways to name the same room, so each must put the walker at the same point.
    const struct {
        const char* load;
        Vector2 at;
    } cases[] = {
        {R"("roomInfoType": "SpecificRoomAddress", "address": "Room_DevEast")", {7, 1}},
        {R"("roomInfoType": "SpecificRoomIndex", "index": {"x": 2, "y": 1})", {7, 1}},
        // Two steps right of x = -1 skip the zero and land on x = 2.
        {R"("roomInfoType": "IndexOffset", "offset": [2, 0])", {7, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        // The offset case counts from this slot, so a round that began elsewhere would load
        // another room.
        ASSERT_EQ(LevelManager::CurrentIndex().ToString(), SlotIndex(-1, 1).ToString());
        // `load` holds only the fields that differ; the braces of the task are closed here.
        Run(std::string(R"({"LoadRoom": {"referenceType": "SavePoint", )") + c.load + "}}");
        ASSERT_TRUE(Settled("Room_DevEast"));
        Frames(2);
        EXPECT_LT(Distance(InRoom(), c.at), 0.15f);
        EXPECT_EQ(Time::Scale(), 1);

        // Returns to the starting slot for the next case.
        const Async<> back = LevelManager::LoadRoomAsync("Room_DevHall", DoorDirection::None);
        ASSERT_TRUE(RunUntil([&] { return back.IsDone(); }));
        Frames(2);
    }
}

TEST_F(RoomTasks, ALoadOffTheMapOrDuringAnotherIsIgnoredAndAnUnknownKindIsAnError) {
    // The second load is asked for while the first is under way, and the wait lets that one finish
    // before the last asks for a slot sixty steps off.
    const auto owner = Run(R"({"sequence": [
        {"LoadRoom": {"roomInfoType": "SpecificRoomAddress", "address": "Room_DevEast", "referenceType": "SavePoint"}},
        {"LoadRoom": {"roomInfoType": "SpecificRoomAddress", "address": "Room_DevWest", "referenceType": "SavePoint"}},
        {"wait": 2},
        {"LoadRoom": {"roomInfoType": "IndexOffset", "offset": [0, 60]}}]})");
    ASSERT_TRUE(Settled("Room_DevEast"));
    // The limit leaves room for the graph's own wait of 2 s; a load that leads nowhere must not
    // keep it running.
    EXPECT_TRUE(RunUntil([&] { return !owner->IsRunning(); }, 4));
    // Gives a load that should have been ignored time to show itself.
    RunFor(1);
    EXPECT_EQ(LevelManager::CurrentRoomInfo.PrefabName, "Room_DevEast");
    EXPECT_FALSE(LevelManager::IsLoading());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(TakeUncaught().empty());

    // Unlike the loads above, a kind outside the known ones is reported as an error and not passed
    // over.
    Run(R"({"LoadRoom": {"roomInfoType": 5}})");
    Frames();
    const auto uncaught = TakeUncaught();
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_NE(uncaught[0].find("no such kind of room info"), std::string::npos) << uncaught[0];
}

TEST_F(GameTasks, TheEndingIsReportedWithTheAverageTimeOfTheAreas) {
    // The sum of 400 is divided by the number of entries in the map, not by the two set here.
    slot->timePerArea[GameArea::Cave] = 300;
    slot->timePerArea[GameArea::Forest] = 100;
    PersistenceManager::Save(slot);  // as the gameplay would have it when no controller runs
    Run(R"({"GameEnding": {"endingType": "FreeEloria"}})");
    Frames();
    const std::optional<std::string> text = Files::Read(Application::DataFolder() + "/analytics.jsonl");
    ASSERT_TRUE(text);
    // Parses the whole file as one value once the line end is trimmed, so it must hold a single
    // record.
    const Json record = Json::Parse(Trim(*text));
    EXPECT_EQ(record.Get("event").AsString(), "gameEnding");
    EXPECT_EQ(record.Get("parameters").Get("endingType").AsString(), "FreeEloria");
    // Every area of the slot counts, visited or not.
    EXPECT_EQ(record.Get("parameters").Get("averageTimePerArea").AsNumber(),
              400.0 / static_cast<double>(slot->timePerArea.size()));
}

TEST_F(GameTasks, MusicGoesOnWhenAskedAgainAndFadesForAnother) {
    Run(R"({"SetMusic": {"soundReference": "sounds/music/cave"}})");
    Frames();
    // This instance is kept so that the test can tell the same music playing on from the same
    // sound started anew.
    const SoundInstance cave = AudioController::CurrentMusic();
    ASSERT_TRUE(cave);
    EXPECT_EQ(cave.Name(), "sounds/music/cave");
    Run(R"({"SetMusic": {"soundReference": "sounds/music/cave"}})");
    Frames();
    EXPECT_FALSE(cave.SoundFinished());
    Run(R"({"SetMusic": {"soundReference": "sounds/music/boss"}})");
    Frames();
    EXPECT_TRUE(cave.SoundFinished());
    EXPECT_EQ(AudioController::CurrentMusic().Name(), "sounds/music/boss");
    // With no sound named, the task ends the music, and the current instance then tests as false.
    Run(R"({"SetMusic": {}})");
    Frames();
    EXPECT_FALSE(AudioController::CurrentMusic());
}

/// A shock wave runs along the ground in its maker's facing, turned by `direction`, and drops hit boxes as it goes.
class ShockWaves : public GameTasks {
protected:
    static std::vector<Ref<HitBox>> Shocks() {
        std::vector<Ref<HitBox>> shocks;
        // Inactive boxes are included, since a shock may be switched off by the time it is
        // counted. The name keeps out hit boxes that belong to anything else.
        for (const Ref<HitBox>& box : Scenes::FindComponents<HitBox>(Inactive::Include))
            if (box->sceneObject->name.starts_with("shock_wave")) shocks.push_back(box);
        return shocks;
    }
};

TEST_F(ShockWaves, AWaveRunsTheWayItsMakerFacesUntilAWallAndEachShockHurts) {
    // The near face of the wall is at x = -2.5, half a second away at speed 5. A shock every 0.1 s
    // makes about five on the way, and the test asks for at least three.
    Spawn(R"({"name": "Wall", "layer": "Ground", "position": [-3, 0], "BoxCollider": {"size": [1, 4]}})");
    Run(R"({"ShockWave": {"moveSpeed": 5, "spawnFrequency": 0.1, "direction": [0, 0, 0],
        "damage": {"Value": [7, 7]}, "prefab": "enemies/effects/shock_spawner"}})",
        R"({"name": "Agent", "rotation": [0, 180, 0]})");
    Frames();
    const Ref<WaveSpawner> wave = Scenes::FindComponent<WaveSpawner>();
    ASSERT_TRUE(wave);
    EXPECT_LT(wave->rigidbod->velocity.x, -4.9f);
    RunFor(1.5);
    EXPECT_FALSE(wave->sceneObject->IsActiveSelf()) << "a wall ends it";
    const auto shocks = Shocks();
    ASSERT_GE(shocks.size(), 3u);
    for (const Ref<HitBox>& shock : shocks) {
        // The damage is given to the task alone, so finding it on a shock shows that the wave
        // passed it on.
        ASSERT_TRUE(shock->DamageData());
        EXPECT_EQ(shock->DamageData()->Value, Vector2Int(7, 7));
    }
}

TEST_F(ShockWaves, ALimitedWaveEndsAfterItsCountOfShocks) {
    // Added before the graph runs, because the task looks this prefab up by its path.
    AddContent("props/limited_shock.json", R"({"Rigidbody": {"gravityScale": 0, "bodyType": "Kinematic"},
        "LimitedWaveSpawner": {"rigidbod": "#", "colliderCheck": "#", "stopWhenCollides": "Ground",
                               "prefab": "enemies/effects/shock_wave"}})");
    Run(R"({"LimitedShockWave": {"moveSpeed": 2, "spawnFrequency": 0.1, "direction": [0, 0, 90], "maxWaves": 3,
        "damage": {"Value": [4, 4]}, "prefab": "props/limited_shock"}})");
    Frames();
    const Ref<LimitedWaveSpawner> wave = Scenes::FindComponent<LimitedWaveSpawner>();
    ASSERT_TRUE(wave);
    EXPECT_GT(wave->rigidbod->velocity.y, 1.9f) << "turned a quarter up from its maker's facing";
    // Three shocks at 0.1 s apart need about 0.3 s, and nothing stands in the way, so only the
    // count can end the wave.
    RunFor(1);
    EXPECT_FALSE(wave->sceneObject->IsActiveSelf());
    EXPECT_EQ(Shocks().size(), 3u);

    // Its last shock dropped in the step that it meets a wall: it goes back to the pool once.
    Spawn(R"({"name": "Wall", "layer": "Ground", "position": [20, 0], "BoxCollider": {"size": [1, 4]}})");
    // The agent stands inside the wall, which spans x = 19.5 to 20.5, and 0.02 s is a single step,
    // so the count and the collision both call for the end at the same time.
    Run(R"({"LimitedShockWave": {"moveSpeed": 2, "spawnFrequency": 0.02, "maxWaves": 1,
        "damage": {"Value": [4, 4]}, "prefab": "props/limited_shock"}})",
        R"({"name": "Agent", "position": [20, 0]})");
    Frames(3);
    // A second return of the same object would be logged with these words.
    EXPECT_EQ(Logged("return object twice"), 0);
}

}  // namespace
}  // namespace Morvaine
