/*
 * Lets the player change what is worn, moving between a view of slots and a list of candidates for
 * one slot. SubmitSlot fills the list from the inventory and hides the slots; SubmitListItem
 * equips the chosen row, and DisplayEquipmentSlots empties the list and goes back. The two views
 * are tied together by currentSlot, while lastSlot and lastListItem remember the target of a
 * submit that arrives with no control selected. In combat no slot opens and the build cannot be
 * switched. EquipmentSlotController slides the slots sideways by pages.
 */
#include "ui/gameplay/equipment/equipment_screen.hpp"

#include "data/player_model/player_reference.hpp"
#include "engine/base/log.hpp"
#include "engine/canvas/event_system.hpp"
#include "engine/scene/transform.hpp"
#include "ui/gameplay/items/item_info_panel.hpp"
#include "ui/gameplay/items/player_status_panel.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(ListEquipmentItem, &ListEquipmentItem::OnSelect, &ListEquipmentItem::OnSubmit, &ListEquipmentItem::OnCancel,
         &ListEquipmentItem::Select);
REGISTER(EquipmentSlot, &EquipmentSlot::OnSelect, &EquipmentSlot::OnSubmit, &EquipmentSlot::Select,
         &EquipmentSlot::SetInteractable);
REGISTER(EquipmentScreen, &EquipmentScreen::Close, &EquipmentScreen::OnSwitchWeapon,
         &EquipmentScreen::OnSwitchWeaponOverEnter, &EquipmentScreen::OnSwitchWeaponOverExit,
         &EquipmentScreen::RedoNavigation, &EquipmentScreen::OnCloseScreen);
REGISTER(EquipmentSlotController, &EquipmentSlotController::NextPage, &EquipmentSlotController::PrevPage,
         &EquipmentSlotController::Reset, &EquipmentSlotController::ForcePage);

