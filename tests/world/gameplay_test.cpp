#include <filesystem>

#include "core/audio/audio_controller.hpp"
#include "core/persistence/local_stream_module.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/shake/shaker.hpp"
#include "core/shared/game_event.hpp"
#include "core/shell/game_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/audio/audio.hpp"
#include "engine/base/files.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/pointers.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/host/preferences.hpp"
#include "engine/input/simulated_input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "support/game_test.hpp"
#include "support/pictures.hpp"
#include "ui/hud/notifications.hpp"
#include "ui/menus/save_ui.hpp"
#include "ui/popups/popup.hpp"
#include "ui/settings/option_tabs.hpp"
#include "ui/ui_manager.hpp"
#include "ui/widgets/ui_sounds.hpp"
#include "world/gameplay/gameplay_controller.hpp"
#include "world/gameplay/gameplay_references.hpp"
#include "world/level/level_manager.hpp"
#include "world/map/map_drawer.hpp"
#include "world/map/map_manager.hpp"
#include "world/map/map_screens.hpp"
#include "world/scene_objects/interactables.hpp"

namespace Morvaine::Gameplay {

/// The least of a hero that the world needs: a body, feet at its origin, and the sensor that anchors hear.
class StandInHero : public Component {
public:
    FIELDS(StandInHero, Component)
    void OnCreated() override {
        // The references are built from the current slot, so a slot's data must be loaded before
        // this component is created.
        const auto slot = GameSlotData::LoadCurrent();
        auto inventory = std::make_shared<InventoryController>();
        // Filled before SetReferences hands it out, so that whoever reads the player's inventory
        // finds the slot's items in it.
        inventory->SetInventory(slot->playerInventory);
        PlayerReference::SetReferences(transform, std::make_shared<PlayerAttributes>(*slot->playerStatus),
                                       slot->playerCharacteristic, inventory);
        PlayerReference::SetPlayerReference(transform, transform, transform);
    }
};
REGISTER(StandInHero);

namespace {

using namespace Level;

// The box is 1 high with its centre at 0.5, so it reaches from 0 to 1 and the feet rest at the
// origin. Without friction, the speed that Walk sets is not worn away by the floor. The sensor is
// a small trigger on a child, because it needs a layer of its own.
constexpr const char* StandIn = R"({"layer": "Player", "StandInHero": {},
    "Rigidbody": {"freezeRotation": true, "sharedMaterial": {"type": "PhysicsMaterial", "friction": 0}},
    "BoxCollider": {"size": [0.4, 1], "offset": [0, 0.5]},
    "children": {"Sensor": {"layer": "PlayerSensor", "position": [0, 0.4],
                            "BoxCollider": {"isTrigger": true, "size": 0.2}}}})";

class GameplayScene : public GameTest {
protected:
    GameplayScene() {
        // No scene is chosen here, so the game comes to its Intro by itself, which is where Play
        // waits for it.
        options.firstScene.reset();
        AddContent("player/player.json", StandIn);  // the world's rules, whatever the hero can do
        StartInTheDevelopersHall();                 // these walks are laid out in the developers' rooms
    }

