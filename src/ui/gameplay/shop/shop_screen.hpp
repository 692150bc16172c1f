#pragma once

#include <memory>

#include "core/audio/sound.hpp"
#include "data/settings/trade_settings.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/list_item.hpp"
#include "ui/widgets/navigator.hpp"
#include "ui/widgets/pooled_list.hpp"
#include "ui/widgets/prompt_bar.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI::Gameplay {

class ItemInfoPanel;
class ShopScreen;
class ShopScreen_mobile;

/// One offer of the merchant: the item, what one costs, and that cost in red when it is out of reach. Its own
/// quantity selector counts out an item that is bought by the unit.
class ListShopItem : public ListItem<ListShopItem, ItemPrice> {
public:
    static constexpr std::string_view DefaultQuantity = "1";

    Ref<Image> icon;
    Ref<Text> itemName, quantity, price;
    Ref<UIElements::NavigatorInt> navigator;
    Ref<Button> button;

    void Setup(IListController<ListShopItem>* controller, ItemPrice itemPrice, AutoScroll* scroll) override;
    void SetPrice(int priceValue);
    void UpdatePlayerGold(int gold);
    int Price() const { return itemPrice; }
    /// Puts the selector on the range that the gold and the bag allow, at 1, and selects it.
    void SelectQuantity();
    /// Buys as many as the selector says.
    void OnNavigatorSubmit(int value);

    FIELDS(ListShopItem, Component, icon, itemName, quantity, price, navigator, button)

private:
    Ref<ShopScreen> shop;
    int itemPrice = 0, playerGold = 0;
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
    /// The offer being counted out, in the quantity popup; the popup's own selector sets the number.
    Ref<ListShopItem> quantityRow;

    void Open() { sceneObject->SetActive(true); }
    void CreateItemList();
    void UpdatePlayerGold(int playerGold);
    void SelectListItem(ListShopItem& row) override;
    void SubmitListItem(ListShopItem& row) override;
    void CancelListItem() override;
    void SubmitMultipleItems(ListShopItem& row, int quantity);
    virtual void PopUpOpen();
    virtual void PopUpClose();
    /// 1 up to what the gold buys and the bag holds.
    static Vector2Int QuantityRange(const ItemPrice& offer);
    ListShopItem* LastItem() const { return lastItem.Get(); }
    int Count() { return list->Count(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(ShopScreen, Screen, autoScroll, itemInfoPanel, panels, popUp, uiSounds, openShopSound, closeShopSound,
           confirmedPurchase, purchaseNotAllowed, list, goldValue, quantityRow)

protected:
    void SelectRow(int index);
    void OnChangeDevice(DeviceController device) override;
    bool PopUpShowing() const { return popUp && popUp->IsActiveSelf(); }
    bool WaitingForItemPopup() const { return waitingForItemPopup; }

    Ref<ListShopItem> lastItem;
    int lastIndex = 0;

private:
    Routine FirstSelection();
    void OnCancelPressed();
    void OnFullPopupClosed();

    bool waitingForItemPopup = false;
};

/// The merchant on a touch screen: the prompt bar buys and leaves, rows are one column, and a popup counts.
class ShopScreen_mobile : public ShopScreen {
public:
    Ref<InputInfoMobile> inputsInfoMobile;

    void SelectListItem(ListShopItem& row) override;
    void PopUpOpen() override;
    void PopUpClose() override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(ShopScreen_mobile, ShopScreen, inputsInfoMobile)

private:
    void OnPhoneSubmit();
    void RedoNavigation();
    void ShowPromptBar(bool visible);
    void OnChangeDevice(DeviceController device) override;

    std::unique_ptr<UIInputs> uiInputsMobile;
};

/// How many of a counted item to buy, on a touch screen.
class ShoopPopUp : public Screen {
public:
    Ref<Image> icon;
    Ref<Text> itemName, quantity;
    Ref<UIElements::NavigatorInt> navigator;
    Ref<ShopScreen_mobile> shopScreen;

    void OnConfirm();
    void OnClose();

    void OnCreated() override;
    void OnEnabled() override;

    FIELDS(ShoopPopUp, Screen, icon, itemName, quantity, navigator, shopScreen)

private:
    void OnChangeDevice(DeviceController device) override;
};

}  // namespace Morvaine::UI::Gameplay
