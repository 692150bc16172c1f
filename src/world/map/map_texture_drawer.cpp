/*
 * Paints the slot grid into a texture, where the layer methods walk the map's slots, PaintWall
 * turns a side into a rectangle and PaintBlock moves that rectangle to its place in the texture.
 * Slot, wall and door sizes all derive from the texture's real width. No drawing method calls
 * Apply, so that step is left to the caller.
 */
#include "world/map/map_texture_drawer.hpp"

#include <algorithm>

#include "core/utils/collection_utils.hpp"

namespace Morvaine::Level {

// A map 200 slots wide at 100 pixels would need 20000, so the width stops at 16384 and SlotSize
// becomes 81.
MapTextureDrawer::MapTextureDrawer(MapData& map, MapSettings& settings, int sizeMultiplier)
    : Texture(std::min(sizeMultiplier * map.RealSize().x, MaxTextureSize),
              std::min(sizeMultiplier * map.RealSize().y, MaxTextureSize)),
      map(&map),
      settings(&settings) {}

void MapTextureDrawer::DrawRooms() {
    for (const MapSlot& slot : map->AllChunk()) {
        PaintSlot(slot.SlotIndex, slot.IsEmpty() ? settings->background : settings->GetAreaColor(slot.SlotArea));
    }
}

void MapTextureDrawer::DrawWalls() {
    for (const MapSlot& slot : map->AllChunk()) {
        if (slot.IsEmpty()) continue;
        for (const Vector2Int side : CollectionUtils::IntSides) {
            const MapSlot* next = map->FindOccupied(slot.SlotIndex.Moved(side));
            // Two slots of one room stay open to each other unless their ForceWall differs.
            if (next && next->HasSameRoom(slot) && next->ForceWall == slot.ForceWall) continue;
            // A side with a door is left out here, because DrawDoors paints its stubs.
            if (!slot.HasDoorAt(ToDoorDirection(side))) PaintWall(slot.SlotIndex, side, 0, SlotSize());
            if (side.x != 0) PaintCorners(slot, side);
        }
    }
}

void MapTextureDrawer::DrawDoors() {
    for (const MapSlot& slot : map->AllChunk()) {
        for (const Vector2Int side : ToOffsetList(slot.DoorDirection)) {
            const MapSlot* next = map->FindOccupied(slot.SlotIndex.Moved(side));
            if (!next || next->HasSameRoom(slot)) continue;
            // With a slot of 100 pixels and doors at 40 percent, the stubs cover 0 to 40 and 60 to
            // 100, which leaves an opening of 20.
            PaintWall(slot.SlotIndex, side, 0, DoorSize());
            PaintWall(slot.SlotIndex, side, SlotSize() - DoorSize(), DoorSize());
        }
    }
}

void MapTextureDrawer::PaintAll(Color color) { Texture.Fill(0, 0, Texture.Width(), Texture.Height(), color); }

void MapTextureDrawer::PaintSlot(SlotIndex index, Color color) {
    PaintBlock(index, {}, {SlotSize(), SlotSize()}, color);
}

void MapTextureDrawer::PaintBlock(SlotIndex index, Vector2Int start, Vector2Int size, Color color) {
    const Vector2Int cell = map->SlotIndexToRegular(index);
    Texture.Fill(cell.x * SlotSize() + start.x, cell.y * SlotSize() + start.y, size.x, size.y, color);
}

void MapTextureDrawer::PaintWall(SlotIndex index, Vector2Int side, int from, int length) {
    // The wall lies inside its own slot: at 100 pixels and 30 percent, right and upper walls start
    // at 70, left and lower ones at 0.
    const int across = side.x + side.y > 0 ? SlotSize() - WallSize() : 0;
    if (side.x != 0) {
        PaintBlock(index, {across, from}, {WallSize(), length}, settings->wallDefault);
    } else {
        PaintBlock(index, {from, across}, {length, WallSize()}, settings->wallDefault);
    }
}

/// Closes the gap where this slot's upright wall meets the level wall of the same room's diagonal slot.
void MapTextureDrawer::PaintCorners(const MapSlot& slot, Vector2Int side) {
    for (const int up : {1, -1}) {
        const MapSlot* diagonal = map->FindOccupied(slot.SlotIndex.Moved({side.x, up}));
        if (diagonal && diagonal->HasSameRoom(slot) && map->FindOccupied(slot.SlotIndex.Moved({0, up}))) {
            // The start lies beyond the slot's own span, so the patch lands in the slot above or
            // below. That is why that slot has to be occupied.
            PaintWall(slot.SlotIndex, side, up > 0 ? SlotSize() : -WallSize(), WallSize());
        }
    }
}

}  // namespace Morvaine::Level