    /// As the slot screen starts a game.
    void Play(int slot, int loadState = 0) {
        // ASSERT_TRUE returns from the function it stands in, which must therefore be void; a wait
        // that runs out ends Play but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Scenes::Active()->name == "Intro"; }));
        // The slot and load state must be in the preferences before the scene is requested. A
        // negative slot, as in Play(-1), means a game without a save, so nothing is loaded for it.
        Preferences::SetInt("CurrentSlot", slot);
        Preferences::SetInt("LoadState", loadState);
        if (slot >= 0) PersistenceManager::LoadSlot(slot);
        GameManager::RequestLoadScene(GameScene::Gameplay);
        ASSERT_TRUE(RunUntil([] { return GameplayController::Instance.IsSet(); }));
        // The stand-in takes the real hero's place, so that the walk is the test's alone.
        Destroy(Scenes::FindObject("Player"));
        const Ref<SceneObject> hero = Spawn(StandIn);
        hero->name = "Player";
        Scenes::Move(*hero, *GameplayController::Instance->sceneObject->GetScene());
    }
    // The address alone is not enough, because it can already name the new room while loading goes
    // on. Waiting for a time scale of 1 also covers pauses, and the extra frames let the body come
    // to rest on the floor.
    void UntilRoom(const std::string& address) {
        ASSERT_TRUE(RunUntil([&] {
            return LevelManager::CurrentRoomInfo.Address == address && !LevelManager::IsLoading() && Time::Scale() == 1;
        })) << "still in "
            << LevelManager::CurrentRoomInfo.Address;
        Frames(20);
    }
    // Looked up afresh at each call rather than kept, and null while there is no object named
    // Player.
    Ref<Rigidbody> Hero() const {
        const Ref<SceneObject> hero = Scenes::FindObject("Player");
        return hero ? hero->GetComponent<Rigidbody>() : nullptr;
    }
    // Sets the sideways speed again at each check, since contacts may change it, and leaves the
    // vertical speed to gravity. A negative speed goes west. While a room loads the speed is held
    // at 0, so that the hero does not run on through a room that is still being put in place.
    void Walk(float speed, const std::string& until) {
        ASSERT_TRUE(RunUntil([&] {
            if (const Ref<Rigidbody> hero = Hero()) hero->velocity.x = LevelManager::IsLoading() ? 0 : speed;
            return LevelManager::CurrentRoomInfo.Address == until;
        }));
        if (Hero()) Hero()->velocity.x = 0;
        UntilRoom(until);
    }
    // Reads the slot itself, not the data the running game holds, so a check on it shows what was
    // really saved.
    GameSlotData Saved(int slot) const { return PersistenceManager::LoadDataFromSlot<GameSlotData>(slot); }
    // The hero's place measured from the room's own position. A saved slotIndex is in the same
    // terms, so {7, 1} means the same spot wherever the room lies in the world.
    Vector2 InRoom() const {
        return Hero()->Position() - Vector2(Scenes::FindComponent<Level::Room>()->transform->Position());
    }
};

TEST_F(GameplayScene, ANewGameStartsInTheStartRoomAndEveryDoorSaves) {
    Play(0);
    UntilRoom("Room_DevHall");
    EXPECT_TRUE(PlayerReference::InputActive());
    const Ref<VirtualCamera> view = Scenes::FindObject("Room view")->GetComponent<VirtualCamera>();
    // The camera must have taken over the bounds of the room just loaded, or it would show what
    // lies beyond the walls.
    EXPECT_EQ(view->GetComponent<CameraConfiner>()->boundingShape, Scenes::FindComponent<Level::Room>()->sceneBounds);
    EXPECT_EQ(Saved(0).roomAddress, "Room_DevHall");
    EXPECT_EQ(Logged("Saving Cave_Room_DevHall on door None"), 1);

    Walk(-4, "Room_DevWest");
    const GameSlotData saved = Saved(0);
    // Leaving the hall to the west means coming in by the right-hand door of the next room, and
    // the save names the door of arrival.
    EXPECT_EQ(saved.doorDirection, static_cast<int>(DoorDirection::Right));
    EXPECT_NEAR(saved.slotIndex.x, 10.8f, 0.01f);
    EXPECT_GT(saved.timePlayed, 1);
    // In the order they were found: first the hall's slot, then the west room's at {-2, 1}.
    EXPECT_EQ(*saved.discoveredSlots, (std::vector<Vector2>{{-1, 1}, {-2, 1}}));
    // Find gives null for an area without an entry; 0 stands in for it, so the check fails instead
    // of reading through null.
    EXPECT_GT(saved.timePerArea.Find(GameArea::Cave) ? *saved.timePerArea.Find(GameArea::Cave) : 0, 1);

    // Resuming from the slot screen: the room at the origin, the hero at the door by which it came in.
    Restart();
    // The 1 is the load state for resuming; the other arguments are those of the first start.
    Play(0, 1);
    UntilRoom("Room_DevWest");
    EXPECT_LT(Distance(InRoom(), {10.8f, 1}), 0.2f);
    EXPECT_EQ(*GameplayController::Instance->gameSlotData->discoveredSlots, *saved.discoveredSlots);
}

