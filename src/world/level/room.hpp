#pragma once

#include <array>

#include "engine/physics/collider.hpp"
#include "world/level/map_data.hpp"

namespace Morvaine::Level {

/// An anchor or a door: a node of the small graph that mirrors a room's footprint on the world grid.
class NodeMap : public Component {
public:
    /// In slots from the room's first anchor; a door's is the slot beyond it. Set when the room is created.
    Vector2Int Offset;

    FIELDS(NodeMap, Component)
};

/// A trigger just past the edge of a slot, which loads the room beyond it.
class DoorMap : public NodeMap {
public:
    /// Where the player stands after coming in through this door.
    Ref<Transform> spawnPoint;
    /// Left off the map, but still working.
    bool ignoreDoor = false;
    /// The side of its anchor; set when the anchor is created.
    DoorDirection doorDirection = DoorDirection::None;

    FIELDS(DoorMap, NodeMap, spawnPoint, ignoreDoor)

    void OnTriggerEnter(Collider& other) override;
    /// A hero thrown into the door by a blow stays; it goes through once it walks on towards the door's side.
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Open();
    bool refused = false;
    /// The way out of the room through this door.
    Vector2 Outward() const;
};

/// An anchor: the trigger over one slot of a room, which tells the level where the player is.
class MapReference : public NodeMap {
public:
    Ref<NodeMap> up, down, left, right;
    bool forceWall = false;
    ReferenceType referenceType = ReferenceType::MapReference;
    /// Optional: where the player stands when the room is loaded here without a door.
    Ref<Transform> specialPoint;
    /// The slot that the player was in on last entering.
    SlotIndex referenceIndex;

    FIELDS(MapReference, NodeMap, up, down, left, right, forceWall, referenceType, specialPoint)

    struct Link {
        Ref<NodeMap> node;
        Vector2Int step;
    };
    /// Up, right, down, left; a side may have no node.
    std::array<Link, 4> Nodes() const;
    DoorDirection GetDoorDirectionsEnum(bool includeIgnored) const;

    /// The spawn point of the first door met by going across the room toward `side`, or else a special position.
    virtual Vector3 GetPosition(DoorDirection side) const;
    /// The special point, or else the spawn point of a door that is not ignored, or else the anchor itself.
    virtual Vector3 GetSpecialPosition() const;

    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;
};

/// On the root of every room. Its searches work on a template as well as on a live room.
class Room : public Component {
public:
    Ref<Transform> enemiesParent, chestsParent;
    /// Confines the camera.
    Ref<Collider> sceneBounds;
    GameArea roomArea{};
    Ref<MapReference> firstMap;

    FIELDS(Room, Component, enemiesParent, chestsParent, sceneBounds, roomArea, firstMap)

    /// How near the edge of its room an enemy may come, on foot or pushed by a blow: a door's opening is no way out.
    static constexpr float WalkMargin = 0.6f;

    /// The term of the name that the map and fast travel show.
    virtual std::string RoomName() const { return {}; }

    Ref<MapReference> FindReferenceByOffset(Vector2Int offset) const;
    /// The first anchor of that type and its offset; null and (0, 0) when there is none.
    std::pair<Ref<MapReference>, Vector2Int> FindSpecialMap(ReferenceType type) const;
    std::vector<Ref<DoorMap>> GetAllDoors() const;

    void OnCreated() override;
};

/// What the level remembers of the live room and of the one before it.
struct RoomInfo {
    std::string PrefabName = "No Rooms Loaded";
    std::string Address = "No Rooms Loaded";
    SlotIndex Index;
    Morvaine::GameArea GameArea{};

    std::string_view GameAreaName() const { return EnumName(GameArea); }
};

}  // namespace Morvaine::Level
