/*
 * Runs a session of play around one record, `gameSlotData`, which loading reads, the clocks write
 * to and saving stores. Once the settings, the hero and the room loader are there, it brings in
 * the first room or the saved one. From then on LevelManager's events lead: a fade takes the
 * player's input, and a finished load gives it back, moves the area's clock on and starts a save.
 * OnGameSlotData, subscribed to onBeforeSaveSlot, copies the live state into the record. What
 * OnCreated and LoadLevel subscribe, OnDestroyed has to unsubscribe.
 */
#include "world/gameplay/gameplay_controller.hpp"

#include "core/achievements/achievement_data.hpp"
#include "core/audio/audio_controller.hpp"
#include "core/persistence/persistence_manager.hpp"
#include "core/pool/object_pool.hpp"
#include "core/shake/shaker.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/engine.hpp"
#include "engine/host/application.hpp"
#include "engine/host/preferences.hpp"
#include "engine/scene/scene.hpp"
#include "input/rumble.hpp"
#include "ui/hud/notifications.hpp"
#include "ui/settings/option_tabs.hpp"
#include "world/analytics/analytics_manager.hpp"
#include "world/gameplay/gameplay_references.hpp"
#include "world/level/room_loader.hpp"
#include "world/map/map_drawer.hpp"
#include "world/map/map_manager.hpp"