namespace {

void Show(const Ref<SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// With no item the image stays in place but fully transparent; white restores it when the same
// image later gets an item.
void ShowIcon(Image& icon, ItemData* item) {
    icon.sprite = item ? item->IconSprite() : nullptr;
    icon.color = item ? Color::White : Color{0, 0, 0, 0};
}

}  // namespace

// A candidate row

void ListEquipmentItem::Setup(IListController<ListEquipmentItem>* controller, Ref<EquipmentItemData> item,
                              AutoScroll* scroll) {
    ListItem::Setup(controller, item, scroll);
    ShowIcon(*itemIcon, item);
    itemName->SetText(item->itemName.ToString());
}

void ListEquipmentItem::SetupNoneItem(IListController<ListEquipmentItem>* controller, AutoScroll* scroll) {
    // The none row carries a null item, and that null is what later empties the slot when the row
    // is submitted.
    ListItem::Setup(controller, nullptr, scroll);
}

void ListEquipmentItem::SetEquipped(bool equipped) { Show(equippedIcon, equipped); }

void ListEquipmentItem::Select() { button->Select(); }

// A slot

void EquipmentSlot::Init(EquipmentScreen* controller, SlotType slot) {
    equipmentScreen = controller;
    slotType = slot;
    if (label) label->SetTerm(slotTypeName);
}

void EquipmentSlot::OnSelect() { equipmentScreen->SelectSlot(equipmentItem, slotType, this); }

void EquipmentSlot::OnSubmit() { equipmentScreen->SubmitSlot(slotType, slotTypeName); }

// The item is kept as well as drawn, because OnSelect and the screen read it back for the details
// panel. Null means an empty slot.
void EquipmentSlot::UpdateDisplay(EquipmentItemData* data) {
    equipmentItem = data;
    ShowIcon(*itemIcon, data);
    if (itemName) itemName->SetText(data ? data->itemName.ToString() : "");
}

void EquipmentSlot::Select() { button->Select(); }

void EquipmentSlot::SetInteractable(bool active) { button->SetInteractable(active); }

// The screen

bool EquipmentScreen::PlayerInCombat() { return PlayerReference::PlayerInCombat; }

// While candidates are listed the slots are hidden, so the build cannot change under a list that
// was opened for the other one.
bool EquipmentScreen::CantSwitchWeapon() const {
    return PlayerInCombat() || !equipmentSlots || !equipmentSlots->IsActiveInHierarchy();
}

void EquipmentScreen::OnCreated() {
    Screen::OnCreated();
    Inputs().OnSubmitPressed.Subscribe(this, &EquipmentScreen::OnSubmit);
    Inputs().OnCancel.Subscribe(this, &EquipmentScreen::OnCancel);
    Inputs().OnSwitchWeapon.Subscribe(this, &EquipmentScreen::OnSwitchWeapon);
    if (noneEquipment) noneEquipment->SetupNoneItem(this, autoScroll);
    // Each slot learns its type from its key in the map, so the map alone decides which button
    // stands for which slot.
    for (auto& [slot, button] : slots) button->Init(this, slot);
}

// Targets from the previous opening are forgotten first. Out of combat the screen starts at the
// weapon slot; in combat nothing is selected and the slots are not refreshed.
void EquipmentScreen::OnEnabled() {
    lastListItem = nullptr;
    lastSlot = nullptr;
    if (inputMobile) {
        // The callback holds a Ref and tests it, since the prompt bar could call it after this
        // screen is gone.
        inputMobile->SetOnConfirm([self = Ref<EquipmentScreen>(this)] {
            if (self) self->OnSubmit();
        });
    }
    Show(combatScreen, PlayerInCombat());
    Screen::OnEnabled();
    if (PlayerInCombat()) {
        EventSystem::SetSelected(nullptr);
    } else {
        currentSlot = SlotType::Weapon;
        UpdateBuild();
        if (const Ref<EquipmentSlot>* weapon = slots.Find(SlotType::Weapon)) {
            // Set by hand because on a touch screen no selection event does it, and the prompt
            // bar's confirm needs a slot to open. UpdateBuild has run by now, so the slot's item
            // is current.
            lastSlot = *weapon;
            itemInfoPanel->ShowItemDetails((*weapon)->EquipmentItem());
        }
    }
    OnChangeDevice(CurrentDevice());
}

void EquipmentScreen::OnDisabled() {
    Screen::OnDisabled();
    // The candidates never outlast a close.
    DisplayEquipmentSlots();
}

// Redraws everything that depends on the active build. The slots are refreshed before one is
// selected, so that the selection reports the new build's item.
void EquipmentScreen::UpdateBuild() {
    const bool primary = PlayerReference::Inventory->UsingPrimaryBuild();
    Show(primaryBuildSelection, primary);
    Show(secondaryBuildSelection, !primary);
    UpdateEquipmentSlots();
    // Back to the first page before the selection, which brings its own slot into view.
    if (equipmentSlotController) equipmentSlotController->Reset();
    if (const Ref<EquipmentSlot>* slot = slots.Find(currentSlot)) SelectUnlessMobile((*slot)->button);
}

void EquipmentScreen::UpdateEquipmentSlots() {
    const InventoryController& inventory = *PlayerReference::Inventory;
    // The shield slot can be used only when the weapon in the current build allows a shield, so
    // this is worked out again after each change of equipment or build.
    if (const Ref<EquipmentSlot>* shield = slots.Find(SlotType::Shield)) {
        (*shield)->SetInteractable(inventory.WeaponWithShield());
    }
    for (auto& [slot, button] : slots) button->UpdateDisplay(inventory.GetEquippedItem(slot));
}

void EquipmentScreen::OnChangeDevice(DeviceController) {
    if (PlayerInCombat()) {
        EventSystem::SetSelected(nullptr);
        return;
    }
    if (!UsesSelection()) return;
    if (ShowingCandidates()) {
        if (lastListItem) {
            // OnSelect is also called directly, so the details and the remembered target are
            // brought up to date whether or not Select raises it.
            lastListItem->Select();
            lastListItem->OnSelect();
        }
    } else if (const Ref<EquipmentSlot>* slot = slots.Find(currentSlot)) {
        (*slot)->Select();
        (*slot)->OnSelect();
    }
}

// Runs whenever a slot gains the selection; the slot noted here is the one a later submit opens
// and the one the list returns to.
void EquipmentScreen::SelectSlot(EquipmentItemData* equipmentItem, SlotType slotType, EquipmentSlot* equipmentSlot) {
    currentSlot = slotType;
    itemInfoPanel->ShowItemDetails(equipmentItem);
    lastSlot = equipmentSlot;
}

void EquipmentScreen::SubmitSlot(SlotType slotType, const LocalizedString& slotTypeName) {
    if (PlayerInCombat()) return;
    const InventoryController& inventory = *PlayerReference::Inventory;
    const EquipmentType type = ItemExtensions::ConvertSlotToEquipment(slotType);
    // The items of the slot's equipment type, which several slots may share; hence a candidate can
    // be worn in a slot other than this one.
    auto stored = inventory.GetEquipmentItems(type);
    const auto equipped = inventory.GetAllEquippedItems();
    const Ref<EquipmentItemData> inSlot = inventory.GetEquippedItem(slotType);
    currentSlot = slotType;
    // The none row is the starting point unless the piece worn in this very slot turns up among
    // the candidates.
    Ref<ListEquipmentItem> toSelect = noneEquipment;
    // Walked backwards, so the last stored item comes first: stored A, B, C gives the rows C, B, A
    // after the none row.
    for (auto item = stored.rbegin(); item != stored.rend(); ++item) {
        const auto row = list->Add<ListEquipmentItem>();
        const bool worn = std::ranges::any_of(equipped, [&](const auto& on) { return SameItem(on, *item); });
        // A piece worn in another slot gets the equipped mark too, but does not become the
        // starting row.
        if (worn && SameItem(*item, inSlot)) toSelect = row;
        row->Setup(this, *item, autoScroll);
        row->SetEquipped(worn);
    }
    equipmentTitle->SetTerm(slotTypeName);
    Show(equipmentSlots, false);
    Show(equipmentSelector, true);
    // The links can be made only now, when all the rows exist and are active.
    RedoNavigation();
    // On a touch screen nothing is selected, so the details of the row to start from are shown from here.
    if (toSelect) {
        toSelect->Select();
        toSelect->OnSelect();
    }
}

void EquipmentScreen::RedoNavigation() {
    // Two columns, the none row first: each row links to the one above it and to its left.
    Transform& content = *noneEquipment->transform->Parent();
    std::vector<Ref<Selectable>> buttons;
    for (int i = 0; i < content.ChildCount(); ++i) {
        const Ref<Transform> child = content.GetChild(i);
        // Inactive children take no cell in the grid, and counting one would shift every link
        // after it.
        if (!child->sceneObject->IsActiveSelf()) continue;
        if (const auto button = child->GetComponent<Selectable>()) buttons.push_back(button);
    }
    // Rows may be used again, so links from an earlier list are wiped before new ones are made. A
    // row that gains no link keeps the mode None.
    for (const auto& button : buttons) button->navigation = {.mode = NavigationMode::None};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // With five buttons, 0 to 4, button 3 links up to 1 and left to 2, while button 4 links up
        // to 2 and has no neighbour to its right. Both ends of each link are written, so moving
        // back works as well.
        if (i > 1) {
            buttons[i]->navigation.mode = buttons[i - 2]->navigation.mode = NavigationMode::Explicit;
            buttons[i]->navigation.up = buttons[i - 2];
            buttons[i - 2]->navigation.down = buttons[i];
        }
        if (i % 2 == 1) {
            buttons[i]->navigation.mode = buttons[i - 1]->navigation.mode = NavigationMode::Explicit;
            buttons[i]->navigation.left = buttons[i - 1];
            buttons[i - 1]->navigation.right = buttons[i];
        }
    }
}