TEST_F(GameplayScene, ASaveThatFailsIsToldToThePlayerAndPlayGoesOn) {
    Play(0);
    // Something in the slot file's place that a save cannot replace, as a full or read-only disk would refuse it.
    std::filesystem::create_directories(LocalStreamModule::GetPathFromKey("SaveSlot0") + "/in the way");
    // The first room saves as it opens, so the obstacle has to be there before this wait, but only
    // after Play has loaded the slot.
    UntilRoom("Room_DevHall");
    const auto notices = UI::Gameplay::Notifications::Instance;
    ASSERT_TRUE(notices);
    EXPECT_TRUE(notices->infoBox->IsActiveSelf());
    EXPECT_EQ(notices->infoText->GetText(), "The journey could not be saved");
    SavePicture("not_saved");
    EXPECT_EQ(Logged("The game could not be saved in slot 0"), 1);
    EXPECT_TRUE(PlayerReference::InputActive());

    // At a resting stone too: the slot, which cannot be read, is written over only once the player says so, and the
    // save that fails is told.
    notices->infoText->SetText("");
    UI::SaveUI& slots = UI::UIManager::SaveUI();
    slots.OpenSave(nullptr);
    RunFor(0.5);
    slots.RequestSubmit();
    RunFor(0.5);
    // The popup is the question whether to overwrite; nothing is written until OnConfirm answers
    // it.
    ASSERT_TRUE(UI::UIManager::BigPopup().IsOpen());
    UI::UIManager::BigPopup().OnConfirm();
    RunFor(1);
    EXPECT_EQ(Logged("Slot 1 could not be saved"), 1);
    EXPECT_EQ(notices->infoText->GetText(), "The journey could not be saved");
    slots.CloseSaveUI();
    RunFor(0.5);

    // The obstacle is a folder with another inside it, hence remove_all. With it gone the next
    // door saves again, without a restart.
    std::filesystem::remove_all(LocalStreamModule::GetPathFromKey("SaveSlot0"));
    Walk(-4, "Room_DevWest");
    EXPECT_EQ(Saved(0).roomAddress, "Room_DevWest");
    // One line came from the room's save and one from the save screen. A third would mean that the
    // walk west had failed to save too.
    EXPECT_EQ(Logged("could not be saved"), 2);
}

TEST_F(GameplayScene, EachAreaCountsTheTimeSpentInItAndNamesItselfOnTheWayIn) {
    // A room of the forest beside the developers' east room, reached by travel.
    AddContent("rooms/Room_Glade.tmj", R"({"width": 12, "height": 8, "tilewidth": 1, "tileheight": 1,
        "properties": [{"name": "column", "value": 3}, {"name": "row", "value": 1}, {"name": "area", "value": "Forest"},
                       {"name": "base", "value": "world/cave/room"}],
        "layers": [{"objects": [{"name": "Floor", "type": "Terrain", "x": -2, "y": 7, "width": 16, "height": 3},
                                {"name": "Start", "type": "Slot", "point": true, "x": 6, "y": 6.98}]}]})");
    Play(0);
    UntilRoom("Room_DevHall");
    RunFor(3);
    // Gives -1 for an area without an entry, which keeps it apart from an entry with no time in
    // it: the City is expected at 0, so it must be listed although it was not visited.
    const auto area = [](GameArea which) {
        const GameSlotData saved = PersistenceManager::Load<GameSlotData>();
        return saved.timePerArea.Find(which) ? *saved.timePerArea.Find(which) : -1;
    };
    const Ref<SceneObject> title = GameplayController::Notifications()->titleBox;
    // The title of the first area has to go away first, or it would be taken for the glade's.
    ASSERT_TRUE(RunUntil([&] { return !title->IsActiveSelf(); }));
    // A new area names itself on the way in; another room of the same area does not.
    (void)LevelManager::LoadRoomAsync("Room_Glade", DoorDirection::None);
    UntilRoom("Room_Glade");
    // Both times are taken once the room has settled. The load into the glade is therefore left
    // out and the load out of it counted in, which nearly cancel; the tolerance of 1 covers the
    // rest.
    const double entered = Time::Now();
    EXPECT_TRUE(RunUntil([&] { return title->IsActiveSelf(); }, 4));
    ASSERT_TRUE(RunUntil([&] { return !title->IsActiveSelf(); }, 8));
    const double left = Time::Now();
    (void)LevelManager::LoadRoomAsync("Room_DevEast", DoorDirection::None);
    UntilRoom("Room_DevEast");
    EXPECT_TRUE(RunUntil([&] { return title->IsActiveSelf(); }, 4));
    ASSERT_TRUE(RunUntil([&] { return !title->IsActiveSelf(); }, 8));
    (void)LevelManager::LoadRoomAsync("Room_DevHall", DoorDirection::None);
    UntilRoom("Room_DevHall");
    // The hall and the east room share an area, so the whole four seconds must pass without a
    // title.
    EXPECT_FALSE(RunUntil([&] { return title->IsActiveSelf(); }, 4));
    // The area lambda reads through PersistenceManager, so the running totals are handed over to
    // it first.
    GameplayController::Instance->OnGameSlotData();
    // From the glade's load to the next room's: the frames of the changes of room count too.
    EXPECT_NEAR(area(GameArea::Forest), left - entered, 1);
    EXPECT_GT(area(GameArea::Cave), 3);
    EXPECT_EQ(area(GameArea::City), 0);
}

