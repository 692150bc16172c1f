/*
 * Fills two screens from the player's inventory with pooled rows, one for materials and relics and
 * one for notes. Rows are added when a screen is enabled and cleared when it is disabled, so each
 * opening lists the inventory afresh. In the first screen, a cursor index for each grid, the side
 * in use and the `selected` flag decide what directions and a change of device do, and a selected
 * row reports back through SelectListItem to fill the details. The archive closes on submit as
 * well as cancel, raising its event at the end of the frame.
 */
#include "ui/gameplay/inventory/inventory_screen.hpp"

#include <algorithm>

#include "core/utils/canvas_extensions.hpp"
#include "data/player_model/player_reference.hpp"
#include "engine/base/log.hpp"
#include "engine/canvas/event_system.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(ListQuantityItem, &ListQuantityItem::OnSelect, &ListQuantityItem::OnSubmit, &ListQuantityItem::OnCancel);
REGISTER(ListBasicItem, &ListBasicItem::OnSelect, &ListBasicItem::OnSubmit, &ListBasicItem::OnCancel);
REGISTER(ListNoteItem, &ListNoteItem::OnSelect, &ListNoteItem::OnSubmit, &ListNoteItem::OnCancel);
REGISTER(InventoryScreen, &InventoryScreen::SelectLeftPanel, &InventoryScreen::SelectRightPanel,
         &InventoryScreen::Close);
REGISTER(ArchiveScreen, &ArchiveScreen::OnSubmitPressed, &ArchiveScreen::CancelListItem);