void EquipmentScreen::SelectListItem(ListEquipmentItem& row) {
    lastListItem = &row;
    itemInfoPanel->ShowItemDetails(row.Item);
    const auto equipped = PlayerReference::Inventory->GetAllEquippedItems();
    // The none row has a null item and so never counts as worn; it goes to the comparison, which
    // is then made with null for this slot.
    const bool worn = row.Item && std::ranges::any_of(equipped, [&](const auto& on) { return SameItem(on, row.Item); });
    if (worn) {
        playerStatusPanel->ClearComparison();
    } else {
        playerStatusPanel->CompareItem(row.Item, currentSlot);
    }
}

void EquipmentScreen::SubmitListItem(ListEquipmentItem& row) {
    PlayerReference::Inventory->SetEquippedItem(row.Item, currentSlot);
    // The slots take the new item before the list closes, because closing shows the details stored
    // in the current slot.
    UpdateEquipmentSlots();
    DisplayEquipmentSlots();
}

void EquipmentScreen::CancelListItem() { DisplayEquipmentSlots(); }

// The one way back from the list, used after equipping, after cancelling and when the screen is
// disabled. It can be called with no list open.
void EquipmentScreen::DisplayEquipmentSlots() {
    if (playerStatusPanel && playerStatusPanel->IsActiveAndEnabled()) playerStatusPanel->ClearComparison();
    list->Clear();
    // The row has just gone back with the list, so a later submit must not reach it.
    lastListItem = nullptr;
    Show(equipmentSlots, true);
    Show(equipmentSelector, false);
    // When the screen is closing, the views are reset but nothing is selected on an object that is
    // no longer shown.
    if (!sceneObject->IsActiveInHierarchy()) return;
    if (const Ref<EquipmentSlot>* slot = slots.Find(currentSlot)) {
        SelectUnlessMobile((*slot)->button);
        itemInfoPanel->ShowItemDetails((*slot)->EquipmentItem());
    }
}

