#pragma once

#include "engine/scene/component.hpp"
#include "world/map/map_texture_drawer.hpp"

namespace Morvaine::inline Engine {
class Image;
class RawImage;
class RectTransform;
}  // namespace Morvaine::inline Engine

namespace Morvaine::Level {

/// The map as the map and fast-travel screens show it: four layers painted from the world grid (rooms, walls,
/// the cover of what is still unknown, and the background), icons, and a marker on the hero's slot. The layers lie
/// in `movableArea`, which pans and zooms about the centre of its parent.
class MapDrawer : public Component {
public:
    Ref<RawImage> mapImage, wallsImage, coverImage, backgroundImage;
    Ref<Image> playerIndicator;
    /// Inactive; each icon is a copy.
    Ref<Image> iconTemplate;
    Ref<RectTransform> movableArea;
    bool coverUndiscoveredSlots = true;

    FIELDS(MapDrawer, Component, mapImage, wallsImage, coverImage, backgroundImage, playerIndicator, iconTemplate,
           movableArea, coverUndiscoveredSlots)

    /// Paints the layers for the world of this visit. Every map screen shares them.
    static void CreateTextures();
    static void DrawMap();
    static bool HasTextures() { return mapDrawer != nullptr; }
    static void ReleaseTextures();

    /// Where the layers lie, in the coordinates of the view.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Scale() const;
    /// Zooms about the centre of the view.
    void SetScale(float zoomScale);

    /// The centre of a slot, in the coordinates of the view.
    Vector2 IndexToWorldPosition(SlotIndex index) const;
    /// The centre of a slot on the layers themselves.
    Vector2 GetRelativePosition(SlotIndex index) const;
    /// The layers' size in the view, at the present zoom.
    Vector2 ScaledSize() const;
    /// The Position that brings the slot to the centre of the view.
    Vector2 GetCentralizedPosition(SlotIndex index) const { return -GetRelativePosition(index) * Scale(); }
    void CentralizeMap(SlotIndex index) { SetPosition(GetCentralizedPosition(index)); }

    const std::vector<SlotIndex>& CoveredSlots() const { return coveredSlots; }

    void OnCreated() override;
    void OnEnabled() override;

private:
    void CoverSlots();
    void RemoveDiscoveredCovers();
    void DisplayIconAtSlot(const MapSlot& slot);

    std::vector<SlotIndex> coveredSlots;

    static inline std::shared_ptr<MapTextureDrawer> mapDrawer, backgroundDrawer, wallsDrawer, coverDrawer;
};

/// On a save point's icon: which slot it stands for.
class SlotInfoUI : public Component {
public:
    SlotIndex slotInfo;
    FIELDS(SlotInfoUI, Component, slotInfo)
};

}  // namespace Morvaine::Level
