#pragma once

#include "engine/canvas/handlers.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/content/wired_event.hpp"
#include "ui/screens/screen.hpp"
#include "world/level/slot_index.hpp"

namespace Morvaine::inline Engine {
class RectTransform;
class Text;
}  // namespace Morvaine::inline Engine
namespace Morvaine::UI {
class UISounds;
class InputInfoMobile;
}  // namespace Morvaine::UI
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

protected:
    void LateUpdate() override;

private:
    Routine InputDelay();
    bool zoomIsActive = false;
};

/// The map on a touch screen: a finger drags it, and the prompt bar's buttons zoom and bring the hero back to the
/// middle.
class MapScreenMobile : public MapScreen {
public:
    Ref<InputInfoMobile> inputInfoMobile;

    FIELDS(MapScreenMobile, MapScreen, inputInfoMobile)

    /// The pan asked for by a drag since the last frame.
    void SetInputDelta(Vector2 position) { direction = position; }

    void OnEnabled() override;

protected:
    void LateUpdate() override;

private:
    Vector2 direction;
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

protected:
    void LateUpdate() override;
    /// Told each time the selection is shown.
    virtual void OnRoom() {}
    Level::SlotIndex SelectedSlot() const { return discoveredSavePoints[static_cast<size_t>(selectedIndex)]; }

private:
    Routine InputDelay();
    void SetMapInteractable(bool interactable);

    std::vector<Level::SlotIndex> discoveredSavePoints;
    Vector2 currentPosition;
    int currentPlayerIndex = -1, selectedIndex = -1;
    float navigationDotOffset = 0;
};

/// Travel on a touch screen: a finger drags the map, a ring marks the chosen stone, and the prompt bar confirms or
/// goes back.
class FastTravelScreen_Mobile : public FastTravelScreen {
public:
    Ref<InputInfoMobile> inputInfoMobile;
    /// Moved under this screen when it opens, so that it shows above the map.
    Ref<SceneObject> FastTravelUI;
    /// Lies on the map's layers and marks the chosen stone.
    Ref<RectTransform> selector;
    /// Its size bounds how far the map pans.
    Ref<RectTransform> mapPanel;

    FIELDS(FastTravelScreen_Mobile, FastTravelScreen, inputInfoMobile, FastTravelUI, selector, mapPanel)

    void SetInputDelta(Vector2 position) { direction = position; }
    void MoveMap(Vector2 currentMoveDirection);
    Vector2 ClampMovement(Vector2 newPosition) const;
    bool SelectorInPlace() const { return inPlace; }

    void OnEnabled() override;

protected:
    void LateUpdate() override;
    void OnRoom() override;

private:
    Vector2 direction, selectorPosition;
    bool inPlace = false;
};

/// Turns a finger's drag over the map into a pan of the map or travel screen it serves.
class MapTouchInput : public CanvasElement, public IPointerHandler, public IDragHandler {
public:
    Ref<MapScreenMobile> mapScreenMobile;
    Ref<FastTravelScreen_Mobile> fastTravelScreenMobile;
    /// Scales each axis of the drag.
    Vector2 adjustment{1, 1};
    float moveMultiplier = 2.5f;

    FIELDS(MapTouchInput, Component, mapScreenMobile, fastTravelScreenMobile, adjustment, moveMultiplier)

    Vector2 TotalMove() const { return m_PointerDownPos - m_PointerDownPos_orig; }

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;

private:
    void SetDelta(Vector2 delta) const;

    Vector2 m_PointerDownPos, m_PointerDownPos_orig;
    bool inside = false;
};

/// The icon of a save point on the fast-travel map: a tap selects it.
class SavePointButton : public Component, public IPointerHandler {
public:
    FIELDS(SavePointButton, Component)

    void OnStarted() override;
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace Morvaine::UI::Gameplay