TEST_F(GameplayScene, ABossBarStaysBehindInItsRoom) {
    Play(0);
    UntilRoom("Room_DevHall");
    const Ref<UI::Gameplay::Notifications> notices = GameplayController::Notifications();
    const Ref<SceneObject> bar = notices->bossStatus->sceneObject;
    // Declared outside both displays, since the bar is given the same event for the second boss.
    Event<float> health;
    notices->DisplayHealth({"items/yew_bow"}, {}, health);
    health(0);
    // The room change is asked for in the same frame, so the bar has had no time to close by
    // itself and the change must take it down.
    notices->HideHealth();  // the boss has fallen, and the hero runs on at once
    (void)LevelManager::LoadRoomAsync("Room_DevEast", DoorDirection::None);
    UntilRoom("Room_DevEast");
    EXPECT_FALSE(bar->IsActiveSelf());
    // The next boss opens it again.
    notices->DisplayHealth({"items/yew_bow"}, {}, health);
    EXPECT_TRUE(bar->IsActiveSelf());
}

TEST_F(GameplayScene, TheMapOfAWorldWiderThanItsPanelOpensOnTheHeroWhereverItIs) {
    // A room far to the east of the developers' rooms: the world is then many panels wide.
    AddContent("rooms/Room_FarEast.tmj", R"({"width": 12, "height": 8, "tilewidth": 1, "tileheight": 1,
        "properties": [{"name": "column", "value": 300}, {"name": "row", "value": 1}, {"name": "area", "value": "City"}],
        "layers": [{"objects": [{"name": "Floor", "type": "Terrain", "x": -2, "y": 7, "width": 16, "height": 3},
                                {"name": "Start", "type": "Slot", "point": true, "x": 6, "y": 6.98}]}]})");
    Play(0);
    UntilRoom("Room_DevHall");
    (void)LevelManager::LoadRoomAsync("Room_FarEast", DoorDirection::None);
    UntilRoom("Room_FarEast");
    // Held for two frames so that the press is seen, then released so that it is not taken for a
    // second one.
    SimulatedInput::Hold("m");
    Frames(2);
    SimulatedInput::Release("m");
    const Ref<UI::Gameplay::MapScreen> map = Scenes::FindComponent<UI::Gameplay::MapScreen>();
    // The search may come before the screen exists, so the condition tests the reference before it
    // follows it.
    ASSERT_TRUE(RunUntil([&] { return map && map->sceneObject->IsActiveInHierarchy(); }, 2));
    Frames(2);
    const Vector2 centred = map->mapDrawer->GetCentralizedPosition(LevelManager::CurrentIndex());
    EXPECT_LT(Distance(map->mapDrawer->Position(), centred), 1) << "the hero's slot in the middle of the view";
    // Panned as far as it goes east, the world's edge stops in the middle of the view.
    for (int i = 0; i < 400; ++i) map->MoveMap({-1, 0});
    // The position is that of the map's middle. At minus half the width, the east edge lies at
    // -w/2 + w/2 = 0, the centre of the view.
    EXPECT_NEAR(map->mapDrawer->Position().x, -map->mapDrawer->ScaledSize().x / 2, 1);
}

TEST_F(GameplayScene, TheWholeWorldFoundShowsEveryAreaInItsColour) {
    Play(0);
    UntilRoom("Room_DevHall");
    // Marks the world as found without a walk through it, so the map has the rooms of all areas to
    // draw.
    GameplayController::Instance->ExploreTheFullMap();
    SimulatedInput::Hold("m");
    Frames(2);
    SimulatedInput::Release("m");
    const Ref<UI::Gameplay::MapScreen> map = Scenes::FindComponent<UI::Gameplay::MapScreen>();
    ASSERT_TRUE(RunUntil([&] { return map && map->sceneObject->IsActiveInHierarchy(); }, 2));
    // Drawn small enough for the whole grid to fit the panel, centred on the middle of the road.
    map->mapDrawer->SetScale(0.1f);
    map->mapDrawer->SetPosition(map->mapDrawer->GetCentralizedPosition({46, 1}));
    Frames(3);
    SavePicture("world_map");
    EXPECT_TRUE(MapManager::MapIsCompletelyExplored());
    // The rate is a percentage, so the full map gives 100 and not 1.
    EXPECT_NEAR(MapManager::GetExplorationRate(), 100, 0.01f);
}

