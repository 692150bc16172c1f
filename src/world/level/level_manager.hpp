#pragma once

#include "world/level/room.hpp"

namespace Morvaine::Level {

/// What the level needs to fetch, make and drop rooms behind a fade.
class ILoadRoom {
public:
    virtual int LoadedRoomsCount() const = 0;
    virtual std::vector<std::string> LoadedRoomsAddresses() const = 0;
    /// Finishes when the fade has begun, so it must be black at once.
    virtual Async<> FadeOut() = 0;
    virtual void FadeIn() = 0;
    /// The room of the template, which is not run.
    virtual Async<Ref<Room>> GetLoadedRoom(std::string roomAddress) = 0;
    virtual Async<Ref<Room>> InstantiateRoom(std::string roomAddress, Vector2 roomPosition) = 0;
    virtual Async<> ReleaseRoomInstance(Ref<Room> roomInstance) = 0;
    /// Keeps just these templates in memory.
    virtual void UpdatePreLoadedRooms(const std::vector<std::string>& addresses) = 0;

protected:
    ~ILoadRoom() = default;
};

/// The preferences that carry the player's place across a save and a reload of the scene.
namespace LevelKeys {
/// The side by which the live room was entered.
inline const std::string DoorSide = "DoorDirection";
/// 1 makes the next room start at the door nearest the stored position.
inline const std::string LoadState = "LoadState";
/// Despite their names, a position: the player's in the room, just after entering it.
inline const std::string EntryX = "SlotIndexX", EntryY = "SlotIndexY";
}  // namespace LevelKeys

/// Replaces the one live room, with time stopped, so that the new room's entry point lands on the player.
namespace LevelManager {

inline Event<> OnFadeOutStart, OnFadeOutEnd;
/// The new room is in place and the fade-in is about to begin.
inline Event<Room&, DoorDirection> OnLoadFinished;
/// A load broke off: whoever blocked something at the fade-out must let go of it.
inline Event<> OnLoadFailed;

inline RoomInfo CurrentRoomInfo, PreviousRoomInfo;
/// In the order of the grid.
inline std::vector<SlotIndex> RoomsWithSavePoint;

void Initialize(MapData& data, ILoadRoom& loader, Transform& body);

/// The player's slot. After a load it is stale until the next fixed step.
SlotIndex CurrentIndex();
bool IsLoading();
std::vector<std::string> LoadedRooms();
/// The term of the name of the room that covers a slot.
const std::string& GetRoomName(SlotIndex slotIndex);

// A load does nothing while another is under way or when its slot holds no room; an unknown address is its error.
// One that breaks off later is logged, and the game goes on.

/// The player comes in through that side of the slot.
Async<> LoadRoomAsync(SlotIndex slotIndex, DoorDirection doorDirection);
Async<> LoadRoomAsync(std::string roomAddress, DoorDirection doorDirection);
/// The player stands at an anchor of that type or, failing one, at the slot's own.
Async<> LoadRoomAsyncAtSpecialPoint(SlotIndex slotIndex, ReferenceType type);
Async<> LoadRoomAsyncAtSpecialPoint(std::string roomAddress, ReferenceType type);

}  // namespace LevelManager

/// Follows the player from slot to slot, and keeps the rooms behind the nearest doors in memory.
namespace LevelPositionController {

inline Event<> OnIndexChange;

/// The player is now so many slots from the live room's first anchor. A slot without a room is ignored.
void SetLocalOffset(Vector2Int localOffset);
void SetDoorPosition(Vector2 position);

}  // namespace LevelPositionController

}  // namespace Morvaine::Level
