/*
 * Runs the merchant's screen: it turns the shop settings into rows of offers, takes gold, and
 * hands over the goods. Enabling the screen builds the list, and disabling it empties the list
 * again. A submitted row takes one of two paths in SubmitListItem: a counted item opens the
 * quantity chooser, which ends in SubmitMultipleItems, while a single item is bought on the spot
 * and its rows removed. The row in play is kept in lastItem and lastIndex, which the chooser and
 * the return of the selection rely on. The touch variant adds its own inputs and prompt bar around
 * the same flow.
 */
#include "ui/gameplay/shop/shop_screen.hpp"

#include <algorithm>
#include <tuple>

#include "core/persistence/persistence_manager.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/base/log.hpp"
#include "engine/canvas/event_system.hpp"
#include "ui/gameplay/items/item_info_panel.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(ListShopItem, &ListShopItem::OnSelect, &ListShopItem::OnSubmit, &ListShopItem::OnCancel,
         &ListShopItem::SelectQuantity, &ListShopItem::OnNavigatorSubmit);
REGISTER(ShoopPopUp, &ShoopPopUp::OnConfirm, &ShoopPopUp::OnClose);
REGISTER(ShopScreen, &ShopScreen::Open, &ShopScreen::CancelListItem, &ShopScreen::PopUpClose);
REGISTER(ShopScreen_mobile, &ShopScreen_mobile::Open, &ShopScreen_mobile::CancelListItem,
         &ShopScreen_mobile::PopUpClose);

