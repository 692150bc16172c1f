#pragma once

#include <span>

#include "core/shared/enums.hpp"
#include "engine/content/asset.hpp"
#include "world/level/slot_index.hpp"

namespace Morvaine::Level {

/// Room is the slot of a room's first anchor; Reference is any other slot that it covers.
enum class SlotType { Empty, Room, Reference };
/// What an anchor marks on the map.
enum class ReferenceType { MapReference, SavePoint, Portal, Seller, PointOfInterest };
/// Where a new room's entry point is put: on the origin, on the door just touched, or on the player.
enum class RoomPositioningType { WorldCenter, DoorPosition, BodyPosition };

/// One cell of the world grid.
struct MapSlot {
    /// The slot of the first anchor of the room that covers this one.
    Level::SlotIndex RoomIndex;
    Level::SlotIndex SlotIndex;
    GameArea SlotArea{};
    Level::SlotType SlotType{};
    Level::DoorDirection DoorDirection{};
    Level::ReferenceType ReferenceType{};
    bool ForceWall = false;
    std::string Address;
    std::string RoomTerm;
    /// The icons of the slot on the map, its ReferenceType first: a trader by a stone is a second.
    std::vector<Level::ReferenceType> Marks;

    bool IsEmpty() const { return SlotType == Level::SlotType::Empty; }
    bool HasDoorAt(Level::DoorDirection sides) const { return (DoorDirection | sides) == DoorDirection; }
    Vector2Int GetRoomOffset() const { return SlotIndex.FindOffset(RoomIndex); }
    bool HasSameRoom(const MapSlot& other) const { return RoomIndex == other.RoomIndex; }
};

/// The world grid. It is not written anywhere: loading it gathers the slots from the maps of the rooms, and leaves a
/// ring of empty slots round them.
class MapData : public Record {
public:
    /// The address of the room where a new game begins.
    std::string StartRoom;
    RoomPositioningType PositioningType = RoomPositioningType::BodyPosition;
    /// The catalogue's label for the rooms of this world.
    std::string roomLabel = "Room";

    FIELDS(MapData, Record, StartRoom, PositioningType, roomLabel)

    /// Columns and rows on each side of the axes.
    Vector2Int Size() const { return size; }
    Vector2Int RealSize() const { return size + size; }
    bool IsValid(SlotIndex index) const;
    /// Throws std::out_of_range unless IsValid.
    const MapSlot& operator[](SlotIndex index) const;
    /// Null for a slot that is empty or off the grid.
    const MapSlot* FindOccupied(SlotIndex index) const;
    /// The slot of the first anchor of the room that covers `index`.
    const MapSlot& GetSlotRoom(SlotIndex index) const { return (*this)[(*this)[index].RoomIndex]; }
    bool HasRoom(std::string_view roomAddress) const;
    /// Any one slot of that room. Throws NullReferenceError.
    const MapSlot& FindRoom(std::string_view roomAddress) const;
    /// Top right, top left, bottom right, bottom left; in each, column after column from the axes outward.
    std::span<const MapSlot> AllChunk() const { return slots; }

    /// A regular index counts from the grid's bottom-left corner, and is clamped to the grid.
    SlotIndex RegularIndexToSlot(Vector2Int regular) const;
    Vector2Int SlotIndexToRegular(SlotIndex index) const { return index.FindOffset({-size.x, -size.y}); }

    void OnValidate() override;

private:
    void Fill(const std::vector<MapSlot>& occupied);
    size_t PlaceOfSlot(SlotIndex index) const;

    Vector2Int size;
    std::vector<MapSlot> slots;
};

}  // namespace Morvaine::Level