TEST_F(GameplayScene, WithoutASlotNothingIsSavedAndTheOptionsHold) {
    // Saved before the gameplay scene exists, because that scene reads the options as it starts.
    PersistenceManager::SaveGlobalFile(UI::GameplayOptionsData{.damagePopup = false});
    Play(-1);
    UntilRoom("Room_DevHall");
    EXPECT_FALSE(GameplayController::GameplayReferences()->damagePopupActive);
    // These options name the shake alone, so damagePopup falls back to its default and the popups
    // turned off above come on again. The event carries the full set of options, not just the
    // changed one.
    UI::GameplaySettings::OnChangeGameplaySettings.Invoke(UI::GameplayOptionsData{.screenShake = false});
    EXPECT_TRUE(GameplayController::GameplayReferences()->damagePopupActive);
    EXPECT_FALSE(Shaker::ShakeActive());
    Walk(-4, "Room_DevWest");
    // Matches the start of the line a room's save writes, such as "Saving Cave_Room_DevHall on
    // door None", so neither the first room nor the door may have saved.
    EXPECT_EQ(Logged("Saving"), 0);
    EXPECT_TRUE(Saved(0).roomAddress.empty());

    // Going back to the Intro ends the game in progress, and that is what writes the exitGameplay
    // record looked for below.
    GameManager::RequestLoadScene(GameScene::Intro);
    ASSERT_TRUE(RunUntil([] { return Scenes::Active()->name == "Intro"; }));
    // A missing file becomes an empty text, so the checks below report it instead of an exception
    // ending the test.
    const std::string notes = Files::Read(Application::DataFolder() + "/analytics.jsonl").value_or("");
    EXPECT_NE(notes.find(R"("event":"exitGameplay")"), notes.npos) << notes;
    EXPECT_NE(notes.find(R"("lastRoom":"Room_DevWest")"), notes.npos) << notes;
}

TEST_F(GameplayScene, ASaveInAnotherWorldResumesInTheStartRoom) {
    GameSlotData lost;
    lost.timePlayed = 100;
    lost.roomAddress = "Room_Gone";
    lost.doorDirection = static_cast<int>(DoorDirection::Left);
    // The slot is loaded first to make it the current one, then Save hands over the data and
    // SaveSlot writes it out. The restart after it makes the game read the slot afresh.
    PersistenceManager::LoadSlot(1);
    PersistenceManager::Save(std::make_shared<GameSlotData>(lost));
    PersistenceManager::SaveSlot(1);
    Restart();
    Play(1, 1);
    UntilRoom("Room_DevHall");
    // The door saved with the lost room must not matter either: the hero is in the start room, and
    // the log tells why once.
    EXPECT_EQ(Logged("The saved room Room_Gone is not in the world"), 1);
}

TEST_F(GameplayScene, ASaveBeforeTheFirstRoomKeepsThePlaceItWasLoadedWith) {
    GameSlotData resting;
    resting.timePlayed = 100;
    resting.roomAddress = "Room_DevEast";
    resting.slotIndex = {7, 1};
    PersistenceManager::LoadSlot(2);
    PersistenceManager::Save(std::make_shared<GameSlotData>(resting));
    PersistenceManager::SaveSlot(2);
    Restart();
    Play(2);
    // Saves straight after Play, before the wait for a room. The place must come from the loaded
    // slot here, because the current room is not yet known and would overwrite it with nothing.
    PersistenceManager::SaveSlot(2);
    EXPECT_EQ(Saved(2).roomAddress, "Room_DevEast");
    EXPECT_EQ(Saved(2).slotIndex, (Vector2{7, 1}));

    // Saved at the save point, so it resumes there; the entry point is this slot's, not a leftover.
    UntilRoom("Room_DevEast");
    EXPECT_LT(Distance(InRoom(), {7, 1}), 0.2f);
    EXPECT_EQ(Preferences::GetFloat("SlotIndexX"), 7);
}

