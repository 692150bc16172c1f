#pragma once

#include "data/items/item_data.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "ui/gameplay/closable_screen.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/list_item.hpp"
#include "ui/widgets/pooled_list.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI::Gameplay {

/// A row with an item's icon, name and count.
class ListQuantityItem : public ListItem<ListQuantityItem, Ref<ItemData>> {
public:
    Ref<Image> icon;
    Ref<Text> itemName, quantity;

    void Setup(IListController<ListQuantityItem>* controller, Ref<ItemData> item, AutoScroll* scroll) override;
    void SetQuantity(int count);

    FIELDS(ListQuantityItem, Component, icon, itemName, quantity)
};

/// A row with an item's icon and name.
class ListBasicItem : public ListItem<ListBasicItem, Ref<ItemData>> {
public:
    Ref<Image> icon;
    Ref<Text> itemName;

    void Setup(IListController<ListBasicItem>* controller, Ref<ItemData> item, AutoScroll* scroll) override;

    FIELDS(ListBasicItem, Component, icon, itemName)
};

/// A row with a note's title.
class ListNoteItem : public ListItem<ListNoteItem, Ref<NoteItemData>> {
public:
    Ref<Text> itemName;

    void Setup(IListController<ListNoteItem>* controller, Ref<NoteItemData> item, AutoScroll* scroll) override;

    FIELDS(ListNoteItem, Component, itemName)
};

/// What the player carries, to look at: crafting materials on the left, relics on the right, each a grid of three
/// columns beside the details of the item under the cursor.
class InventoryScreen : public Screen,
                        public IListController<ListQuantityItem>,
                        public IListController<ListBasicItem>,
                        public IClosableScreen {
public:
    static constexpr int Columns = 3;

    Ref<Image> icon;
    Ref<Text> itemName, description, relicPower;
    Ref<SceneObject> relicPanel, craftPanel, itemInfoPanel, decisionPanel;
    Ref<UISounds> uiSounds;
    Ref<PooledList> craftList, relicList;
    WiredEvent<> onCloseScreen;
    /// Says so when a grid has nothing in it.
    Ref<SceneObject> emptyNotice;

    void SelectLeftPanel() { SelectPanel(true); }
    void SelectRightPanel() { SelectPanel(false); }
    /// From a grid back to the choice; from the choice, asks to close.
    void Close() override;

    void SelectListItem(ListQuantityItem& row) override { DisplayItem(row.Item); }
    void SubmitListItem(ListQuantityItem&) override {}
    void CancelListItem() override;
    void SelectListItem(ListBasicItem& row) override { DisplayItem(row.Item); }
    void SubmitListItem(ListBasicItem&) override {}

    void DisplayItem(const ItemData* item);
    void DisplayEmpty();
    bool Selected() const { return selected; }
    int Cursor() const { return craftSide ? craftIndex : relicIndex; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(InventoryScreen, Screen, icon, itemName, description, relicPower, relicPanel, craftPanel, itemInfoPanel,
           decisionPanel, uiSounds, craftList, relicList, onCloseScreen, emptyNotice)

private:
    void SelectPanel(bool crafts);
    void OnMove(Vector2 direction);
    /// Moves the cursor of a grid of `count` rows; false when it cannot go that way.
    static bool HorizontalNavigation(int& index, int count, bool right);
    static bool VerticalNavigation(int& index, int count, bool up);
    void OnChangeDevice(DeviceController device) override;
    PooledList& CurrentList() const { return craftSide ? *craftList : *relicList; }

    int craftIndex = 0, relicIndex = 0;
    bool craftSide = true, selected = false;
};

/// The notes found so far, newest first, and the words of the one under the cursor.
class ArchiveScreen : public Screen, public IListController<ListNoteItem> {
public:
    Ref<Text> title, description;
    Ref<SceneObject> itemInfoPanel;
    Ref<UISounds> uiSounds;
    Ref<PooledList> list;
    WiredEvent<> onCloseScreen;

    void SelectListItem(ListNoteItem& row) override;
    void SubmitListItem(ListNoteItem&) override;
    void CancelListItem() override;
    void OnSubmitPressed();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(ArchiveScreen, Screen, title, description, itemInfoPanel, uiSounds, list, onCloseScreen)

private:
    void OnChangeDevice(DeviceController device) override;
    Routine CloseAtFrameEnd();

    Ref<ListNoteItem> lastSelected;
};

}  // namespace Morvaine::UI::Gameplay
