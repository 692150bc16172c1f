#pragma once

#include "core/audio/sound.hpp"
#include "data/settings/trade_settings.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/list_item.hpp"
#include "ui/widgets/navigator.hpp"
#include "ui/widgets/pooled_list.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI::Gameplay {

class ItemInfoPanel;
class ShopScreen;

/// One offer of the merchant: the item, what one costs, and that cost in red when it is out of reach.
class ListShopItem : public ListItem<ListShopItem, ItemPrice> {
public:
    static constexpr std::string_view DefaultQuantity = "1";

    Ref<Image> icon;
    Ref<Text> itemName, quantity, price;
    Ref<Button> button;

    void Setup(IListController<ListShopItem>* controller, ItemPrice itemPrice, AutoScroll* scroll) override;
    void SetPrice(int priceValue);
    void UpdatePlayerGold(int gold);
    int Price() const { return itemPrice; }

    FIELDS(ListShopItem, Component, icon, itemName, quantity, price, button)

private:
    int itemPrice = 0, playerGold = 0;
};

/// How many of a counted item to buy.
class ShoopPopUp : public Screen {
public:
    Ref<Image> icon;
    Ref<Text> itemName, quantity;
    Ref<UIElements::NavigatorInt> navigator;
    Ref<ShopScreen> shopScreen;

    void OnConfirm();
    void OnClose();

    void OnCreated() override;
    void OnEnabled() override;

    FIELDS(ShoopPopUp, Screen, icon, itemName, quantity, navigator, shopScreen)

private:
    void OnChangeDevice(DeviceController device) override;
};

/// The merchant's screen. A graph opens it with Open; while it shows, the player stands still.
class ShopScreen : public Screen, public IListController<ListShopItem> {
public:
    /// The slot key under which scripts record the rooms whose stock the merchant has.
    static constexpr std::string_view Pollo = "Pollo";

    Ref<AutoScroll> autoScroll;
    Ref<ItemInfoPanel> itemInfoPanel;
    Ref<SceneObject> panels, popUp;
    Ref<UISounds> uiSounds;
    SoundReference openShopSound, closeShopSound, confirmedPurchase, purchaseNotAllowed;
    Ref<PooledList> list;
    Ref<Text> goldValue;

    void Open() { sceneObject->SetActive(true); }
    void CreateItemList();
    void UpdatePlayerGold(int playerGold);
    void SelectListItem(ListShopItem& row) override;
    void SubmitListItem(ListShopItem& row) override;
    void CancelListItem() override;
    void SubmitMultipleItems(ListShopItem& row, int quantity);
    void PopUpOpen();
    void PopUpClose();
    /// 1 up to what the gold buys and the bag holds.
    static Vector2Int QuantityRange(const ItemPrice& offer);
    ListShopItem* LastItem() const { return lastItem.Get(); }
    int Count() { return list->Count(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(ShopScreen, Screen, autoScroll, itemInfoPanel, panels, popUp, uiSounds, openShopSound, closeShopSound,
           confirmedPurchase, purchaseNotAllowed, list, goldValue)

private:
    Routine FirstSelection();
    void SelectRow(int index);
    void OnCancelPressed();
    void OnChangeDevice(DeviceController device) override;
    void OnFullPopupClosed();
    bool PopUpShowing() const { return popUp && popUp->IsActiveSelf(); }

    Ref<ListShopItem> lastItem;
    int lastIndex = 0;
    bool waitingForItemPopup = false;
};

}  // namespace Morvaine::UI::Gameplay