TEST_F(GameplayScene, PlayingTimeKeepsCountAfterManyHours) {
    GameSlotData old;
    // 18 hours are 64800 seconds, where neighbouring floats lie 1/256 apart. Adding frames of 1/60
    // straight to such a float would round each to 4/256, so 600 of them would make 9.375 seconds
    // instead of 10, far outside the tolerance below.
    old.timePlayed = 18 * 3600;
    old.roomAddress = "Room_DevHall";
    PersistenceManager::LoadSlot(3);
    PersistenceManager::Save(std::make_shared<GameSlotData>(old));
    PersistenceManager::SaveSlot(3);
    Restart();
    Play(3);
    UntilRoom("Room_DevHall");
    const float before = GameplayController::Instance->gameSlotData->timePlayed;
    RunFor(10);
    EXPECT_NEAR(GameplayController::Instance->gameSlotData->timePlayed - before, 10, 0.05f);
}

TEST_F(GameplayScene, TravelGoesFromStoneToStoneAndLeavesTheHeroFreeToMove) {
    using UI::Gameplay::FastTravelScreen;
    Play(0);
    UntilRoom("Room_DevHall");
    // Added by hand before the walk, so it comes ahead of the west room's slot in the list, and
    // the indices below depend on that order.
    MapManager::DiscoveredSlots->push_back({2, 1});  // the far stone was found on an earlier visit
    Walk(-4, "Room_DevWest");
    // Sets the hero down at the west room's stone, measured from the room's position because the
    // room need not lie at the origin.
    Hero()->transform->SetPosition(Scenes::FindComponent<Level::Room>()->transform->Position() + Vector3{5, 1, 0});
    Frames(3);
    SimulatedInput::Hold("w");
    Frames(2);
    SimulatedInput::Release("w");
    // Resting takes the controls away from the player, which is how the test knows that the key
    // reached the stone.
    ASSERT_TRUE(RunUntil([] { return !PlayerReference::InputActive(); }, 1)) << "resting";

    Catalogue::Load<GameEvent>("events/world/fast_travel")->Invoke();  // the Travel button
    const Ref<FastTravelScreen> travel = Scenes::FindComponent<FastTravelScreen>();
    ASSERT_TRUE(travel);
    Frames(3);
    EXPECT_EQ(Time::Scale(), 0);
    // The hall's slot was found too but has no stone, so it is left out. The others keep the order
    // of discovery: index 0 is the east stone and index 1 the west one.
    EXPECT_EQ(travel->DiscoveredSavePoints(), (std::vector<SlotIndex>{{2, 1}, {-2, 1}}));
    EXPECT_EQ(travel->SelectedIndex(), 1) << "the stone the hero rests at";
    // Each stone has its icon on the map, nine tenths of a slot across.
    const Ref<SceneObject> icon = Scenes::FindObject("Icon 2, 1");
    ASSERT_TRUE(icon);
    EXPECT_EQ(RectTransform::Of(*icon).Size(), Vector2(90, 90));
    // A stone with a trader beside it shows both icons side by side in its slot, and the stone is still travelled to.
    const Ref<SceneObject> stone = Scenes::FindObject("Icon -2, 1"), trader = Scenes::FindObject("Icon -2, 1 Seller");
    ASSERT_TRUE(stone && trader);
    RectTransform &stoneRect = RectTransform::Of(*stone), &traderRect = RectTransform::Of(*trader);
    // A slot is 100 across, as the single icon of 90 shows, and the two icons have to share that
    // width.
    EXPECT_LE(stoneRect.Size().x + traderRect.Size().x, 100) << "within the slot";
    // The two positions are at least one stone's width apart, so the trader's icon sits to the
    // right without covering the stone's.
    EXPECT_GE(traderRect.anchoredPosition.x - stoneRect.anchoredPosition.x, stoneRect.Size().x);
    EXPECT_EQ(traderRect.anchoredPosition.y, stoneRect.anchoredPosition.y);
    // This component is what makes an icon a stone to travel to, so the trader's icon must go
    // without it.
    EXPECT_TRUE(stone->GetComponent<Level::SlotInfoUI>());
    EXPECT_FALSE(trader->GetComponent<Level::SlotInfoUI>());
    travel->OnMove({-1, 0});
    EXPECT_EQ(travel->SelectedIndex(), 1) << "nothing lies that way";
    // The choice follows the place on the map, not the order of the list: moving right from {-2,
    // 1} reaches {2, 1}, which is index 0.
    travel->OnMove({1, 0});
    EXPECT_EQ(travel->SelectedIndex(), 0);
    travel->OnSubmit();
    UntilRoom("Room_DevEast");
    EXPECT_LT(Distance(InRoom(), {7, 1}), 0.2f) << "at the stone";
    EXPECT_TRUE(PlayerReference::InputActive()) << "the old stone went with its room";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameplayScene, TravelWithoutAKnownStoneChoosesNothingAndCloses) {
    using UI::Gameplay::FastTravelScreen;
    Play(-1);
    UntilRoom("Room_DevHall");
    Catalogue::Load<GameEvent>("events/world/fast_travel")->Invoke();
    const Ref<FastTravelScreen> travel = Scenes::FindComponent<FastTravelScreen>();
    Frames(3);
    // -1 stands for no choice. Moving and submitting must both cope with it, and submitting closes
    // the screen without loading a room.
    EXPECT_EQ(travel->SelectedIndex(), -1);
    travel->OnMove({1, 0});
    travel->OnSubmit();
    Frames(3);
    EXPECT_FALSE(travel->sceneObject->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(LevelManager::CurrentRoomInfo.Address, "Room_DevHall");
}

}  // namespace
}  // namespace Morvaine::Gameplay