namespace {

void Show(const Ref<SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

void Select(const Ref<SceneObject>& row) {
    if (row) EventSystem::SetSelected(row.Get());
}

}  // namespace

// Rows

void ListQuantityItem::Setup(IListController<ListQuantityItem>* controller, Ref<ItemData> item, AutoScroll* scroll) {
    ListItem::Setup(controller, item, scroll);
    // The item is read without a check, so a row must not be set up with null.
    icon->sprite = item->IconSprite();
    itemName->SetText(item->itemName.ToString());
}

// The count comes separately because Setup carries only the item; a reused row shows its old count
// until this is called.
void ListQuantityItem::SetQuantity(int count) { quantity->SetText(std::to_string(count)); }

void ListBasicItem::Setup(IListController<ListBasicItem>* controller, Ref<ItemData> item, AutoScroll* scroll) {
    ListItem::Setup(controller, item, scroll);
    icon->sprite = item->IconSprite();
    itemName->SetText(item->itemName.ToString());
}

void ListNoteItem::Setup(IListController<ListNoteItem>* controller, Ref<NoteItemData> item, AutoScroll* scroll) {
    ListItem::Setup(controller, item, scroll);
    itemName->SetText(item->itemName.ToString());
}

// The inventory

void InventoryScreen::OnCreated() {
    Screen::OnCreated();
    Inputs().OnCancel.Subscribe(this, &InventoryScreen::CancelListItem);
    Inputs().OnMove.Subscribe(this, &InventoryScreen::OnMove);
}

void InventoryScreen::OnEnabled() {
    selected = false;
    Show(decisionPanel, true);
    Show(craftPanel, false);
    Show(relicPanel, false);
    Show(itemInfoPanel, false);
    Show(emptyNotice, false);
    const InventoryController& inventory = *PlayerReference::Inventory;
    // The newest first.
    std::vector<std::pair<Ref<CraftItemData>, int>> crafts(inventory.GetAllCraftItems().begin(),
                                                           inventory.GetAllCraftItems().end());
    for (auto entry = crafts.rbegin(); entry != crafts.rend(); ++entry) {
        const auto row = craftList->Add<ListQuantityItem>();
        row->Setup(this, entry->first, craftList->autoScroll);
        row->SetQuantity(entry->second);
    }
    auto relics = inventory.GetAllRelics();
    for (auto relic = relics.rbegin(); relic != relics.rend(); ++relic) {
        relicList->Add<ListBasicItem>()->Setup(this, *relic, relicList->autoScroll);
    }
    craftIndex = relicIndex = 0;
    if (icon) icon->sceneObject->SetActive(true);
    Screen::OnEnabled();
}

void InventoryScreen::OnDisabled() {
    Screen::OnDisabled();
    // Rows are added on each enabling, so without clearing here the next opening would list
    // everything twice.
    relicList->Clear();
    craftList->Clear();
}

void InventoryScreen::SelectPanel(bool crafts) {
    craftSide = crafts;
    // Raised even for an empty grid, where DisplayEmpty stands in for a row; OnMove copes because
    // it stops at a count of zero.
    selected = true;
    PooledList& list = CurrentList();
    if (list.Empty()) {
        DisplayEmpty();
        return;
    }
    (crafts ? craftIndex : relicIndex) = 0;
    Select(list.Row(0));
    // On a touch screen nothing took the selection, so the details come from here.
    if (auto* quantityRow = list.Row(0)->GetComponent<ListQuantityItem>().Get()) quantityRow->OnSelect();
    if (auto* basicRow = list.Row(0)->GetComponent<ListBasicItem>().Get()) basicRow->OnSelect();
}

void InventoryScreen::DisplayItem(const ItemData* item) {
    if (!item) return DisplayEmpty();
    Show(itemInfoPanel, true);
    Show(emptyNotice, false);
    if (icon) {
        // Whatever an empty grid hid, the next item shows its picture again.
        icon->sceneObject->SetActive(true);
        icon->sprite = item->MenuSprite();
    }
    itemName->SetText(item->itemName.ToString());
    description->SetText(item->description.ToString());
    // Only relics have a power. For a material the text is emptied, or the last relic's power
    // would stay beside it.
    const auto* relic = dynamic_cast<const RelicItemData*>(item);
    relicPower->SetText(relic ? relic->relicPower.ToString() : "");
}

void InventoryScreen::DisplayEmpty() {
    Show(emptyNotice, true);
    itemName->SetText("");
    description->SetText("");
    relicPower->SetText("");
    if (icon) icon->sceneObject->SetActive(false);
}

// One body serves both IListController bases and the cancel input. It plays the sound and moves
// nothing; stepping back is done in Close.
void InventoryScreen::CancelListItem() {
    if (uiSounds) uiSounds->OnCancel();
}

bool InventoryScreen::HorizontalNavigation(int& index, int count, bool right) {
    if (right) {
        // Indices 2, 5 and 8 end a full row, and the last item ends a short one: of 8 items, index
        // 7 stops here although it sits in the middle column.
        if (index % Columns == Columns - 1 || index + 1 == count) return false;
        ++index;
    } else {
        if (index % Columns == 0) return false;
        --index;
    }
    return true;
}

bool InventoryScreen::VerticalNavigation(int& index, int count, bool up) {
    if (up) {
        if (index < Columns) return false;
        index -= Columns;
    } else {
        // Compares rows, not indices: of 8 items the last row is 7 / 3 = 2, so index 6 stays put.
        // OnMove has already ruled out a count of zero.
        if (index / Columns == (count - 1) / Columns) return false;
        // A short last row may have no cell straight below, so the cursor drops to the last item:
        // from 5 of 8 items, 5 + 3 = 8 is cut to 7.
        index = std::min(index + Columns, count - 1);
    }
    return true;
}

void InventoryScreen::OnMove(Vector2 direction) {
    if (!selected) return;
    PooledList& list = CurrentList();
    const int count = list.Count();
    if (count == 0) return;
    int& index = craftSide ? craftIndex : relicIndex;
    bool moved = false;
    // A diagonal takes both steps, the vertical one first, so the horizontal one is checked
    // against the new row. From 4 of 8 items, down and right reaches 7 and stops there.
    if (direction.y != 0) moved |= VerticalNavigation(index, count, direction.y > 0);
    if (direction.x != 0) moved |= HorizontalNavigation(index, count, direction.x > 0);
    if (moved) Select(list.Row(index));
}

void InventoryScreen::Close() {
    Log::Info("On CLOSE");
    if (decisionPanel && decisionPanel->IsActiveSelf()) {
        onCloseScreen.Invoke();
        return;
    }
    Show(decisionPanel, true);
    Show(craftPanel, false);
    Show(relicPanel, false);
    Show(itemInfoPanel, false);
    Show(emptyNotice, false);
    selected = false;
    SelectFirst();
}

void InventoryScreen::OnChangeDevice(DeviceController device) {
    Log::Info("Device family {}", static_cast<int>(device));
    if (!UsesSelection()) return;
    if (!selected) return SelectFirst();
    const Ref<SceneObject> row = CurrentList().Row(craftSide ? craftIndex : relicIndex);
    if (!row) return;
    // The cursor index is kept, and calling the row's handler directly refills the details for the
    // item it was on.
    if (auto quantityRow = row->GetComponent<ListQuantityItem>()) quantityRow->OnSelect();
    if (auto basicRow = row->GetComponent<ListBasicItem>()) basicRow->OnSelect();
}

// The archive

void ArchiveScreen::OnCreated() {
    Screen::OnCreated();
    Inputs().OnSubmitPressed.Subscribe(this, &ArchiveScreen::OnSubmitPressed);
    Inputs().OnCancel.Subscribe(this, &ArchiveScreen::CancelListItem);
}

void ArchiveScreen::OnEnabled() {
    Screen::OnEnabled();
    const auto notes = PlayerReference::Inventory->GetAllNotes();
    Show(itemInfoPanel, !notes.empty());
    // The rows of the last opening were cleared, so the reference to one is dropped. With no notes
    // it stays null and OnChangeDevice selects nothing.
    lastSelected = nullptr;
    if (notes.empty()) {
        title->SetText("");
        description->SetText("");
        // Leaving here skips switching the inputs off below, since an empty archive has no rows to
        // hear submit and cancel.
        return;
    }
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
        list->Add<ListNoteItem>()->Setup(this, *note, list->autoScroll);
    }
    list->LinkNavigation();
    lastSelected = list->Row(0)->GetComponent<ListNoteItem>();
    // The rows hear submit and cancel, so the screen's own handler stays off while there are any.
    Inputs().SetActive(false);
    EngineExtensions::SelectWithDelay(*this, *lastSelected);
}

