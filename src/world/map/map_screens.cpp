/*
 * Runs the map screen and the fast-travel screen, with their touch versions, on top of a
 * MapDrawer. Input handlers change the drawer's position or scale, or the selected save point, and
 * LateUpdate carries out the movement frame by frame. On touch, MapTouchInput hands each drag to
 * the screen it serves, which uses it in its next LateUpdate and then clears it, while a tap on a
 * save point's icon goes through SavePointButton to UpdateRoom. The selection is an index into
 * discoveredSavePoints, which is filled anew at each opening, and -1 must be ruled out before it
 * is used.
 */
#include "world/map/map_screens.hpp"

#include <cmath>
#include <numbers>

#include "data/player_model/player_reference.hpp"
#include "data/settings/game_settings.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "engine/canvas/text.hpp"
#include "engine/engine.hpp"
#include "engine/text/localization.hpp"
#include "ui/widgets/prompt_bar.hpp"
#include "ui/widgets/ui_sounds.hpp"
#include "world/level/level_manager.hpp"
#include "world/map/map_drawer.hpp"
#include "world/map/map_manager.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(MapScreen, &MapScreen::CentralizeMap, &MapScreen::ToggleZoom, &MapScreen::OnSubmit, &MapScreen::OnCancel);
REGISTER(FastTravelScreen, &FastTravelScreen::OnSubmit, &FastTravelScreen::OnCancel);
REGISTER(SavePointButton);
REGISTER(MapScreenMobile);
REGISTER(FastTravelScreen_Mobile);
REGISTER(MapTouchInput);