void EquipmentScreen::OnSubmit() {
    if (!FirstStepThisFrame()) return;
    if (uiSounds) uiSounds->OnSubmit();
    if (PlayerInCombat()) return;
    // A pad's submit reaches the selected control itself; this serves the prompt bar and the keys with nothing
    // selected.
    if (EventSystem::Selected()) return;
    // The remembered row or slot stands in for the missing selection: a slot opens its list, a row
    // is equipped.
    if (ShowingCandidates()) {
        if (lastListItem) lastListItem->OnSubmit();
    } else if (lastSlot) {
        lastSlot->OnSubmit();
    }
}

// Acts only in combat, when nothing is selected to pass a cancel on; out of combat the step back
// is made by Close.
void EquipmentScreen::OnCancel() {
    if (!PlayerInCombat() || !FirstStepThisFrame()) return;
    if (ShowingCandidates()) {
        DisplayEquipmentSlots();
    } else {
        StartRoutine(CloseNextFrame());
    }
}

void EquipmentScreen::Close() {
    // The handler's cancel and the menu's cancel come from one press.
    if (!FirstStepThisFrame()) return;
    // Cancel goes back one level at a time: from the candidates to the slots, and from the slots
    // out of the screen.
    if (ShowingCandidates()) {
        DisplayEquipmentSlots();
    } else {
        StartRoutine(CloseNextFrame());
    }
}

// The close event comes a frame after the press, so its listeners do not run within the frame that
// handled the cancel.
Routine EquipmentScreen::CloseNextFrame() {
    co_await NextFrame();
    onCloseScreen.Invoke();
}

void EquipmentScreen::OnSwitchWeapon() {
    if (CantSwitchWeapon()) return;
    switchBuildSound.PlaySound();
    PlayerReference::Inventory->SwitchBuild();
    // The inventory has to switch first, since UpdateBuild asks it which build is in use.
    UpdateBuild();
    // The pointer may still rest on the build that has just become active, and the hover mark
    // belongs to the other one.
    Show(primaryBuildOver, false);
    Show(secondaryBuildOver, false);
}

void EquipmentScreen::OnSwitchWeaponOverEnter() {
    if (CantSwitchWeapon()) return;
    const bool primary = PlayerReference::Inventory->UsingPrimaryBuild();
    // Marks the build that a click would switch to: with the primary in use, the secondary lights
    // up.
    Show(primaryBuildOver, !primary);
    Show(secondaryBuildOver, primary);
}

void EquipmentScreen::OnSwitchWeaponOverExit() {
    if (CantSwitchWeapon()) return;
    Show(primaryBuildOver, false);
    Show(secondaryBuildOver, false);
}

// Pages of slots

void EquipmentSlotController::OnCreated() {
    // The authored position is the origin for page 0, and each page is placed from it, so repeated
    // turns add up no error.
    initialPosition = view->anchoredPosition.x;
    page = 0;
    // One page is one cell and its gap: cells 100 wide with a spacing of 10 move the view by 110.
    increment = grid->cellSize.x + grid->spacing.x;
    leftArrow->interactable = false;
    AplyPage();
}

void EquipmentSlotController::AplyPage() {
    // Callers may step past either end, and the clamp brings them back. With three pages, going on
    // from page 2 gives 3, which becomes 2 again; with none, the page stays 0.
    page = std::clamp(page, 0, std::max(pages - 1, 0));
    view->anchoredPosition.x = initialPosition - increment * static_cast<float>(page);
    leftArrow->interactable = page > 0;
    // On the last page the right arrow goes dead; with a single page both arrows do.
    rightArrow->interactable = page < pages - 1;
}

void EquipmentSlotController::NextPage() {
    ++page;
    AplyPage();
}

void EquipmentSlotController::PrevPage() {
    --page;
    AplyPage();
}

void EquipmentSlotController::Reset() {
    page = 0;
    AplyPage();
}

// Brings a given page into view for a player who moves by selection. Without selection the call is
// ignored, and the page is turned by the arrows alone.
void EquipmentSlotController::ForcePage(int index) {
    if (!Screen::UsesSelection()) return;
    page = index;
    AplyPage();
}

}  // namespace Morvaine::UI::Gameplay
