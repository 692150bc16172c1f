/*
 * Steers a plain physics body through the developers' rooms and checks what the room loader, the
 * map and the saved preferences make of it. Levels::Begin builds the body and the loader and hooks
 * the load event, so a test calls it before loading a room, and puts its own room files or
 * discovered slots in place before that. From then on the event supplies room and loads, which the
 * walking and comparing helpers read. FaultsOf needs none of this: it instantiates one room,
 * probes it with physics queries and returns its faults as text. The last test hands the map files
 * to an external editor.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/persistence/persistent_state.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "enemies/enemy.hpp"
#include "engine/base/files.hpp"
#include "engine/graph/graph.hpp"
#include "engine/host/build_info.hpp"
#include "engine/host/preferences.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/game_test.hpp"
#include "world/level/room_loader.hpp"
#include "world/level/room_plan.hpp"
#include "world/map/map_manager.hpp"
#include "world/scene_objects/interactables.hpp"
#include "world/scene_objects/pickups.hpp"

namespace Morvaine::Level {
namespace {

class Levels : public GameTest {
protected:
    Levels() { Catalogue::Load<GameSettings>("settings/game")->Initialize(); }

    // Kept apart from the constructor so that a test can first fill discovered or add room files:
    // the map settings are loaded here, and the map manager is given the list here.
    void Begin() {
        settings = Catalogue::Load<MapSettings>("world/map");
        // The position is at the feet, since the box of 0.4 by 1 is centred 0.5 above it. Zero
        // friction keeps floor and walls from eating up a set speed, and frozen rotation keeps the
        // body upright. The Sensor child is a smaller trigger 0.4 above the feet. FaultsOf probes
        // spawn points with the measures of both boxes, so a change here belongs there too.
        walker = Spawn(R"({"layer": "Player", "position": [40, 7],
            "Rigidbody": {"freezeRotation": true, "sharedMaterial": {"type": "PhysicsMaterial", "friction": 0}},
            "BoxCollider": {"size": [0.4, 1], "offset": [0, 0.5]},
            "children": {"Sensor": {"layer": "PlayerSensor", "position": [0, 0.4],
                                    "BoxCollider": {"isTrigger": true, "size": 0.2}}}})")
                     ->GetComponent<Rigidbody>();
        const Ref<SceneObject> loader = Spawn(R"({"RoomLoader": {"fadeAnimator": "#"},
            "Animator": {"unscaled": true, "controller": {"states": {"FadeIn": {}, "FadeOut": {}}}}})");
        LevelManager::Initialize(*settings->mapData, *loader->GetComponent<RoomLoader>(), *walker->transform);
        // The rising count is how WalkThroughDoor notices a load that a door started by itself,
        // where there is no Async to wait for. A load that fails or is ignored must not raise it.
        LevelManager::OnLoadFinished.Subscribe(this, [this](Room& loaded, DoorDirection) {
            room = &loaded;
            ++loads;
        });
        // The list is shared, not copied: a test sees in discovered what the map manager adds or
        // drops.
        MapManager::SetMapSettings(*settings, discovered);
    }
    void Finish(const Async<>& load) {
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
        // Waiting alone would hide a failed load; asking for the result brings its exception out
        // into the test.
        load.Result();
        Frames(2);
    }
    /// The developers' hall, loaded, and the middle of its door on the left side.
    Vector2 HallLeftDoorway() {
        // Calls Begin itself, so a test that uses this must not call it again. Afterwards the hall
        // is the live room and loads is 1.
        Begin();
        Finish(LevelManager::LoadRoomAsync("Room_DevHall", DoorDirection::None));
        const auto doors = room->GetAllDoors();
        const auto left = std::ranges::find_if(
            doors, [](const Ref<DoorMap>& door) { return door->doorDirection == DoorDirection::Left; });
        // The ASSERT macros need a function that returns void, so a missing door is reported by an
        // exception, which also keeps the end iterator from being dereferenced.
        if (left == doors.end()) throw std::logic_error("the hall has no door on its left");
        return (*left)->GetComponent<Collider>()->GetBounds().center;
    }
    void WalkThroughDoor(float speed) {
        const int before = loads;
        // The condition does the steering: each time it is asked it sets the horizontal speed
        // anew, and the call that sees the new load sets it to 0, so the hero does not walk on
        // through the next room. Vertical speed is left alone, which lets a fall or a jump carry
        // the hero through with a speed of 0.
        ASSERT_TRUE(RunUntil([&] {
            walker->velocity.x = loads > before ? 0 : speed;
            return loads > before;
        }));
        Frames(30);
    }
    void ExpectAt(const std::string& name, SlotIndex slot, Vector2 inRoom) {
        // The position is compared relative to the room, because a room may be placed around the
        // hero instead of the hero being moved. A single live Room shows that the one left behind
        // is gone, and a time scale of 1 that the load did not leave the game paused.
        EXPECT_EQ(LevelManager::CurrentRoomInfo.PrefabName, name);
        EXPECT_EQ(LevelManager::CurrentIndex().ToString(), slot.ToString());
        EXPECT_LT(Distance(walker->Position() - room->transform->Position(), inRoom), 0.15f) << name;
        EXPECT_EQ(Scenes::FindComponents<Room>().size(), 1u);
        EXPECT_EQ(Time::Scale(), 1);
    }

    Ref<MapSettings> settings;
    Ref<Rigidbody> walker;
    Ref<Room> room;
    int loads = 0;
    std::shared_ptr<std::vector<Vector2>> discovered = std::make_shared<std::vector<Vector2>>();
};

// Of the slots put in here just (-1, 1) survives; the four visited ones remain, in the order of
// the visit. Slots are 12 units wide and their numbers skip zero, so in the hall, which begins at
// slot -1, x = 20 lies in the second slot, number 1.
TEST_F(Levels, DoorsLeadFromRoomToRoomAndFillInTheMap) {
    *discovered = {{9, 9}, {-2, 2}, {1e30f, 1}, {std::nanf(""), 1}};  // from an older world
    // However many times a file repeats a slot, it counts once, and the list is read at once.
    discovered->insert(discovered->end(), 200000, Vector2{-1, 1});
    Begin();
    Finish(LevelManager::LoadRoomAsync("Room_DevHall", DoorDirection::None));
    ExpectAt("Room_DevHall", {-1, 1}, {8, 1});
    EXPECT_NEAR(walker->Position().x, 40, 0.001f) << "the room comes to the player";
    // Rooms next door are loaded ahead of need. The cellar is not among them at this point,
    // although a hole further along in the hall leads to it.
    EXPECT_EQ(LevelManager::LoadedRooms(), (std::vector<std::string>{"Room_DevHall", "Room_DevLoft", "Room_DevWest"}));

    WalkThroughDoor(-4);
    // A hero arrives 1.2 inside the door's edge: 12 - 1.2 = 10.8 at the right side of the west
    // room, and 1.2 at the left side of the hall on the way back.
    ExpectAt("Room_DevWest", {-2, 1}, {10.8f, 1});
    EXPECT_EQ(Preferences::GetInt("DoorDirection"), 8);
    // Despite its name the preference holds the x position within the room, in units, not a slot
    // number.
    EXPECT_NEAR(Preferences::GetFloat("SlotIndexX"), 10.8f, 0.001f);
    WalkThroughDoor(4);
    ExpectAt("Room_DevHall", {-1, 1}, {1.2f, 1});
    WalkThroughDoor(2.5f);  // over the mound and down the hole
    EXPECT_EQ(LevelManager::CurrentRoomInfo.Address, "Room_DevCellar");
    EXPECT_EQ(LevelManager::PreviousRoomInfo.Address, "Room_DevHall");
    // The way out of the cellar is up, so the hero jumps and the walking speed stays 0. The extra
    // second lets it come to rest before its place is compared.
    walker->velocity.y = 6;
    WalkThroughDoor(0);
    RunFor(1);
    ExpectAt("Room_DevHall", {1, 1}, {20, 1});

    EXPECT_EQ(*discovered, (std::vector<Vector2>{{-1, 1}, {-2, 1}, {1, 1}, {1, -1}}));
    // Read before ExploreAll, which changes it. The rate is a percentage, hence the 400 below:
    // four slots at 100 each, divided by the number of slots; of 16 slots it would be 25.
    const float rate = MapManager::GetExplorationRate();
    // Just the visited slots count: Room_DevEast has a save point too, in slot (2, 1), but the
    // hero has not been there.
    EXPECT_EQ(MapManager::GetDiscoveredSaveSlots(), (std::vector<SlotIndex>{{-2, 1}, {1, -1}}));
    MapManager::ExploreAll();
    EXPECT_TRUE(MapManager::MapIsCompletelyExplored());
    // Four of however many slots the map's rooms cover.
    EXPECT_NEAR(rate, 400.f / static_cast<float>(MapManager::DiscoveredSlots->size()), 0.001f);
    // ExploreAll fills the manager's own set and leaves the shared list as the hero's walk made
    // it.
    EXPECT_EQ(discovered->size(), 4u);
}

TEST_F(Levels, ArtThatOnlyARoomLeftBehindDrewGoesAndComesBackWithTheRoom) {
    // The renderer sits on a child of the object named Cocoon, so the name is looked up on the
    // parent. An empty Ref means that no such art is live.
    const auto cocoonArt = [] {
        for (const Ref<SpriteRenderer>& renderer : Scenes::FindComponents<SpriteRenderer>()) {
            if (renderer->transform->Parent()->Name() == "Cocoon") return renderer;
        }
        return Ref<SpriteRenderer>();
    };
    Begin();
    Finish(LevelManager::LoadRoomAsync("Room_DevWest", DoorDirection::None));
    ASSERT_TRUE(cocoonArt());
    // This Ref does not keep the sprite alive. It turns false once the sprite is unloaded, which
    // is what the test looks for further down.
    const Ref<Sprite> first = cocoonArt()->sprite.Get();
    EXPECT_EQ(first->address, "world/art/objects/cocoon");

    // Two rooms on, the west room is neither live nor kept ready behind a door.
    for (const char* room : {"Room_DevEast", "Room_DevLoft"})
        Finish(LevelManager::LoadRoomAsync(room, DoorDirection::None));
    // A precondition: were the west room still held ready, its art would rightly stay loaded and
    // the next two checks would mean nothing.
    ASSERT_EQ(std::ranges::count(LevelManager::LoadedRooms(), "Room_DevWest"), 0);
    EXPECT_FALSE(Catalogue::IsLoaded("world/art/objects/cocoon"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(Catalogue::IsLoaded("world/map")) << "what the game asked for itself stays";

    Finish(LevelManager::LoadRoomAsync("Room_DevWest", DoorDirection::None));
    const Ref<Sprite> again = cocoonArt()->sprite.Get();
    EXPECT_EQ(again->address, "world/art/objects/cocoon");
    EXPECT_GT(again->Size().x, 0);
    // A late clean-up of the earlier copy must not take away the art that is in use again, so some
    // frames pass before the last look.
    Frames(5);
    EXPECT_TRUE(Catalogue::IsLoaded("world/art/objects/cocoon"));
}

TEST_F(Levels, ADoorTakesOnlyAHeroWhoWalksIntoIt) {
    const Vector2 inside = HallLeftDoorway();
    const int before = loads;
    // A blow throws the hero into the door: it stays, standing or pushed back towards the room.
    PlayerReference::Thrown = true;
    // Thrown is set before the hero is moved, so that the first contact with the door already
    // counts as a throw. The flag is static and is cleared before the test ends.
    walker->SetPosition(inside);
    walker->velocity = {};
    RunFor(0.3);
    PlayerReference::Thrown = false;
    // The hero still stands in the doorway, no longer thrown but without speed: touching the door
    // is not enough without a step towards its side.
    RunFor(0.3);
    EXPECT_EQ(loads, before);
    EXPECT_EQ(LevelManager::CurrentRoomInfo.Address, "Room_DevHall");
    // A step on towards the door's side takes it through.
    WalkThroughDoor(-2);
    EXPECT_EQ(LevelManager::CurrentRoomInfo.Address, "Room_DevWest");
}

TEST_F(Levels, AThrownHeroCarriedPastTheDoorwayGoesThroughAndASideWithNoDoorIsWalled) {
    const Vector2 doorway = HallLeftDoorway();
    // Thrown through the whole doorway, the hero has left the room: the door takes it rather than drop it outside.
    PlayerReference::Thrown = true;
    walker->SetPosition(doorway);
    // The speed is renewed at every check and the flag stays set throughout, so it is the distance
    // covered that opens the door here, not a walk.
    ASSERT_TRUE(RunUntil([&] {
        walker->velocity.x = -8;
        return LevelManager::CurrentRoomInfo.Address == "Room_DevWest";
    }));
    PlayerReference::Thrown = false;
    Frames(30);
    // The west room has no door on its west side: a wall stands beyond its edge there, and none in its east doorway.
    const auto edge = [&](const char* name) {
        const Ref<Transform> found = room->transform->Find(name);
        return found ? found->sceneObject->GetComponent<Collider>() : Ref<Collider>();
    };
    const Ref<Collider> west = edge("Edge 0 0 left");
    ASSERT_TRUE(west);
    EXPECT_FALSE(west->isTrigger);
    // The wall's inner face may touch the room's left edge but not reach into the room; 0.01
    // allows for rounding.
    EXPECT_LE(west->GetBounds().Max().x, room->transform->Position().x + 0.01f);
    EXPECT_FALSE(edge("Edge 0 0 right"));
    EXPECT_EQ(LevelManager::CurrentRoomInfo.Address, "Room_DevWest");
}

TEST_F(Levels, TravelEndsAtTheSavePointAndAResumeAtTheNearestDoor) {
    Begin();
    Finish(LevelManager::LoadRoomAsyncAtSpecialPoint("Room_DevEast", ReferenceType::SavePoint));
    ExpectAt("Room_DevEast", {2, 1}, {7, 1});

    // Stands in for a saved game: with LoadState at 1 the saved x decides, and the Left passed
    // below does not. From 23 the door point at 22.8 is 0.2 away, the left one at 1.2 is 21.8
    // away, so the hero appears at 22.8.
    Preferences::SetInt("LoadState", 1);
    Preferences::SetFloat("SlotIndexX", 23);
    Finish(LevelManager::LoadRoomAsync("Room_DevHall", DoorDirection::Left));
    ExpectAt("Room_DevHall", {1, 1}, {22.8f, 1});
    EXPECT_EQ(room->transform->Position(), Vector3());
    // The resume is used up by one load; otherwise the next door would again place the hero by the
    // saved x.
    EXPECT_EQ(Preferences::GetInt("LoadState"), 0);
}

TEST_F(Levels, SecondEmptyUnknownAndBrokenLoadsLeaveTheGameRunning) {
    // Column 300 is far from the other rooms, so no slots collide. The unusable size passes when
    // the world is read and comes to light when the room itself is loaded.
    AddContent("rooms/Room_Broken.tmj", R"({"width": 12, "height": 8, "tilewidth": 1, "tileheight": 1,
        "properties": [{"name": "column", "value": 300}, {"name": "row", "value": 1}, {"name": "area", "value": "Cave"}],
        "layers": [{"objects": [{"name": "Ghost", "type": "world/objects/pot", "x": 1, "y": 1,
            "properties": [{"name": "BoxCollider.size", "value": "wide"}]}]}]})");
    Begin();
    const Async<> first = LevelManager::LoadRoomAsync("Room_DevHall", DoorDirection::None);
    // The first load is still running, so this one is ignored and returns finished. The single
    // load and the hall at the end confirm it.
    EXPECT_TRUE(LevelManager::LoadRoomAsync("Room_DevEast", DoorDirection::Left).IsDone());
    Finish(first);
    Finish(LevelManager::LoadRoomAsync(SlotIndex(-2, 2), DoorDirection::Left));
    Finish(LevelManager::LoadRoomAsync(SlotIndex(1, 70), DoorDirection::Left));
    // Empty slots end quietly, but a name that belongs to no room is an error for the caller. A
    // room that exists and cannot be built is logged instead, and its load finishes normally.
    EXPECT_THROW(LevelManager::LoadRoomAsync("Room_Nowhere", DoorDirection::Left).Result(), NullReferenceError);
    Finish(LevelManager::LoadRoomAsync("Room_Broken", DoorDirection::Left));
    EXPECT_EQ(Logged("Room_Broken could not be loaded"), 1);
    EXPECT_FALSE(LevelManager::IsLoading());
    EXPECT_EQ(loads, 1);
    ExpectAt("Room_DevHall", {-1, 1}, {8, 1});
}

TEST_F(Levels, AWorldWithABadRoomIsRefusedWithTheFileAndThePlace) {
    // Builds a room of one slot in row 1. Map files count y downwards from the top, the world
    // upwards from the bottom: in a height of 8, y = 7 becomes 1, the top of the floor and the
    // height reported for the door.
    const auto room = [](int column, const std::string& objects) {
        return R"({"width": 12, "height": 8, "tilewidth": 1, "tileheight": 1, "properties": [{"name": "column",
            "value": )" +
               std::to_string(column) + R"(}, {"name": "row", "value": 1}, {"name": "area", "value": "Cave"}],
            "layers": [{"objects": [{"name": "Floor", "type": "Terrain", "x": 0, "y": 7, "width": 12, "height": 1}, )" +
               objects + "]}]}";
    };
    const std::string leftDoor = R"({"name": "Way in", "type": "Door", "point": true, "x": 1, "y": 7,
        "properties": [{"name": "side", "value": "Left"}]})";
    // At column 300 there are no neighbours, so a left door leads to the empty slot 299. Column -1
    // is already taken by the hall.
    const struct {
        std::string map, fault;
    } cases[] = {
        {room(300, R"({"name": "Ghost", "type": "no/such/template", "point": true, "x": 5, "y": 7})"),
         R"(rooms/Room_Bad.tmj: Ghost: there is no template "no/such/template")"},
        {room(300, leftDoor), "rooms/Room_Bad.tmj: the Left door at (1, 1) opens onto the empty slot (299, 1)"},
        // On the developers' hall.
        {room(-1, R"({"name": "Lamp", "type": "world/objects/crystal", "point": true, "x": 5, "y": 7})"),
         "both cover the slot (-1, 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        AddContent("rooms/Room_Bad.tmj", c.map);
        try {
            Catalogue::Load<MapSettings>("world/map");
            ADD_FAILURE() << "the world was taken";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
            // Asked separately because the text about the shared slot does not itself contain the
            // file's name.
            EXPECT_NE(std::string(error.what()).find("rooms/Room_Bad.tmj"), std::string::npos) << error.what();
        }
    }
    // A door that faces another room is no fault.
    AddContent("rooms/Room_Bad.tmj", room(3, leftDoor));
    // From column 3 the left door leads to slot (2, 1), which belongs to Room_DevEast. Whether a
    // door there answers it is for FaultsOf to say.
    EXPECT_NO_THROW(Catalogue::Load<MapSettings>("world/map"));
}

/// What is wrong with a room, each fault naming the object: a door or point without footing, a stone outside its
/// slot, two objects that would share a memory.
std::vector<std::string> FaultsOf(const std::string& address) {
    const MapData& map = *Catalogue::Load<MapSettings>("world/map")->mapData;
    const LayerMask ground = LayerMask::Named({"Ground", "Platform"});
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& what) { faults.push_back(address + ": " + what); };
    // The checks need a live copy, because the physics queries find just the colliders that stand
    // in the scene.
    const Ref<Room> live = Instantiate(Catalogue::Load<Room>(address));
    const auto checkFooting = [&](Transform& point) {
        const Vector2 feet = point.Position();
        std::vector<Collider*> found;
        // This is the hero's body, 0.4 by 1, lifted by 0.05: it spans 0.05 to 1.05 above the feet,
        // so the floor underfoot is not taken for rock. Platforms are left out here but do count
        // as footing in the ray below.
        Physics::OverlapBox(feet + Vector2{0, 0.55f}, {0.4f, 1}, LayerMask::Named({"Ground"}), found);
        if (!found.empty()) fault(point.Name() + " is in the rock");
        if (!Physics::Raycast(feet, {0, -1}, 0.2f, ground)) fault(point.Name() + " has no footing");
        Physics::OverlapBox(feet + Vector2{0, 0.4f}, {0.2f, 0.2f}, LayerMask::Named({"Sensor"}), found);
        // The null pointer passed in merely carries the type to look for. The lambda reads found
        // as the sensor query above left it.
        const auto count = [&]<class T>(T*) {
            return std::ranges::count_if(found, [](Collider* c) { return c->GetComponent<T>().IsSet(); });
        };
        if (count(static_cast<MapReference*>(nullptr)) != 1) fault(point.Name() + " is not in one anchor");
        if (count(static_cast<DoorMap*>(nullptr)) != 0) fault(point.Name() + " is in a door");
    };

    for (const Ref<DoorMap>& door : live->GetAllDoors()) {
        checkFooting(*door->spawnPoint);
        // Moved skips the zero between slots, so one step right of -1 is 1. The result is null
        // where no room stands, which is why it is tested before its doors are.
        const MapSlot* beyond = map.FindOccupied(map.FindRoom(address).RoomIndex.Moved(door->Offset));
        // A door kept off the map may lead where no room stands yet.
        if (!door->ignoreDoor && !(beyond && beyond->HasDoorAt(Reverse(door->doorDirection)))) {
            fault(door->Name() + " has no door facing it");
        }
    }
    std::vector<Ref<MapReference>> restingSlots;
    for (const Ref<MapReference>& anchor : live->GetComponentsInChildren<MapReference>()) {
        if (anchor->specialPoint) checkFooting(*anchor->specialPoint);
        if (anchor->referenceType == ReferenceType::SavePoint) restingSlots.push_back(anchor);
    }
    // Without a special point or a door in its first slot, the start room offers a new hero no
    // place but its origin.
    if (address == map.StartRoom && !live->firstMap->specialPoint &&
        live->firstMap->GetDoorDirectionsEnum(false) == DoorDirection::None) {
        fault("a new game would begin at the room's corner");
    }
    // With no door to arrive by, the hero is put at the room's own origin, so that spot needs
    // footing as well.
    if (live->GetAllDoors().empty()) checkFooting(*live->transform);

    // Travel takes the first stone, and the map shows it in its slot.
    const auto stones = live->GetComponentsInChildren<SceneObjects::SavePoint>();
    if (stones.size() > 1) fault("two save points");
    if (restingSlots.size() > 1) fault("two slots marked SavePoint");
    for (const Ref<SceneObjects::SavePoint>& stone : stones) {
        const auto holding = std::ranges::find_if(restingSlots, [&](const Ref<MapReference>& slot) {
            return slot->GetComponent<Collider>()->GetBounds().Contains(stone->transform->Position());
        });
        if (holding == restingSlots.end()) {
            fault(stone->Name() + " stands in no slot marked SavePoint");
        } else if (!(*holding)->specialPoint) {
            fault((*holding)->Name() + " has no point to stand at");
        }
    }

    // A stone and a trader are safe places: a hero who stops there to rest or buy has no enemy in reach.
    std::vector<Ref<Transform>> havens;
    for (const Ref<SceneObjects::SavePoint>& stone : stones) havens.push_back(stone->transform);
    // A trader is known by the graph it runs. An owner may have no graph, hence the test before
    // the address is read.
    for (const Ref<GraphOwner>& owner : live->GetComponentsInChildren<GraphOwner>()) {
        if (owner->graph && owner->graph->address == "graphs/world/trader") havens.push_back(owner->transform);
    }
    for (const Ref<Enemy>& enemy : live->GetComponentsInChildren<Enemy>()) {
        for (const Ref<Transform>& haven : havens) {
            const Vector2 apart = Vector2(enemy->transform->Position()) - Vector2(haven->Position());
            // Both distances must be under one slot, 12 across and 8 up, for a fault: an enemy 13
            // away on the same floor passes, and so does one 9 above. Walls between them are not
            // considered.
            if (std::abs(apart.x) < RoomPlan::SlotSize.x && std::abs(apart.y) < RoomPlan::SlotSize.y) {
                fault(fmt::format("{} stands {:.1f} from {}", enemy->sceneObject->Path(), std::abs(apart.x),
                                  haven->Name()));
            }
        }
    }

    // What a room remembers is kept under names: two that share one share a memory.
    std::vector<std::string> keys;
    for (const Ref<SceneObjects::DropItem>& drop : live->GetComponentsInChildren<SceneObjects::DropItem>()) {
        keys.push_back(drop->SaveKey());
    }
    for (const Ref<SceneObjects::Chest>& chest : live->GetComponentsInChildren<SceneObjects::Chest>()) {
        keys.push_back(chest->SaveKey());
    }
    // The cast finds components of whatever class that implement the interface. They are kept
    // under the object's path, so two of them on one object also count as sharing a name.
    for (const Ref<Component>& part : live->GetComponentsInChildren<Component>()) {
        if (dynamic_cast<IPersistentState*>(part.Get())) keys.push_back(part->sceneObject->Path());
    }
    std::ranges::sort(keys);
    for (size_t i = 1; i < keys.size(); ++i) {
        // Sorting has put equal names side by side. The look two places back reports each name
        // once: for three equal keys, i = 1 gives a fault and i = 2 does not.
        if (keys[i] == keys[i - 1] && (i < 2 || keys[i] != keys[i - 2])) {
            fault("two objects remember themselves as " + keys[i]);
        }
    }
    // Rooms are checked one after another in the same scene, and a copy left standing could turn
    // up in the next room's queries.
    Destroy(live->sceneObject);
    return faults;
}

TEST_F(Levels, EveryRoomIsSafeToEnter) {
    for (const std::string& address : Catalogue::WithLabel("Room")) {
        // Comparing with an empty list, not counting, makes a failure print the faults themselves.
        EXPECT_EQ(FaultsOf(address), std::vector<std::string>{});
    }
}

// Tries FaultsOf on a room known to be bad, since a checker that found nothing would let the test
// above pass.
TEST_F(Levels, ABrokenRoomIsNamedWithEachFault) {
    AddContent("rooms/Room_Careless.tmj", R"({"width": 12, "height": 8, "tilewidth": 1, "tileheight": 1,
        "properties": [{"name": "column", "value": 300}, {"name": "row", "value": 1}, {"name": "area", "value": "Cave"}],
        "layers": [{"objects": [
          {"name": "Floor", "type": "Terrain", "x": 0, "y": 7, "width": 12, "height": 1},
          {"name": "Stone", "type": "world/objects/save_point", "x": 3, "y": 7},
          {"name": "Ore", "type": "world/objects/drop", "x": 5, "y": 7,
           "properties": [{"name": "DropItem.item", "value": "items/materials/iron_ore"}]},
          {"name": "More ore", "type": "world/objects/drop", "x": 6, "y": 7,
           "properties": [{"name": "DropItem.item", "value": "items/materials/iron_ore"}]}]}]})");
    Catalogue::Load<GameSettings>("settings/game")->Initialize();
    // The current room's name is the first part of a drop's key. The rest comes from the item, not
    // from the object's name, so Ore and More ore collide.
    LevelManager::CurrentRoomInfo.PrefabName = "Room_Careless";
    // The room has no doors, so its origin is checked. The floor fills the heights 0 to 1: the
    // body there is in rock, and the ray down from 0 finds nothing below. The faults come in the
    // order of the checks.
    EXPECT_EQ(FaultsOf("Room_Careless"), (std::vector<std::string>{
                                             "Room_Careless: Room_Careless(Clone) is in the rock",
                                             "Room_Careless: Room_Careless(Clone) has no footing",
                                             "Room_Careless: Room_Careless(Clone) is not in one anchor",
                                             "Room_Careless: Stone stands in no slot marked SavePoint",
                                             "Room_Careless: two objects remember themselves as "
                                             "Room_Careless/DropItem/iron_ore",
                                         }));
}

TEST(RoomFiles, TiledOpensEveryMap) {
    if (!Files::Exists("/usr/bin/tiled")) GTEST_SKIP() << "the map editor is not installed";
    const std::string folder = BuildInfo::SourceFolder() + "/content/rooms";
    const std::string scratch = std::filesystem::temp_directory_path() / "morvaine-tiled.tmx";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".tmj") continue;
        // The offscreen platform lets the editor run without a display, and the quotes hold a path
        // with spaces together. Its output is dropped, so the exit status alone decides. Each map
        // overwrites the same scratch file.
        const std::string command =
            fmt::format("QT_QPA_PLATFORM=offscreen tiled --export-map tmx '{}' '{}' >/dev/null 2>&1",
                        entry.path().string(), scratch);
        EXPECT_EQ(std::system(command.c_str()), 0) << entry.path().filename() << " does not open in the map editor";
    }
    std::filesystem::remove(scratch);
}

}  // namespace
}  // namespace Morvaine::Level
