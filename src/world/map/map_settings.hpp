#pragma once

#include "engine/render/sprite.hpp"
#include "world/level/map_data.hpp"

namespace Morvaine {

/// The world grid, and how the map shows it.
struct MapSettings : Record {
    static constexpr Color Bytes(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }

    Ref<Level::MapData> mapData;
    /// Canvas units a slot.
    int mapScale = 100;
    float iconsScaleMultiplier = 0.9f;
    /// Percent of a slot: the length of the stub on each side of a door, and the thickness of a wall.
    float doorSizePercentage = 40, wallSizePercentage = 30;
    float maxZoomScale = 1, defaultZoomScale = 0.3f;
    float moveSpeed = 2, fastTravelMoveSpeed = 10;
    /// Degrees to each side of a direction in which fast travel looks for the next save point.
    float maxNavigationAngle = 50;
    Ref<Sprite> savePointIcon, sellerIcon, portalIcon, pointOfInterestIcon;
    Color background = Bytes(8, 13, 18), wallDefault = Bytes(137, 167, 179);
    Color caveFill = Bytes(11, 85, 128), cityFill = Bytes(161, 99, 63), forestFill = Bytes(6, 140, 117);
    Color cathedralFill = Bytes(125, 24, 128), floatFill = Bytes(173, 33, 38), templeFill = Bytes(6, 136, 150);
    Color morvaineFill = Bytes(173, 33, 38), terrakanFill = Bytes(173, 33, 38);

    FIELDS(MapSettings, Record, mapData, mapScale, iconsScaleMultiplier, doorSizePercentage, wallSizePercentage,
           maxZoomScale, defaultZoomScale, moveSpeed, fastTravelMoveSpeed, maxNavigationAngle, savePointIcon,
           sellerIcon, portalIcon, pointOfInterestIcon, background, wallDefault, caveFill, cityFill, forestFill,
           cathedralFill, floatFill, templeFill, morvaineFill, terrakanFill)

    Color GetAreaColor(GameArea area) const;
    /// Null for a plain anchor.
    Ref<Sprite> GetIconSprite(Level::ReferenceType iconType) const;

    /// Reads the world's map, and with it every room: a room that names a missing template, a door into an empty
    /// slot or two rooms on one slot throw ContentError with the room's file and the place. The map stays loaded.
    static void CheckWorld();
};

}  // namespace Morvaine