namespace Morvaine::Gameplay {
namespace {

using namespace Level;

/// The touch set on a wide phone and on a tablet.
class TouchMaps : public GameplayScene, public testing::WithParamInterface<Vector2Int> {
protected:
    TouchMaps() {
        options.touch = true;
        options.screenSize = GetParam();
        StartInTheDevelopersHall();
    }
    // Goes into the picture names, so that the runs on the two screens do not overwrite each
    // other's files.
    static std::string Size() { return fmt::format("{}x{}", GetParam().x, GetParam().y); }
    /// A finger on a control, as a player taps it.
    void Tap(const std::string& path) {
        // The control must be visible as well as present, since a finger cannot reach a hidden
        // one. Press and release fall on the same spot with a frame between them, so they count as
        // a tap and not as a drag; the frames after it let the control answer.
        const Ref<SceneObject> control = Scenes::FindObject(path);
        ASSERT_TRUE(control && control->IsActiveInHierarchy()) << path;
        const Vector2 at = RectTransform::Of(*control).WorldRect().Center();
        Pointers::Press(0, at);
        Frames();
        Pointers::Release(0, at);
        Frames(2);
    }
};

TEST_P(TouchMaps, AFingerDragsTheMapAndThePromptsZoomAndCentreIt) {
    using UI::Gameplay::MapScreenMobile;
    Play(0);
    UntilRoom("Room_DevHall");
    // The screen starts out inactive, so the search has to include inactive objects.
    Scenes::FindObject("Map screen", Inactive::Include)->SetActive(true);
    Frames(2);
    const Ref<MapScreenMobile> map = Scenes::FindComponent<MapScreenMobile>();
    ASSERT_TRUE(map);
    const Vector2 centred = map->mapDrawer->Position();
    SavePicture("map_touch_" + Size());

    // A drag to the right carries the map with the finger, and stops when the finger lifts.
    const Vector2 from = map->mapPanel->WorldRect().Center();
    // The press gets a frame of its own, so that the drag starts from here and the first move
    // already counts.
    Pointers::Press(0, from);
    Frames();
    // Five moves of 20 pixels each carry the finger 100 to the right, which is where it is then
    // lifted.
    for (int step = 1; step <= 5; ++step) {
        Pointers::Move(0, from + Vector2{20.f * static_cast<float>(step), 0});
        Frames();
    }
    Pointers::Release(0, from + Vector2{100, 0});
    Frames();
    const Vector2 dragged = map->mapDrawer->Position();
    // Asks for more than 20 rather than exactly 100, as the finger moves in screen pixels and the
    // map in units of its canvas.
    EXPECT_GT(dragged.x, centred.x + 20);
    EXPECT_NEAR(dragged.y, centred.y, 0.01f);
    Frames(5);
    EXPECT_EQ(map->mapDrawer->Position(), dragged);

    Tap("Map screen/Frame/Prompts/Touch/Extra");
    EXPECT_TRUE(map->ZoomIsActive());
    Tap("Map screen/Frame/Prompts/Touch/Confirm");  // the centre button
    // The drag above left the map off centre, so this shows that the button brings it back, with
    // the zoom on.
    EXPECT_LT(
        Distance(map->mapDrawer->Position(), map->mapDrawer->GetCentralizedPosition(LevelManager::CurrentIndex())), 1);
    Tap("Map screen/Frame/Prompts/Touch/Extra");
    EXPECT_FALSE(map->ZoomIsActive());
}

TEST_P(TouchMaps, ATapChoosesAStoneTheRingFollowsAndConfirmTravels) {
    using UI::Gameplay::FastTravelScreen_Mobile;
    Play(0);
    UntilRoom("Room_DevHall");
    MapManager::DiscoveredSlots->push_back({2, 1});
    Walk(-4, "Room_DevWest");
    Catalogue::Load<GameEvent>("events/world/fast_travel")->Invoke();
    Frames(3);
    const Ref<FastTravelScreen_Mobile> travel = Scenes::FindComponent<FastTravelScreen_Mobile>();
    ASSERT_TRUE(travel);
    // The east stone was added to the list before the walk, so the stone of this room is again
    // index 1.
    EXPECT_EQ(travel->SelectedIndex(), 1);
    EXPECT_EQ(travel->selector->anchoredPosition, travel->mapDrawer->GetRelativePosition({-2, 1}));

    // Confirming the stone the hero rests at goes nowhere, and sounds as going back does.
    // Only the cancel sound can be heard: no music, no submit or select sound.
    Audio::Open(Audio::Output::Loopback);
    Audio::SetBusVolume(SoundBus::Music, 0);
    AudioController::Submit = AudioController::Select = {};
    // These frames and the capture thrown away after them let sounds already begun run out before
    // the tap.
    Frames(3);
    (void)Audio::Capture(0.3f);
    Tap("Fast travel/Frame/Prompts/Touch/Confirm");
    // With the other sounds silenced, one sample above the small threshold is enough to show that
    // a sound was played.
    EXPECT_TRUE(std::ranges::any_of(Audio::Capture(0.1f), [](float sample) { return sample > 0.001f; }))
        << "the cancel sound";
    EXPECT_FALSE(travel->sceneObject->IsActiveSelf());
    EXPECT_EQ(LevelManager::CurrentRoomInfo.Address, "Room_DevWest");

    Catalogue::Load<GameEvent>("events/world/fast_travel")->Invoke();
    Frames(3);
    Tap("Icon 2, 1");
    EXPECT_EQ(travel->SelectedIndex(), 0);
    // The ring glides to the stone, so it is still on its way just after the tap. Its position is
    // compared only once it has arrived.
    EXPECT_FALSE(travel->SelectorInPlace());
    ASSERT_TRUE(RunUntil([&] { return travel->SelectorInPlace(); }, 2));
    EXPECT_EQ(travel->selector->anchoredPosition, travel->mapDrawer->GetRelativePosition({2, 1}));
    SavePicture("travel_touch_" + Size());
    Tap("Fast travel/Frame/Prompts/Touch/Confirm");
    UntilRoom("Room_DevEast");
    EXPECT_EQ(Time::Scale(), 1);
}

// Runs the tests above once for each size. The last argument names them, and such names may hold
// only letters, digits and underscores, as in 2400x1080.
INSTANTIATE_TEST_SUITE_P(Screens, TouchMaps, testing::Values(Vector2Int{2400, 1080}, Vector2Int{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Morvaine::Gameplay

namespace Morvaine::Gameplay {
namespace {

TEST_F(GameplayScene, ADamageNumberShowsOverTheRoom) {
    Play(0);
    UntilRoom("Room_DevHall");
    // The popup is placed in the world, so the point on the screen is turned into room units
    // first.
    const Vector2 middle = Camera::Main()->ScreenToWorldPoint({640, 360});
    GameplayController::GameplayReferences()->DefaultDamagePopup(middle, 9, DamageType::Default, false);
    // Enough frames for the number to be laid out and drawn, yet few enough that it has not gone
    // away again.
    Frames(8);
    const auto shown = Scenes::FindComponents<UI::TextPopup>();
    // Stops the test when the count is wrong, since the lines below read the first element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text->GetText(), "9");
    // Drawn over the room, about the point where the blow landed: a canvas of no size is never drawn.
    const Ref<WorldCanvas> canvas = shown[0]->GetComponent<WorldCanvas>();
    const Rect drawn = canvas->WorldBounds();
    EXPECT_TRUE(canvas->IsVisible());
    // The area is the width times the height, so a canvas flat in either direction fails here.
    EXPECT_GT(drawn.width * drawn.height, 0.5f);
    // Checks the sideways distance alone, which leaves the number free to stand above the point.
    EXPECT_LT(std::abs(drawn.Center().x - middle.x), 0.5f);
    EXPECT_EQ(canvas->sortingLayer.Name(), "Interface");
    SavePicture("damage_number");
}

}  // namespace
}  // namespace Morvaine::Gameplay