void ArchiveScreen::OnDisabled() {
    Screen::OnDisabled();
    list->Clear();
}

void ArchiveScreen::SelectListItem(ListNoteItem& row) {
    lastSelected = &row;
    title->SetText(row.Item->itemName.ToString());
    description->SetText(row.Item->description.ToString());
}

void ArchiveScreen::SubmitListItem(ListNoteItem&) { OnSubmitPressed(); }

void ArchiveScreen::OnSubmitPressed() {
    // Checked before the sound and the routine, so a step that is turned down neither sounds nor
    // closes.
    if (!FirstStepThisFrame()) return;
    if (uiSounds) uiSounds->OnSubmit();
    StartRoutine(CloseAtFrameEnd());
}

void ArchiveScreen::CancelListItem() {
    if (!FirstStepThisFrame()) return;
    if (uiSounds) uiSounds->OnCancel();
    StartRoutine(CloseAtFrameEnd());
}

// Waiting for the end of the frame lets the handlers of the current press finish before the
// listeners of onCloseScreen act.
Routine ArchiveScreen::CloseAtFrameEnd() {
    co_await EndOfFrame();
    onCloseScreen.Invoke();
}

void ArchiveScreen::OnChangeDevice(DeviceController device) {
    Log::Info("Device family {}", static_cast<int>(device));
    if (UsesSelection() && lastSelected) EngineExtensions::SelectWithDelay(*this, *lastSelected);
}

}  // namespace Morvaine::UI::Gameplay
