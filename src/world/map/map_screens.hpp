#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/content/wired_event.hpp"
#include "ui/screens/screen.hpp"
#include "world/level/slot_index.hpp"

namespace Morvaine::inline Engine {
class RectTransform;
class Text;
}  // namespace Morvaine::inline Engine
namespace Morvaine::UI {
class UISounds;
}
namespace Morvaine::Level {
class MapDrawer;
}

namespace Morvaine::UI::Gameplay {

/// The map of the world: it opens on the hero's slot, pans, zooms in and out and shows how much has been explored.
class MapScreen : public Screen {
public:
    Ref<Level::MapDrawer> mapDrawer;
    Ref<UISounds> uiSounds;
    /// Its size bounds how far the map pans.
    Ref<RectTransform> mapPanel;
    Ref<Text> explorationRate;
    WiredEvent<> onCloseScreen;

    FIELDS(MapScreen, Screen, mapDrawer, uiSounds, mapPanel, explorationRate, onCloseScreen)

    bool ZoomIsActive() const { return zoomIsActive; }
    void CentralizeMap();
    void MoveMap(Vector2 currentMoveDirection);
    Vector2 ClampMovement(Vector2 newPosition) const;
    void ToggleZoom();
    void OnSubmit();
    void OnCancel();

    void OnCreated() override;
    void OnEnabled() override;

private:
    void LateUpdate() override;
    Routine InputDelay();
    bool zoomIsActive = false;
};

/// Travel between the save points found so far: a direction picks the nearest one that way, confirming goes there.
class FastTravelScreen : public Screen {
public:
    Ref<UISounds> uiSounds;
    Ref<Level::MapDrawer> mapDrawer;
    Ref<Text> roomNameText;
    WiredEvent<> onReturn;
    /// Raised with the address of the chosen room.
    WiredEvent<std::string> onConfirmNewArea;

    FIELDS(FastTravelScreen, Screen, uiSounds, mapDrawer, roomNameText, onReturn, onConfirmNewArea)

    const std::vector<Level::SlotIndex>& DiscoveredSavePoints() const { return discoveredSavePoints; }
    /// -1 while nothing can be chosen.
    int SelectedIndex() const { return selectedIndex; }

    /// The nearest of `slotRange` to `origin`, as an index of the discovered save points; -1 for none.
    int GetClosestSlotInRange(Level::SlotIndex origin, const std::vector<Level::SlotIndex>& slotRange) const;
    std::vector<Level::SlotIndex> GetSlotsInsideDirectionRange(float dotOffset, Vector2 direction) const;
    void NavigateToClosestPoint(Vector2 direction);
    void UpdateRoom();
    /// Selects that save point, as a tap on its icon does.
    virtual void UpdateRoom(Level::SlotIndex index);
    void OnMove(Vector2 direction);
    void OnSubmit();
    void OnCancel();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void LateUpdate() override;
    Routine InputDelay();
    void SetMapInteractable(bool interactable);

    std::vector<Level::SlotIndex> discoveredSavePoints;
    Vector2 currentPosition;
    int currentPlayerIndex = -1, selectedIndex = -1;
    float navigationDotOffset = 0;
};

/// The icon of a save point on the fast-travel map: a tap selects it.
class SavePointButton : public Component, public IPointerHandler {
public:
    FIELDS(SavePointButton, Component)

    void OnStarted() override;
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace Morvaine::UI::Gameplay
