#pragma once

#include "engine/render/texture.hpp"
#include "world/map/map_settings.hpp"

namespace Morvaine::Level {

/// Paints one layer of the map, a square block of pixels a slot, with the grid's bottom-left slot at pixel (0, 0).
class MapTextureDrawer {
public:
    static constexpr int MaxTextureSize = 16384;

    /// `sizeMultiplier` is the pixels a slot, as far as the largest texture allows.
    MapTextureDrawer(MapData& map, MapSettings& settings, int sizeMultiplier);

    Engine::Texture Texture;

    int SlotSize() const { return Texture.Width() / map->RealSize().x; }
    int WallSize() const { return PercentOfSlot(settings->wallSizePercentage); }
    int DoorSize() const { return PercentOfSlot(settings->doorSizePercentage); }

    void DrawRooms();
    void DrawWalls();
    void DrawDoors();
    void PaintAll(Color color);
    void PaintSlot(SlotIndex index, Color color);
    void Apply() { Texture.Apply(); }

private:
    int PercentOfSlot(float percent) const { return TruncateToInt(percent * static_cast<float>(SlotSize()) / 100); }
    /// `start` counts from the slot's bottom-left pixel.
    void PaintBlock(SlotIndex index, Vector2Int start, Vector2Int size, Color color);
    /// A stretch of wall along one side, from its lower or left end.
    void PaintWall(SlotIndex index, Vector2Int side, int from, int length);
    void PaintCorners(const MapSlot& slot, Vector2Int side);

    Ref<MapData> map;
    Ref<MapSettings> settings;
};

}  // namespace Morvaine::Level