namespace Morvaine::Gameplay {

REGISTER(GameplayController, &GameplayController::ExploreTheFullMap);
REGISTER(RoomChanger, &RoomChanger::OnLoadRoom, &RoomChanger::OnLoadSavePoint);
REGISTER(RoomController);

namespace {

using namespace Level;

constexpr const char* CurrentSlotKey = "CurrentSlot";
constexpr const char* DifficultyKey = "difficulty";

/// Ready once the launch has read the settings.
bool SettingsReady() { return GameSettings::Datas.Contains(GameSettings::EnvironmentState); }

/// The hero of this scene, not one that an earlier scene left behind.
bool PlayerReady(const Scene* scene) {
    return PlayerReference::PlayerPivot && PlayerReference::PlayerPivot->sceneObject->GetScene() == scene;
}

}  // namespace

Ref<CameraBrain> GameplayController::MainCamera() { return Instance ? Instance->mainCamera : nullptr; }

Ref<GameplayReferences> GameplayController::GameplayReferences() {
    return Instance ? Instance->gameplayReferences : nullptr;
}

// The controller's own reference goes first, then the one registered as Instance. Either may be
// missing, so callers must test the result.
Ref<UI::Gameplay::Notifications> GameplayController::Notifications() {
    if (!Instance) return nullptr;
    return Instance->notifications ? Instance->notifications : UI::Gameplay::Notifications::Instance;
}

// Dereferences the map's settings, so they must have been read: InitializeLevel waits for them
// before its first call.
MapData& GameplayController::Map() { return *GameSettings::Map().mapData; }

void GameplayController::OnCreated() {
    Singleton::OnCreated();
    gameSlotData = GameSlotData::LoadCurrent();
    // The preference replaces whatever difficulty the slot was saved with.
    gameSlotData->difficultyMode = Preferences::GetInt(DifficultyKey);
    // FixedUpdate counts on from here and overwrites the record's value, so without this a resumed
    // slot would start again from zero.
    timePlayed = gameSlotData->timePlayed;
    PersistenceManager::onBeforeSaveSlot.Subscribe(this, &GameplayController::OnGameSlotData);
    MapManager::OnSlotDiscovered.Subscribe(this, &GameplayController::CheckMapAchievement);
    UI::GameplaySettings::OnChangeGameplaySettings.Subscribe(this, &GameplayController::OnChangeGameplaySettings);
    Analytics::AnalyticsManager::OnSceneLoaded(sceneObject->GetScene()->name);
    StartRoutine(InitializeLevel());
}

void GameplayController::OnStarted() { StartRoutine(ApplyGameplayOptions()); }

Routine GameplayController::ApplyGameplayOptions() {
    // The references may come later than this controller: the damage numbers wait for them.
    co_await Until([this] { return gameplayReferences.IsSet(); });
    // Uses the same handler as a change in the settings screen, so the stored options take effect
    // without the player touching them.
    OnChangeGameplaySettings(PersistenceManager::LoadGlobalFile<UI::GameplayOptionsData>());
}

void GameplayController::OnChangeGameplaySettings(const UI::GameplayOptionsData& options) {
    Shaker::SetActiveShake(options.screenShake);
    RumbleController::SetActive(options.gamepadVibration);
    // The event can come before the references are set. The shake and the rumble are applied even
    // then, and ApplyGameplayOptions brings the popup's choice later.
    if (gameplayReferences) gameplayReferences->damagePopupActive = options.damagePopup;
}

void GameplayController::OnDestroyed() {
    // The level's events outlive the scene; the handlers of a dead owner are skipped, but the lists need not grow.
    PersistenceManager::onBeforeSaveSlot.Unsubscribe(this, &GameplayController::OnGameSlotData);
    MapManager::OnSlotDiscovered.Unsubscribe(this, &GameplayController::CheckMapAchievement);
    UI::GameplaySettings::OnChangeGameplaySettings.Unsubscribe(this, &GameplayController::OnChangeGameplaySettings);
    LevelManager::OnFadeOutStart.Unsubscribe(this, &GameplayController::FadeOutStart);
    LevelManager::OnFadeOutEnd.Unsubscribe(this, &GameplayController::FadeOutEnd);
    LevelManager::OnLoadFinished.Unsubscribe(this, &GameplayController::OnLoadFinished);
    LevelManager::OnLoadFailed.Unsubscribe(this, &GameplayController::LoadFailed);
    // The scene may end in the middle of a fade, with the input still held back by FadeOutStart in
    // this controller's name.
    PlayerReference::SetActivePlayerInput(true, this);
    AudioController::SetCurrentMusic({});
    AudioController::StopSounds();
    if (MapManager::DiscoveredSlots) MapManager::Dispose();
    // Play is over, whatever comes next. The record carries the hero's state, so it needs a hero.
    if (PlayerReference::Attributes && PlayerReference::Inventory) Analytics::AnalyticsManager::OnSceneLoaded({});
}

Routine GameplayController::InitializeLevel() {
    // The hero and the settings may come to life a frame or two after this scene.
    co_await Until([this] { return SettingsReady() && PlayerReady(sceneObject->GetScene()) && roomLoader; });
    LevelManager::Initialize(Map(), *roomLoader, *PlayerReference::PlayerPivot);
    LoadLevel();
}

Async<> GameplayController::LoadLevel() {
    // Subscribed before a room is asked for, so that the first load's events are heard too, and
    // before the test of startLoading, so that they are answered when it is off.
    LevelManager::OnFadeOutStart.Subscribe(this, &GameplayController::FadeOutStart);
    LevelManager::OnFadeOutEnd.Subscribe(this, &GameplayController::FadeOutEnd);
    LevelManager::OnLoadFinished.Subscribe(this, &GameplayController::OnLoadFinished);
    LevelManager::OnLoadFailed.Subscribe(this, &GameplayController::LoadFailed);
    if (!startLoading) co_return;
    MapManager::SetMapSettings(GameSettings::Map(), gameSlotData->discoveredSlots);
    MapDrawer::CreateTextures();
    co_await LoadFirstRoom();
}

Async<> GameplayController::LoadFirstRoom() {
    const MapData& map = Map();
    // The time alone does not tell: FixedUpdate may already have counted some while
    // InitializeLevel waited. The address stays empty until a save after the first room, so it
    // still marks a fresh slot.
    const bool newGame = gameSlotData->timePlayed == 0 || gameSlotData->roomAddress.empty();
    // A startRoom of "Cave" gives "Room_Cave", while the map's StartRoom is used as it stands. The
    // result also serves as the way out when the saved room is gone.
    const std::string start = startRoom.empty() ? map.StartRoom : std::string(Room) + startRoom;
    if (newGame) co_return co_await LevelManager::LoadRoomAsync(start, DoorDirection::None);

    const std::string& saved = gameSlotData->roomAddress;
    // Only the place is lost: the rest of the record is kept, and play goes on from the start
    // room.
    if (!map.HasRoom(saved)) {
        Log::Error("The saved room {} is not in the world; the game goes on from {}", saved, start);
        co_return co_await LevelManager::LoadRoomAsync(start, DoorDirection::None);
    }
    // A resume picks the door nearest this position, so it must be this slot's and not another's.
    Preferences::SetFloat(LevelKeys::EntryX, gameSlotData->slotIndex.x);
    Preferences::SetFloat(LevelKeys::EntryY, gameSlotData->slotIndex.y);
    const auto door = static_cast<DoorDirection>(gameSlotData->doorDirection);
    // No door was recorded for the saved room, so the hero is put at its save point instead.
    if (door == DoorDirection::None) {
        co_await LevelManager::LoadRoomAsyncAtSpecialPoint(saved, ReferenceType::SavePoint);
    } else {
        co_await LevelManager::LoadRoomAsync(saved, door);
    }
}

void GameplayController::FixedUpdate() {
    timePlayed += Time::FixedDelta;
    // The sum is kept in the double and only copied here. Beyond 262144 s, neighbouring floats lie
    // 0.03125 s apart, so adding small steps to the record itself would round each of them.
    gameSlotData->timePlayed = static_cast<float>(timePlayed);
}

// Each way out of the fade must lift this again with the same owner: OnLoadFinished, LoadFailed or
// OnDestroyed.
void GameplayController::FadeOutStart() { PlayerReference::SetActivePlayerInput(false, this); }

void GameplayController::FadeOutEnd() {
    ObjectPool::ReturnAllToPool();
    // A boss's bar belongs to its room; the next room's boss opens its own.
    if (const auto notices = Notifications()) notices->ClearHealth();
}

void GameplayController::LoadFailed() { PlayerReference::SetActivePlayerInput(true, this); }

// Adds the time since the last call to the current area and moves the mark, so no stretch counts
// twice: an area entered at 100, saved at 130 and left at 150 gets 30 and then 20. Before the
// first area only the mark moves.
void GameplayController::CountAreaTime() {
    const double now = Time::Now();
    if (currentArea) gameSlotData->timePerArea[*currentArea] += static_cast<float>(now - lastChangedAreaTime);
    lastChangedAreaTime = now;
}

void GameplayController::OnLoadFinished(Level::Room& room, DoorDirection door) {
    gameSlotData->gameArea = room.roomArea;
    PlayerReference::UpdateConfiner(room.sceneBounds.Get());
    PlayerReference::SetActivePlayerInput(true, this);
    AudioController::StopSounds();
    if (currentArea != room.roomArea) {
        // Must come before currentArea changes, or the time spent in the old area would go to the
        // new one.
        CountAreaTime();
        currentArea = room.roomArea;
    }
    // Without a chosen slot the key gives -1, and the room is played without saving.
    const int slot = Preferences::GetInt(CurrentSlotKey, -1);
    if (slot == -1) return;
    Log::Info("Saving {}_{} on door {}", EnumName(room.roomArea), room.Name(), EnumName(door));
    StartRoutine(AutoSave(slot));
}

Routine GameplayController::AutoSave(int slot) {
    const Async<bool> save = PersistenceManager::SaveSlotAsync(slot);
    // The result is read only after the save is done, so the game runs on meanwhile. `save` lives
    // in the routine's frame, which makes the capture by reference valid across the wait.
    co_await Until([&] { return save.IsDone(); });
    bool saved = false;
    try {
        saved = save.Result();
        if (!saved) Log::Error("The game could not be saved in slot {}", slot);
    } catch (const std::exception& error) {
        Log::Error("The game could not be saved in slot {}: {}", slot, error.what());
    }
    // Reached both when the save reports false and when it throws; neither ends play.
    if (!saved && Notifications()) Notifications()->DisplayNotice(notSavedText);
}

void GameplayController::OnGameSlotData() {
    // Before the first room there is no place to remember: the record keeps the one it was loaded with.
    if (currentArea) {
        gameSlotData->roomAddress = LevelManager::CurrentRoomInfo.Address;
        gameSlotData->doorDirection = Preferences::GetInt(LevelKeys::DoorSide);
        gameSlotData->slotIndex = {Preferences::GetFloat(LevelKeys::EntryX), Preferences::GetFloat(LevelKeys::EntryY)};
        // Counts the stretch up to this save, so that the stored times include the area the player
        // is still in.
        CountAreaTime();
    }
    // A part of the hero that is not there leaves the record's earlier value in place.
    if (PlayerReference::Attributes)
        gameSlotData->playerStatus = PlayerReference::Attributes->ConvertToSerializedData();
    if (PlayerReference::Inventory) gameSlotData->playerInventory = PlayerReference::Inventory->GetInventory();
    if (PlayerReference::PlayerCharacteristic)
        gameSlotData->playerCharacteristic = PlayerReference::PlayerCharacteristic;
    gameSlotData->lastTimePlayed = DateTime::Now();
    if (MapManager::DiscoveredSlots) gameSlotData->explorationRate = MapManager::GetExplorationRate();
    // Comes last, so that the record is handed over with all of the above filled in.
    PersistenceManager::Save(gameSlotData);
}

void GameplayController::StartArea(GameArea area, const LocalizedString& welcome) {
    // Relies on currentArea still naming the area being left, since OnLoadFinished replaces it. It
    // is empty before the first room, so a new or resumed game shows its title.
    if (currentArea == area) return;
    if (const Ref<UI::Gameplay::Notifications> notices = Notifications()) notices->DisplayTitle(welcome, true);
}

void GameplayController::CheckMapAchievement() {
    if (MapManager::MapIsCompletelyExplored() && mapExploredAchievement) mapExploredAchievement->Complete();
}

void GameplayController::ExploreTheFullMap() {
    MapManager::ExploreAll();
    // Checked directly, so the achievement does not depend on ExploreAll raising OnSlotDiscovered.
    CheckMapAchievement();
}

// The load is started and not awaited: the callback returns before the room is in. The address is
// looked up in the map first, for the index that LevelManager takes.
void RoomChanger::OnLoadRoom(const std::string& address) {
    LevelManager::LoadRoomAsync(GameplayController::Map().FindRoom(address).RoomIndex, DoorDirection::None);
}

void RoomChanger::OnLoadSavePoint(const std::string& address) {
    LevelManager::LoadRoomAsyncAtSpecialPoint(GameplayController::Map().FindRoom(address).RoomIndex,
                                              ReferenceType::SavePoint);
}

void RoomController::OnEnabled() {
    // A room opened without a controller skips the title but still sets its music.
    if (canShowWelcome && Gameplay::GameplayController::Instance) {
        GameplayController::Instance->StartArea(roomArea, welcome);
    }
    // When off, whatever music is playing is left alone.
    if (setMusic) AudioController::SetCurrentMusic(music);
}

}  // namespace Morvaine::Gameplay