namespace {

void Show(const Ref<SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

/// The name of an item's kind, by which the offer is grouped.
std::string_view KindName(const ItemData* item) {
    // These strings are sort keys for CreateItemList, so renaming one moves its kind in the shop.
    // They compare alphabetically: accessories come first, and the fallback ItemData lands between
    // CraftItemData and NoteItemData.
    if (dynamic_cast<const AccessoryItemData*>(item)) return "AccessoryItemData";
    if (dynamic_cast<const ArmorItemData*>(item)) return "ArmorItemData";
    if (dynamic_cast<const ArrowItemData*>(item)) return "ArrowItemData";
    if (dynamic_cast<const CraftItemData*>(item)) return "CraftItemData";
    if (dynamic_cast<const NoteItemData*>(item)) return "NoteItemData";
    if (dynamic_cast<const OrbItemData*>(item)) return "OrbItemData";
    if (dynamic_cast<const PotionItemData*>(item)) return "PotionItemData";
    if (dynamic_cast<const RelicItemData*>(item)) return "RelicItemData";
    if (dynamic_cast<const ShieldItemData*>(item)) return "ShieldItemData";
    if (dynamic_cast<const SubWeaponItemData*>(item)) return "SubWeaponItemData";
    if (dynamic_cast<const WeaponItemData*>(item)) return "WeaponItemData";
    return "ItemData";
}

}  // namespace

// A row

void ListShopItem::Setup(IListController<ListShopItem>* controller, ItemPrice offer, AutoScroll* scroll) {
    ListItem::Setup(controller, offer, scroll);
    // Null when the controller is not a ShopScreen, which is why OnNavigatorSubmit tests it.
    shop = dynamic_cast<ShopScreen*>(controller);
    itemName->SetText(offer.item->itemName.ToString());
    icon->sprite = offer.item->IconSprite();
    if (quantity) quantity->SetText(std::string(DefaultQuantity));
}

// The price must be set before UpdatePlayerGold, which picks the colour by comparing the gold with
// itemPrice.
void ListShopItem::SetPrice(int priceValue) {
    itemPrice = priceValue;
    price->SetText(std::to_string(priceValue));
}

void ListShopItem::UpdatePlayerGold(int gold) {
    playerGold = gold;
    // Exactly enough gold counts as affordable: at a price of 50, 50 gold stays white and 49 turns
    // to the negative colour.
    price->color = gold >= itemPrice ? Color::White : GameSettings::UI().negativeAttributeColor;
}

void ListShopItem::SelectQuantity() {
    if (!navigator) return;
    navigator->Init(ShopScreen::QuantityRange(Item), 1);
    navigator->Select();
}

void ListShopItem::OnNavigatorSubmit(int value) {
    if (shop) shop->SubmitMultipleItems(*this, value);
}

// The quantity popup of the touch screen

void ShoopPopUp::OnCreated() {
    Screen::OnCreated();
    Inputs().OnSubmitPressed.Subscribe(this, &ShoopPopUp::OnConfirm);
    Inputs().OnCancel.Subscribe(this, &ShoopPopUp::OnClose);
}

// Fills the popup from the shop's last row, so lastItem must be set before the popup shows.
// SubmitListItem does that ahead of PopUpOpen.
void ShoopPopUp::OnEnabled() {
    Screen::OnEnabled();
    ListShopItem* row = shopScreen->LastItem();
    if (!row) return;
    icon->sprite = row->icon->sprite;
    itemName->SetText(row->itemName->GetText());
    if (quantity) quantity->SetText("1");
    navigator->Init(ShopScreen::QuantityRange(row->Item), 1);
    // Whatever the device, the chooser holds the selection while it shows.
    navigator->Select();
}

void ShoopPopUp::OnChangeDevice(DeviceController) {
    if (navigator) navigator->Select();
}

void ShoopPopUp::OnConfirm() {
    if (!FirstStepThisFrame()) return;
    const Ref<ShopScreen_mobile> screen = shopScreen;
    if (ListShopItem* row = screen->LastItem()) screen->SubmitMultipleItems(*row, navigator->GetValue());
    // A purchase that went through has already closed the chooser inside SubmitMultipleItems, and
    // this call then returns at once. After a refused one it is this call that closes it.
    if (screen) screen->PopUpClose();
}

void ShoopPopUp::OnClose() {
    if (!FirstStepThisFrame()) return;
    shopScreen->PopUpClose();
}

// The shop

void ShopScreen::OnCreated() {
    Screen::OnCreated();
    Inputs().OnCancel.Subscribe(this, &ShopScreen::OnCancelPressed);
}

void ShopScreen::OnEnabled() {
    // The merchant has the player's attention: nobody walks off mid-sale.
    PlayerReference::SetActivePlayerInput(false, this);
    openShopSound.PlaySound();
    lastItem = nullptr;
    lastIndex = 0;
    waitingForItemPopup = false;
    // The rows must exist before the gold is passed on, since UpdatePlayerGold colours only those
    // already in the list.
    CreateItemList();
    UpdatePlayerGold(PlayerReference::Inventory->Gold());
    PlayerReference::OnUpdateGold.Subscribe(this, &ShopScreen::UpdatePlayerGold);
    Show(panels, true);
    Show(popUp, false);
    Screen::OnEnabled();
    StartRoutine(FirstSelection());
}

void ShopScreen::OnDisabled() {
    Screen::OnDisabled();
    closeShopSound.PlaySound();
    PlayerReference::OnUpdateGold.Unsubscribe(this, &ShopScreen::UpdatePlayerGold);
    // The subscription is made only when a purchase raises the item's own popup. Dropping it here
    // keeps a popup that closes later from calling back into a closed shop.
    if (UIManager::Instance) UIManager::FullPopup().OnClose.Unsubscribe(this, &ShopScreen::OnFullPopupClosed);
    list->Clear();
    lastItem = nullptr;
    PlayerReference::SetActivePlayerInput(true, this);
}

// Appends to the list without clearing it, so the list must be empty on entry; OnDisabled sees to
// that. Stock tied to a room is offered once the room's name is in the saved list, and the default
// items need no room.
void ShopScreen::CreateItemList() {
    const auto rooms = PersistenceManager::Load<std::vector<std::string>>(std::string(Pollo), {});
    const InventoryController& inventory = *PlayerReference::Inventory;
    const auto owned = inventory.GetAllSingleItem();
    const ShopSettings& settings = GameSettings::Shop();
    std::vector<ItemPrice> offer;
    for (const ItemGroup& group : settings.roomItems) {
        if (std::ranges::find(rooms, group.roomName) == rooms.end()) continue;
        offer.insert(offer.end(), group.items.begin(), group.items.end());
    }
    offer.insert(offer.end(), settings.defaultItems.begin(), settings.defaultItems.end());
    // The null test comes first, so SameItem is not handed an empty entry and the sort and the
    // rows below can use the item freely.
    std::erase_if(offer, [&](const ItemPrice& entry) {
        return !entry.item || std::ranges::any_of(owned, [&](const auto& mine) { return SameItem(mine, entry.item); });
    });
    // By kind, then by price, and equal prices of a kind in the order they were listed.
    std::vector<std::pair<size_t, ItemPrice>> ordered;
    for (size_t i = 0; i < offer.size(); ++i) ordered.emplace_back(i, offer[i]);
    // The sort is not stable by itself, so the listed position serves as the last key. Two potions
    // at 20, listed at 3 and 7, keep that order, and one at 10 goes ahead of both.
    std::ranges::sort(ordered, [](const auto& a, const auto& b) {
        return std::tuple(KindName(a.second.item), a.second.price, a.first) <
               std::tuple(KindName(b.second.item), b.second.price, b.first);
    });
    for (const auto& [listed, entry] : ordered) {
        const auto row = list->Add<ListShopItem>();
        row->Setup(this, entry, autoScroll);
        row->SetPrice(entry.price);
    }
}

Routine ShopScreen::FirstSelection() {
    co_await Seconds(GameSettings::Shop().delayToSelectButton);
    // A chooser that opened meanwhile keeps the selection: the row it sells must not change under it.
    if (PopUpShowing() || list->Empty()) co_return;
    SelectRow(0);
}

void ShopScreen::SelectRow(int index) {
    // An index past the end falls back to the last row. When row 4 of five is sold, four remain,
    // and min(4, 3) selects row 3.
    const Ref<SceneObject> row = list->Row(std::min(index, list->Count() - 1));
    if (!row) return;
    const auto shopRow = row->GetComponent<ListShopItem>();
    shopRow->button->Select();
    SelectListItem(*shopRow);
}

void ShopScreen::UpdatePlayerGold(int playerGold) {
    for (const auto& row : list->Rows()) row->GetComponent<ListShopItem>()->UpdatePlayerGold(playerGold);
    if (goldValue) goldValue->SetText(std::to_string(playerGold));
}

// Ignored while the chooser shows, because lastItem then names the row being sold and must not
// move.
void ShopScreen::SelectListItem(ListShopItem& row) {
    if (PopUpShowing()) return;
    const auto& rows = list->Rows();
    const auto found = std::ranges::find_if(rows, [&](const auto& entry) { return entry.Get() == row.sceneObject; });
    // A row that is not in the list gives the list's size as index, which SelectRow later clamps.
    lastIndex = static_cast<int>(found - rows.begin());
    lastItem = &row;
    itemInfoPanel->ShowItemDetails(row.Item.item);
}

Vector2Int ShopScreen::QuantityRange(const ItemPrice& offer) {
    const InventoryController& inventory = *PlayerReference::Inventory;
    int maximum = inventory.GetAvailableStockSpace(offer.item);
    // With room for 10, a price of 30 and 100 gold, the limit is min(10, 3) = 3. A free item skips
    // this step, which would otherwise divide by zero.
    if (maximum > 1 && offer.price > 0) maximum = std::min(maximum, inventory.Gold() / offer.price);
    // The upper end stays at 1 or more even when the gold buys none, so the range is no proof that
    // the purchase can be paid. RemoveGold decides that.
    return {1, std::max(maximum, 1)};
}

void ShopScreen::SubmitListItem(ListShopItem& row) {
    if (PopUpShowing() || waitingForItemPopup) return;
    InventoryController& inventory = *PlayerReference::Inventory;
    // A copy, because the row itself may be taken off the list below while the offer is still
    // needed.
    const ItemPrice offer = row.Item;
    if (IsCounted(offer.item)) {
        const int space = inventory.GetAvailableStockSpace(offer.item);
        // Gold is tested before space, so the stock display pulses only when a full bag is the
        // sole obstacle.
        if (inventory.Gold() < offer.price) {
            purchaseNotAllowed.PlaySound();
        } else if (space <= 0) {
            purchaseNotAllowed.PlaySound();
            itemInfoPanel->PulseStock();
        } else {
            // PopUpOpen reads the offer from lastItem, so this has to come first.
            lastItem = &row;
            PopUpOpen();
            if (uiSounds) uiSounds->OnSubmit();
        }
        return;
    }
    // Payment comes before the goods: a refusal leaves both the list and the inventory as they
    // were.
    if (!inventory.RemoveGold(offer.price)) {
        purchaseNotAllowed.PlaySound();
        return;
    }
    // Kept aside because lastIndex follows the selection, which may change while rows are removed
    // and the item is granted.
    const int index = lastIndex;
    // Every row of a single item goes: it can be owned once.
    std::vector<Ref<SceneObject>> sold;
    for (const auto& entry : list->Rows()) {
        if (SameItem(entry->GetComponent<ListShopItem>()->Item.item, offer.item)) sold.push_back(entry);
    }
    for (const auto& entry : sold) list->Remove(*entry);
    if (auto* orb = dynamic_cast<OrbItemData*>(offer.item.Get())) {
        // As a pickup grants it: the orb raises its meter's maximum and fills it, and is never carried. With no
        // hero about, the maximum still rises.
        if (!PlayerReference::GrantItem(orb, 1)) PlayerReference::Attributes->AddOrb(orb->orbType);
        PlayerReference::InvokeCollectItem(orb);
        PlayerReference::InvokeUpdateAttributes();
    } else {
        inventory.AddItem(offer.item, 1);
    }
    confirmedPurchase.PlaySound();
    lastItem = nullptr;
    EventSystem::SetSelected(nullptr);
    if (UIManager::Instance && UIManager::FullPopup().IsOpen()) {
        // The item's own popup takes the next submit; the shop waits for it to close.
        waitingForItemPopup = true;
        Inputs().SetActive(false);
        UIManager::FullPopup().OnClose.Subscribe(this, &ShopScreen::OnFullPopupClosed);
        lastIndex = index;
        return;
    }
    if (!list->Empty()) SelectRow(index);
}

// Serves one popup only: it unsubscribes itself, and the next purchase that raises a popup
// subscribes again.
void ShopScreen::OnFullPopupClosed() {
    UIManager::FullPopup().OnClose.Unsubscribe(this, &ShopScreen::OnFullPopupClosed);
    waitingForItemPopup = false;
    Inputs().SetActive(true);
    if (!list->Empty()) SelectRow(lastIndex);
}

void ShopScreen::SubmitMultipleItems(ListShopItem& row, int quantity) {
    InventoryController& inventory = *PlayerReference::Inventory;
    const ItemPrice offer = row.Item;
    // The quantity is tested first, so zero or less never reaches the gold. The total is asked for
    // in one call: 3 at 30 needs 90, and on refusal nothing is added and the chooser stays as it
    // is.
    if (quantity < 1 || !inventory.RemoveGold(offer.price * quantity)) {
        purchaseNotAllowed.PlaySound();
        return;
    }
    inventory.AddItem(offer.item, quantity);
    confirmedPurchase.PlaySound();
    // Back to the row that was bought from.
    if (PopUpShowing()) {
        PopUpClose();
    } else if (row.button && row.sceneObject->IsActiveInHierarchy()) {
        row.button->Select();
    }
}

void ShopScreen::CancelListItem() {
    if (PopUpShowing() || waitingForItemPopup || !FirstStepThisFrame()) return;
    EventSystem::SetSelected(nullptr);
    // Closing is just deactivation; the clean-up is in OnDisabled.
    sceneObject->SetActive(false);
}

void ShopScreen::OnCancelPressed() {
    // A selected row hears cancel itself; with nothing to select, the screen still closes.
    if (EventSystem::Selected() && !list->Empty()) return;
    CancelListItem();
}

void ShopScreen::PopUpOpen() {
    Show(panels, false);
    Inputs().SetActive(false);
    Show(popUp, true);
    // Without a quantity row the popup is merely shown, and has to do the counting itself, as
    // ShoopPopUp does.
    if (!quantityRow || !lastItem) return;
    quantityRow->Setup(this, lastItem->Item, autoScroll);
    // Price before gold, for the colour, and the selector last, since its range comes from the
    // offer given in Setup.
    quantityRow->SetPrice(lastItem->Price());
    quantityRow->UpdatePlayerGold(PlayerReference::Inventory->Gold());
    quantityRow->SelectQuantity();
}

void ShopScreen::PopUpClose() {
    if (!PopUpShowing()) return;
    // The popup must be hidden before the row is selected again, as SelectListItem does nothing
    // while it shows. The panels return before the row is tested for being active.
    Show(popUp, false);
    Show(panels, true);
    Inputs().SetActive(true);
    const Ref<ListShopItem> row = lastItem;
    if (row && row->sceneObject->IsActiveInHierarchy()) {
        row->button->Select();
        SelectListItem(*row);
    }
}

void ShopScreen::OnChangeDevice(DeviceController device) {
    Log::Info("Device family {}", static_cast<int>(device));
    if (!UsesSelection() || PopUpShowing() || waitingForItemPopup) return;
    SelectRow(lastIndex);
}

// The merchant on a touch screen

void ShopScreen_mobile::OnCreated() {
    ShopScreen::OnCreated();
    uiInputsMobile = std::make_unique<UIInputs>(false);
    uiInputsMobile->OnCancel.Subscribe(this, &ShopScreen_mobile::CancelListItem);
    uiInputsMobile->OnSubmitPressed.Subscribe(this, &ShopScreen_mobile::OnPhoneSubmit);
}

void ShopScreen_mobile::OnDestroyed() {
    ShopScreen::OnDestroyed();
    uiInputsMobile->Dispose();
}

void ShopScreen_mobile::OnEnabled() {
    ShopScreen::OnEnabled();
    lastItem = nullptr;
    uiInputsMobile->SetActive(true);
    ShowPromptBar(true);
    if (inputsInfoMobile)
        inputsInfoMobile->SetOnCancelAndConfirm(this, &ShopScreen_mobile::CancelListItem,
                                                &ShopScreen_mobile::OnPhoneSubmit);
    lastIndex = 0;
    RedoNavigation();
    // Selects the first row straight away when the device uses a selection, rather than waiting
    // for the delay in FirstSelection.
    OnChangeDevice(CurrentDevice());
}

void ShopScreen_mobile::OnDisabled() {
    ShopScreen::OnDisabled();
    uiInputsMobile->SetActive(false);
}

void ShopScreen_mobile::SelectListItem(ListShopItem& row) {
    ShopScreen::SelectListItem(row);
    if (!PopUpShowing()) lastItem = &row;
}

void ShopScreen_mobile::OnPhoneSubmit() {
    // Holds its own reference, since a purchase clears lastItem and may remove the row.
    const Ref<ListShopItem> row = lastItem;
    if (!row || PopUpShowing() || WaitingForItemPopup() || !FirstStepThisFrame()) return;
    row->OnSubmit();
    // A sale may have taken rows out, so the links between neighbours are made anew.
    RedoNavigation();
}

void ShopScreen_mobile::RedoNavigation() {
    // One column: up and down only, and no wrap at either end.
    list->LinkNavigation();
}

void ShopScreen_mobile::ShowPromptBar(bool visible) {
    if (inputsInfoMobile) inputsInfoMobile->SetVisible(visible);
}

void ShopScreen_mobile::PopUpOpen() {
    uiInputsMobile->SetActive(false);
    ShopScreen::PopUpOpen();
    ShowPromptBar(false);
}

void ShopScreen_mobile::PopUpClose() {
    // Repeats the base's test because the inputs and the prompt bar below would otherwise be
    // switched on even with no chooser open.
    if (!PopUpShowing()) return;
    uiInputsMobile->SetActive(true);
    ShopScreen::PopUpClose();
    ShowPromptBar(true);
    RedoNavigation();
}

void ShopScreen_mobile::OnChangeDevice(DeviceController device) {
    Log::Info("Device family {}", static_cast<int>(device));
    // The chooser keeps the row it sells, whatever takes over.
    if (!UsesSelection() || PopUpShowing() || WaitingForItemPopup()) return;
    // Goes back to the top of the list, where the base class returns to lastIndex.
    SelectRow(0);
}

}  // namespace Morvaine::UI::Gameplay
