#pragma once

#include "engine/content/catalogue.hpp"
#include "engine/content/json.hpp"
#include "world/level/map_data.hpp"

namespace Morvaine::Level {

/// A room as drawn in a Tiled map, in world units from the map's bottom-left corner. Both the room's template and
/// its slots of the world grid are made from this, so they cannot disagree.
struct RoomPlan {
    static constexpr Vector2 SlotSize{12, 8};

    struct Door {
        DoorDirection side{};
        Vector2 spawnPoint;
        bool ignored = false;
    };
    struct Slot {
        /// Columns and rows from the map's bottom-left slot.
        Vector2Int cell;
        ReferenceType type{};
        /// What the map shows here, the type first: "SavePoint, Seller" is a stone with a trader beside it.
        std::vector<ReferenceType> marks;
        bool forceWall = false;
        bool outside = false;
        std::optional<Vector2> specialPoint;
        std::vector<Door> doors;
    };
    /// Any object of the map.
    struct Item {
        std::string name, kind;
        Vector2 position;
        /// From its position; empty for a point.
        std::vector<Vector2> outline;
        Json properties;
    };

    /// The grid's index of the map's bottom-left slot.
    SlotIndex corner;
    Vector2Int cells;
    GameArea area{};
    std::string nameTerm;
    /// The templates that the root, the terrain and the ledges extend; each may be empty.
    std::string base, terrain, ledge;
    /// Row by row from the bottom; the first holds the first anchor.
    std::vector<Slot> slots;
    /// All but the doors and the slot markers.
    std::vector<Item> items;

    /// Throws ContentError with the file and the object.
    static RoomPlan Read(const ContentFile& file);
    std::vector<MapSlot> GridSlots(const std::string& address) const;
    /// Null for a cell that the room does not cover.
    const Slot* Find(Vector2Int cell) const;
};

}  // namespace Morvaine::Level