namespace {

namespace LevelManager = Level::LevelManager;
using Level::SlotIndex;

MapSettings& Settings() { return GameSettings::Map(); }

Vector2 ToVector(Vector2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

/// The way from one slot to another, counted without the missing zero.
Vector2 StepsBetween(SlotIndex from, SlotIndex to) { return ToVector(to.FindOffset(from)); }

}  // namespace

namespace {

/// As far as half the panel, and on a world larger than the panel as far as brings its edge to the middle of the
/// view: every slot of it can be looked at.
Vector2 ClampToPanel(RectTransform& panel, const Level::MapDrawer& drawer, Vector2 position) {
    // Position 0 is the centred map, so the limits are the same both ways. With half a panel of
    // 200, layers reaching 300 may move by 300, and layers reaching 100 by 200.
    const Vector2 half = panel.Size() / 2, reach = drawer.ScaledSize() / 2;
    const Vector2 limit{std::max(half.x, reach.x), std::max(half.y, reach.y)};
    return {Clamp(position.x, -limit.x, limit.x), Clamp(position.y, -limit.y, limit.y)};
}

// Uses unscaled time, because the fast-travel screen sets the time scale to 0. With a moveSpeed of
// 5 and a frame of 0.02 seconds, a direction of length 1 moves the map by 10.
void PanMap(Level::MapDrawer& drawer, Vector2 direction, const std::function<Vector2(Vector2)>& clamp) {
    if (Dot(direction, direction) < 1e-10f) return;
    drawer.SetPosition(clamp(drawer.Position() + direction * (Settings().moveSpeed * Time::UnscaledDelta() * 100)));
}

}  // namespace

void MapScreen::OnCreated() {
    Screen::OnCreated();
    Inputs().OnSubmitPressed.Subscribe(this, &MapScreen::OnSubmit);
    Inputs().OnCancel.Subscribe(this, &MapScreen::OnCancel);
    // The map button closes the map again, the same way as cancel.
    Inputs().OnMap.Subscribe(this, &MapScreen::OnCancel);
    Inputs().OnExtra.Subscribe(this, &MapScreen::ToggleZoom);
    Inputs().OnSwitchWeapon.Subscribe(this, &MapScreen::CentralizeMap);
}

void MapScreen::OnEnabled() {
    Screen::OnEnabled();
    // The scale has to be set before centring, since the centred position is multiplied by it.
    mapDrawer->SetScale(Settings().defaultZoomScale);
    zoomIsActive = false;
    CentralizeMap();
    if (explorationRate) explorationRate->SetText(fmt::format("{:.2f}%", Level::MapManager::GetExplorationRate()));
}

void MapScreen::CentralizeMap() {
    mapDrawer->CentralizeMap(LevelManager::CurrentIndex());
    mapDrawer->SetPosition(ClampMovement(mapDrawer->Position()));
}

// Negated, because looking to the right means moving the layers to the left.
void MapScreen::LateUpdate() { MoveMap(-Inputs().Direction()); }

void MapScreen::MoveMap(Vector2 currentMoveDirection) {
    PanMap(*mapDrawer, currentMoveDirection, [this](Vector2 p) { return ClampMovement(p); });
}

Vector2 MapScreen::ClampMovement(Vector2 newPosition) const { return ClampToPanel(*mapPanel, *mapDrawer, newPosition); }

void MapScreen::ToggleZoom() {
    mapDrawer->SetScale(zoomIsActive ? Settings().defaultZoomScale : Settings().maxZoomScale);
    zoomIsActive = !zoomIsActive;
    // Zooming out can shrink the limits, so a position that was allowed before has to be clamped
    // again.
    mapDrawer->SetPosition(ClampMovement(mapDrawer->Position()));
}

void MapScreen::OnSubmit() {
    if (uiSounds) uiSounds->OnPlaySubmit();
    StartRoutine(InputDelay());
}

void MapScreen::OnCancel() {
    if (!FirstStepThisFrame()) return;
    if (uiSounds) uiSounds->OnPlayCancel();
    StartRoutine(InputDelay());
}

// Waits for the end of the frame, so the screen is still open for the rest of the frame that took
// the press.
Routine MapScreen::InputDelay() {
    co_await EndOfFrame();
    onCloseScreen.Invoke();
}

void FastTravelScreen::OnCreated() {
    Screen::OnCreated();
    // Turns the angle into the cosine that a dot product of unit vectors is compared with: 60
    // degrees become 0.5, and smaller angles give larger values.
    navigationDotOffset = std::cos(Settings().maxNavigationAngle * std::numbers::pi_v<float> / 180);
    Inputs().OnSubmitPressed.Subscribe(this, &FastTravelScreen::OnSubmit);
    Inputs().OnCancel.Subscribe(this, &FastTravelScreen::OnCancel);
    Inputs().OnMove.Subscribe(this, &FastTravelScreen::OnMove);
    mapDrawer->SetScale(Settings().defaultZoomScale);
}

// Selects the save point the player stands on, or else the nearest discovered one. That first
// choice is also kept as currentPlayerIndex, which OnSubmit takes to mean that there is no journey
// to make.
void FastTravelScreen::OnEnabled() {
    Time::SetScale(0);
    EventSystem::SetSelected(nullptr);
    Screen::OnEnabled();
    discoveredSavePoints = Level::MapManager::GetDiscoveredSaveSlots();
    const SlotIndex here = LevelManager::CurrentIndex();
    const auto found = std::ranges::find(discoveredSavePoints, here);
    selectedIndex = found != discoveredSavePoints.end() ? static_cast<int>(found - discoveredSavePoints.begin())
                                                        : GetClosestSlotInRange(here, discoveredSavePoints);
    currentPlayerIndex = selectedIndex;
    if (selectedIndex >= 0) {
        UpdateRoom();
        // Jumps straight to the target that UpdateRoom has just set, so the map does not glide
        // there on opening.
        mapDrawer->SetPosition(currentPosition);
    } else if (roomNameText) {
        roomNameText->SetText({});
    }
    SetMapInteractable(true);
}

void FastTravelScreen::OnDisabled() {
    Screen::OnDisabled();
    SetMapInteractable(false);
}

void FastTravelScreen::SetMapInteractable(bool interactable) {
    if (const Ref<CanvasGroup> group = mapDrawer->GetComponent<CanvasGroup>()) {
        group->interactable = interactable;
        group->blocksRaycasts = interactable;
    }
}

// Sets only the target position; LateUpdate moves the map there. A room name without a translation
// is shown as empty text. OnRoom comes last, when the new selection is complete.
void FastTravelScreen::UpdateRoom() {
    if (selectedIndex < 0) return;
    if (uiSounds) uiSounds->OnPlaySelect();
    const SlotIndex slot = discoveredSavePoints[static_cast<size_t>(selectedIndex)];
    currentPosition = mapDrawer->GetCentralizedPosition(slot);
    if (roomNameText) {
        const std::string& term = LevelManager::GetRoomName(slot);
        roomNameText->SetText(Localization::HasTerm(term) ? Localization::Translate(term) : std::string());
    }
    OnRoom();
}

// Ignores a slot that is not among the discovered save points, and a repeated tap on the selected
// one, which would otherwise play the sound again.
void FastTravelScreen::UpdateRoom(SlotIndex index) {
    const auto found = std::ranges::find(discoveredSavePoints, index);
    if (found == discoveredSavePoints.end()) return;
    const int chosen = static_cast<int>(found - discoveredSavePoints.begin());
    if (chosen == selectedIndex) return;
    selectedIndex = chosen;
    UpdateRoom();
}

void FastTravelScreen::LateUpdate() {
    const Vector2 at = mapDrawer->Position();
    const Vector2 left = currentPosition - at;
    if (Dot(left, left) < 1e-10f) return;
    // Covers a share of the remaining way each frame, so the map slows down as it arrives. With a
    // speed of 5, a frame of 0.1 seconds covers half of it; the clamp to 1 keeps a long frame from
    // overshooting.
    mapDrawer->SetPosition(at + left * Clamp(Settings().fastTravelMoveSpeed * Time::UnscaledDelta(), 0.f, 1.f));
}

void FastTravelScreen::OnMove(Vector2 direction) {
    // The functions called below index the list with selectedIndex, so -1 has to stop here.
    if (!Inputs().AfterActionFrame() || selectedIndex < 0) return;
    NavigateToClosestPoint(direction);
    UpdateRoom();
}

// Keeps the slots whose way, cut to length 1, has a dot product with the direction of at least
// dotOffset. From (1, 1) with direction (1, 0), slot (3, 2) is 2 and 1 steps away and gives 0.89;
// slot (2, 4) is 1 and 3 steps away and gives 0.32. An offset of 0.5 takes only the first, an
// offset of 0 both.
std::vector<SlotIndex> FastTravelScreen::GetSlotsInsideDirectionRange(float dotOffset, Vector2 direction) const {
    const SlotIndex selected = discoveredSavePoints[static_cast<size_t>(selectedIndex)];
    std::vector<SlotIndex> inside;
    for (const SlotIndex slot : discoveredSavePoints) {
        if (slot == selected) continue;
        Vector2 way = StepsBetween(selected, slot);
        const float length = std::sqrt(Dot(way, way));
        way = length <= 1e-5f ? Vector2{} : way / length;
        if (Dot(way, direction) >= dotOffset) inside.push_back(slot);
    }
    return inside;
}

// Compares squared distances, which have the same order as the real ones and need no root. On a
// tie the earlier slot wins. Slots that are not discovered save points are skipped, because the
// result is an index into that list.
int FastTravelScreen::GetClosestSlotInRange(SlotIndex origin, const std::vector<SlotIndex>& slotRange) const {
    int closest = -1;
    float best = 0;
    for (const SlotIndex slot : slotRange) {
        const Vector2 way = StepsBetween(origin, slot);
        const float distance = Dot(way, way);
        if (closest >= 0 && !(distance < best)) continue;
        const auto found = std::ranges::find(discoveredSavePoints, slot);
        if (found == discoveredSavePoints.end()) continue;
        closest = static_cast<int>(found - discoveredSavePoints.begin());
        best = distance;
    }
    return closest;
}

void FastTravelScreen::NavigateToClosestPoint(Vector2 direction) {
    const SlotIndex selected = discoveredSavePoints[static_cast<size_t>(selectedIndex)];
    std::vector<SlotIndex> candidates = GetSlotsInsideDirectionRange(navigationDotOffset, direction);
    // With nothing inside the narrow range, an offset of 0 takes in the whole half of the map on
    // that side, its edge included. If that is empty too, the selection stays as it was.
    if (candidates.empty()) candidates = GetSlotsInsideDirectionRange(0, direction);
    if (const int chosen = GetClosestSlotInRange(selected, candidates); chosen >= 0) selectedIndex = chosen;
}

void FastTravelScreen::OnSubmit() {
    if (uiSounds) uiSounds->OnPlaySubmit();
    // Time was stopped on opening and has to run again whichever way the screen closes.
    Time::SetScale(1);
    if (selectedIndex < 0 || selectedIndex == currentPlayerIndex) {
        // One's own stone: no journey, so it closes as going back does, with its sound.
        OnCancel();
        return;
    }
    const SlotIndex chosen = discoveredSavePoints[static_cast<size_t>(selectedIndex)];
    // Taken as a copy before the screen is switched off and the listeners run.
    const std::string address = Level::MapManager::Settings->mapData->operator[](chosen).Address;
    sceneObject->SetActive(false);
    onConfirmNewArea.Invoke(address);
}

void FastTravelScreen::OnCancel() {
    if (!FirstStepThisFrame()) return;
    if (uiSounds) uiSounds->OnPlayCancel();
    Time::SetScale(1);
    StartRoutine(InputDelay());
}

// Raises onReturn while this object is still active, and switches it off last.
Routine FastTravelScreen::InputDelay() {
    co_await EndOfFrame();
    onReturn.Invoke();
    sceneObject->SetActive(false);
}

void MapScreenMobile::OnEnabled() {
    MapScreen::OnEnabled();
    if (!inputInfoMobile) return;
    // The callbacks stay with the prompt bar, so they hold a Ref and test it at each press instead
    // of relying on the screen still being there.
    const Ref<MapScreenMobile> self = this;
    inputInfoMobile->SetOnExtraButton([self] {
        if (self) self->ToggleZoom();
    });
    inputInfoMobile->SetOnSwapButton([self] {
        if (self) self->CentralizeMap();
    });
}

void MapScreenMobile::LateUpdate() {
    MapScreen::LateUpdate();
    MoveMap(direction - Inputs().Direction());
    // Used up: without this the map would go on panning in frames that bring no new drag.
    direction = {};
}

// The selector is placed directly, without a glide. The base call has already run OnRoom, which
// clears inPlace, so inPlace must be set after it.
void FastTravelScreen_Mobile::OnEnabled() {
    FastTravelScreen::OnEnabled();
    if (inputInfoMobile)
        inputInfoMobile->SetOnCancelAndConfirm(this, &FastTravelScreen::OnCancel, &FastTravelScreen::OnSubmit);
    if (selector) {
        selectorPosition = SelectedIndex() >= 0 ? mapDrawer->GetRelativePosition(SelectedSlot()) : Vector2{};
        selector->anchoredPosition = selectorPosition;
        // Cancels the zoom of the layers the selector lies on: at a default zoom of 2 it is scaled
        // by 0.5 and keeps its own size on the screen.
        const float size = 1 / Settings().defaultZoomScale;
        selector->transform->SetLocalScale(Vector3{size, size, size});
        selector->sceneObject->SetActive(SelectedIndex() >= 0);
        inPlace = true;
    }
    if (FastTravelUI) FastTravelUI->transform->SetParent(transform);
}

// On a mobile device the map follows the finger and does not glide to the selection; on other
// devices the base glide is used. The selector glides to the chosen stone in both cases.
void FastTravelScreen_Mobile::LateUpdate() {
    if (CurrentDevice() == DeviceController::Mobile) {
        MoveMap(direction - Inputs().Direction());
        direction = {};
    } else {
        FastTravelScreen::LateUpdate();
    }
    if (inPlace || !selector) return;
    const Vector2 left = selectorPosition - selector->anchoredPosition;
    if (Dot(left, left) > 0.001f) {
        selector->anchoredPosition += left * Clamp(Settings().fastTravelMoveSpeed * Time::UnscaledDelta(), 0.f, 1.f);
    } else {
        // The glide only ever covers a share of the way, so the last bit is closed with a jump and
        // the work ends.
        selector->anchoredPosition = selectorPosition;
        inPlace = true;
    }
}

// UpdateRoom calls this only with a valid selection, so SelectedSlot may be read.
void FastTravelScreen_Mobile::OnRoom() {
    selectorPosition = mapDrawer->GetRelativePosition(SelectedSlot());
    inPlace = false;
}

void FastTravelScreen_Mobile::MoveMap(Vector2 currentMoveDirection) {
    PanMap(*mapDrawer, currentMoveDirection, [this](Vector2 p) { return ClampMovement(p); });
}

// Without a panel the pan has no bounds.
Vector2 FastTravelScreen_Mobile::ClampMovement(Vector2 newPosition) const {
    return mapPanel ? ClampToPanel(*mapPanel, *mapDrawer, newPosition) : newPosition;
}

void MapTouchInput::OnPointerDown(const PointerEvent& eventData) {
    m_PointerDownPos = m_PointerDownPos_orig = eventData.position;
    inside = true;
    // The pointer has not moved yet, so this sends a pan of zero and ends whatever was left from
    // before.
    OnDrag(eventData);
}

void MapTouchInput::OnDrag(const PointerEvent& eventData) {
    // A press that began on a stone's icon stays with the icon until it moves: the drag then starts here.
    if (!inside) {
        // Steps back by the event's delta so that the first movement counts: at (110, 50) with a
        // delta of (10, 0) the drag starts from (100, 50), and a moveMultiplier of 2.5 makes it
        // 25.
        m_PointerDownPos = m_PointerDownPos_orig = eventData.position - eventData.delta;
        inside = true;
    }
    const Vector2 moved = (eventData.position - m_PointerDownPos) * moveMultiplier;
    SetDelta({moved.x * adjustment.x, moved.y * adjustment.y});
    // Moves along with the finger, so each event reports only its own step, while
    // m_PointerDownPos_orig stays behind for TotalMove.
    m_PointerDownPos = eventData.position;
}

void MapTouchInput::OnPointerUp(const PointerEvent&) {
    inside = false;
    SetDelta({});
    m_PointerDownPos = m_PointerDownPos_orig = {};
}

// Both events may end the same drag; the second changes nothing more.
void MapTouchInput::OnEndDrag(const PointerEvent& eventData) { OnPointerUp(eventData); }

void MapTouchInput::SetDelta(Vector2 delta) const {
    if (mapScreenMobile) mapScreenMobile->SetInputDelta(delta);
    if (fastTravelScreenMobile) fastTravelScreenMobile->SetInputDelta(delta);
}

// An icon without a SlotInfoUI is no save point, so it loses its first child and this button.
// MapDrawer has to add the component before this runs.
void SavePointButton::OnStarted() {
    if (GetComponent<Level::SlotInfoUI>()) return;
    if (transform->ChildCount() > 0) Destroy(transform->GetChild(0)->sceneObject);
    Destroy(this);
}

// Under a screen that is not a FastTravelScreen no parent is found, and the tap does nothing.
void SavePointButton::OnPointerClick(const PointerEvent&) {
    const Ref<Level::SlotInfoUI> info = GetComponent<Level::SlotInfoUI>();
    const Ref<FastTravelScreen> screen = GetComponentInParent<FastTravelScreen>();
    if (info && screen) screen->UpdateRoom(info->slotInfo);
}

}  // namespace Morvaine::UI::Gameplay
