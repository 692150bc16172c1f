/*
 * Swaps the one live room for another behind a fade, and tracks which slot the player is in. Each
 * load funnels into Load, which refuses overlapping loads and reports errors, and from there into
 * ReplaceRoom, which does the swap. Initialize must come first, because the rest works on the map,
 * loader and body that it stores. The position controller feeds the loads: a door sets the slot
 * offset and the door position, then asks for a load of CurrentIndex.
 */
#include "world/level/level_manager.hpp"

#include <algorithm>

#include "engine/base/statics.hpp"
#include "engine/engine.hpp"
#include "engine/host/preferences.hpp"

namespace Morvaine::Level {
namespace {

using namespace LevelManager;

Ref<MapData> mapData;
Ref<ILoadRoom> roomLoader;
Ref<Transform> bodyReference;
Ref<Room> currentRoom;
bool loading = false;
Vector2Int localNodeOffset;
Vector2 lastDoorPosition;

RESET_ON_SHUTDOWN(loading, localNodeOffset, lastDoorPosition, CurrentRoomInfo, PreviousRoomInfo, RoomsWithSavePoint,
                  OnFadeOutStart, OnFadeOutEnd, OnLoadFinished, OnLoadFailed, LevelPositionController::OnIndexChange);

/// How the player comes into a room: through a side, or at a kind of anchor.
struct Arrival {
    DoorDirection side = DoorDirection::None;
    std::optional<ReferenceType> specialPoint;
};

Vector2 PlacementPoint() {
    switch (mapData->PositioningType) {
        case RoomPositioningType::DoorPosition: return lastDoorPosition;
        case RoomPositioningType::BodyPosition: return bodyReference->Position();
        default: return {};
    }
}

Vector2 EntryPoint(const Room& room, const MapSlot& slot, const Arrival& arrival) {
    // This room is the template, whose objects have not been run, so the anchor is found by
    // walking the links and not by the Offset fields that Room::OnCreated fills in.
    Ref<MapReference> anchor = room.FindReferenceByOffset(slot.GetRoomOffset());
    if (!arrival.specialPoint) return anchor->GetPosition(arrival.side);
    // The slot's own anchor wins if it has the wanted type; otherwise the first such anchor in the
    // room is taken, and failing that the slot's own again.
    if (anchor->referenceType != arrival.specialPoint) {
        if (const Ref<MapReference> special = room.FindSpecialMap(*arrival.specialPoint).first) anchor = special;
    }
    return anchor->GetSpecialPosition();
}

Vector3 SpawnNearestStoredEntry(const Room& room) {
    const Vector2 stored{Preferences::GetFloat(LevelKeys::EntryX), Preferences::GetFloat(LevelKeys::EntryY)};
    const std::vector<Ref<DoorMap>> doors = room.GetAllDoors();
    const auto nearest = std::ranges::min_element(
        doors, {}, [&](const Ref<DoorMap>& door) { return Distance(door->spawnPoint->Position(), stored); });
    return nearest == doors.end() ? Vector3{} : (*nearest)->spawnPoint->Position();
}

Async<> ReplaceRoom(MapSlot slot, Arrival arrival) {
    Time::SetScale(0);
    OnFadeOutStart.Invoke();
    co_await roomLoader->FadeOut();
    OnFadeOutEnd.Invoke();
    const Ref<Room> original = co_await roomLoader->GetLoadedRoom(slot.Address);
    const Vector2 entry = EntryPoint(*original, slot, arrival);
    if (!arrival.specialPoint) Preferences::SetInt(LevelKeys::DoorSide, static_cast<int>(arrival.side));

    if (currentRoom) co_await roomLoader->ReleaseRoomInstance(currentRoom);
    const bool restoring = Preferences::GetInt(LevelKeys::LoadState) == 1;
    Preferences::SetInt(LevelKeys::LoadState, 0);
    const Vector2 placement = PlacementPoint();
    // The room is shifted so that its entry point falls on the placement point: with placement
    // (10, 4) and entry (-7, 1) it goes to (17, 3). A restored room stays at the origin, where its
    // door positions can be compared with the stored entry, itself taken from the unshifted
    // template.
    currentRoom = co_await roomLoader->InstantiateRoom(slot.Address, restoring ? Vector2{} : placement - entry);
    PreviousRoomInfo = CurrentRoomInfo;
    CurrentRoomInfo = {currentRoom->Name(), slot.Address, slot.RoomIndex, currentRoom->roomArea};

    bodyReference->SetPosition(restoring ? SpawnNearestStoredEntry(*currentRoom) : Vector3(placement));
    if (!restoring) {
        Preferences::SetFloat(LevelKeys::EntryX, entry.x);
        Preferences::SetFloat(LevelKeys::EntryY, entry.y);
    }
    Time::SetScale(1);
    // The loading flag is still set here, so a load requested by a listener during this call is
    // ignored.
    OnLoadFinished.Invoke(*currentRoom, arrival.side);
}

Async<> Load(SlotIndex slotIndex, Arrival arrival) {
    const MapSlot* slot = mapData->FindOccupied(slotIndex);
    if (loading || !slot) co_return;
    loading = true;
    try {
        co_await ReplaceRoom(*slot, arrival);
    } catch (const std::exception& error) {
        Log::Error("The room {} could not be loaded: {}", slot->Address, error.what());
        // ReplaceRoom may have failed with time stopped; without this the game would stay frozen.
        Time::SetScale(1);
        Guarded(nullptr, [] { OnLoadFailed.Invoke(); });
    }
    // Reached after success and failure alike; were it skipped, each later load would be refused.
    loading = false;
    if (roomLoader) roomLoader->FadeIn();
}

std::vector<std::string> GetAdjacentRoomsAddresses(const MapSlot& slot) {
    std::vector<std::string> addresses{slot.Address};
    for (const Vector2Int step : ToOffsetList(slot.DoorDirection)) {
        // Two doors can lead into the same room, whose address is then listed twice.
        if (const MapSlot* next = mapData->FindOccupied(slot.SlotIndex.Moved(step))) addresses.push_back(next->Address);
    }
    return addresses;
}

}  // namespace

void LevelManager::Initialize(MapData& data, ILoadRoom& loader, Transform& body) {
    mapData = &data;
    roomLoader = &loader;
    bodyReference = &body;
    loading = false;  // a load ends silently when its scene goes
    RoomsWithSavePoint.clear();
    for (const MapSlot& slot : data.AllChunk()) {
        if (slot.ReferenceType == ReferenceType::SavePoint) RoomsWithSavePoint.push_back(slot.SlotIndex);
    }
}

SlotIndex LevelManager::CurrentIndex() { return CurrentRoomInfo.Index.Moved(localNodeOffset); }

bool LevelManager::IsLoading() { return loading; }

std::vector<std::string> LevelManager::LoadedRooms() { return roomLoader->LoadedRoomsAddresses(); }

const std::string& LevelManager::GetRoomName(SlotIndex slotIndex) { return mapData->GetSlotRoom(slotIndex).RoomTerm; }

Async<> LevelManager::LoadRoomAsync(SlotIndex slotIndex, DoorDirection doorDirection) {
    return Load(slotIndex, {.side = doorDirection});
}

Async<> LevelManager::LoadRoomAsync(std::string roomAddress, DoorDirection doorDirection) {
    // FindRoom may return any slot of the room, so its RoomIndex is used to enter by the slot of
    // the first anchor.
    co_await LoadRoomAsync(mapData->FindRoom(roomAddress).RoomIndex, doorDirection);
}

Async<> LevelManager::LoadRoomAsyncAtSpecialPoint(SlotIndex slotIndex, ReferenceType type) {
    return Load(slotIndex, {.specialPoint = type});
}

Async<> LevelManager::LoadRoomAsyncAtSpecialPoint(std::string roomAddress, ReferenceType type) {
    co_await LoadRoomAsyncAtSpecialPoint(mapData->FindRoom(roomAddress).RoomIndex, type);
}

void LevelPositionController::SetLocalOffset(Vector2Int localOffset) {
    const MapSlot* slot = mapData->FindOccupied(CurrentRoomInfo.Index.Moved(localOffset));
    if (!slot) return;
    localNodeOffset = localOffset;
    // A slot without doors has no neighbours to fetch, so the update is skipped unless other rooms
    // are still loaded and can be dropped.
    if (slot->DoorDirection != DoorDirection::None || roomLoader->LoadedRoomsCount() > 1) {
        roomLoader->UpdatePreLoadedRooms(GetAdjacentRoomsAddresses(*slot));
    }
    OnIndexChange.Invoke();
}

void LevelPositionController::SetDoorPosition(Vector2 position) { lastDoorPosition = position; }

}  // namespace Morvaine::Level
