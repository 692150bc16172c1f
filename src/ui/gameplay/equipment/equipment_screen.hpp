#pragma once

#include "core/audio/sound.hpp"
#include "data/items/equipment.hpp"
#include "data/player_model/build_data.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/canvas/text.hpp"
#include "ui/gameplay/closable_screen.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/list_item.hpp"
#include "ui/widgets/pooled_list.hpp"
#include "ui/widgets/prompt_bar.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI::Gameplay {

class EquipmentScreen;
class ItemInfoPanel;
class PlayerStatusPanel;

/// A candidate for a slot; the row without an item empties the slot.
class ListEquipmentItem : public ListItem<ListEquipmentItem, Ref<EquipmentItemData>> {
public:
    Ref<Button> button;
    Ref<Image> itemIcon;
    Ref<Text> itemName;
    Ref<SceneObject> equippedIcon;

    void Setup(IListController<ListEquipmentItem>* controller, Ref<EquipmentItemData> item,
               AutoScroll* scroll) override;
    void SetupNoneItem(IListController<ListEquipmentItem>* controller, AutoScroll* scroll);
    void SetEquipped(bool equipped);
    void Select();

    FIELDS(ListEquipmentItem, Component, button, itemIcon, itemName, equippedIcon)
};

/// One of the nine slots of a build.
class EquipmentSlot : public Component {
public:
    Ref<Button> button;
    Ref<Image> itemIcon;
    Ref<Text> itemName, label;
    LocalizedString slotTypeName;
    SlotType slotType = SlotType::Weapon;

    Ref<EquipmentItemData> EquipmentItem() const { return equipmentItem; }
    void Init(EquipmentScreen* controller, SlotType slot);
    void OnSelect();
    void OnSubmit();
    void UpdateDisplay(EquipmentItemData* data);
    void Select();
    void SetInteractable(bool active);

    FIELDS(EquipmentSlot, Component, button, itemIcon, itemName, label, slotTypeName, slotType)

private:
    Ref<EquipmentScreen> equipmentScreen;
    Ref<EquipmentItemData> equipmentItem;
};

/// Slides the row of slots a page at a time when they do not all fit, and keeps the selected slot in view.
class EquipmentSlotController : public Component {
public:
    Ref<Button> leftArrow, rightArrow;
    /// The row of slots that slides.
    Ref<RectTransform> view;
    Ref<GridLayout> grid;
    int pages = 4;

    int Page() const { return page; }
    void AplyPage();
    void NextPage();
    void PrevPage();
    void Reset();
    /// Brings a page into view for a pad or keys; a finger turns pages with the arrows alone.
    void ForcePage(int index);

    void OnCreated() override;

    FIELDS(EquipmentSlotController, Component, leftArrow, rightArrow, view, grid, pages)

private:
    int page = 0;
    float initialPosition = 0, increment = 0;
};

/// Where the player equips the nine slots of the build in use and switches builds. In combat it only says so.
class EquipmentScreen : public Screen, public IListController<ListEquipmentItem>, public IClosableScreen {
public:
    Ref<UISounds> uiSounds;
    Ref<SceneObject> combatScreen, equipmentSlots, equipmentSelector;
    Ref<Text> equipmentTitle;
    Ref<ItemInfoPanel> itemInfoPanel;
    Ref<PlayerStatusPanel> playerStatusPanel;
    Ref<AutoScroll> autoScroll;
    /// The first child of the candidates: the row for no item.
    Ref<ListEquipmentItem> noneEquipment;
    Ref<EquipmentSlotController> equipmentSlotController;
    Ref<PooledList> list;
    Ref<SceneObject> primaryBuildSelection, secondaryBuildSelection, primaryBuildOver, secondaryBuildOver;
    OrderedMap<SlotType, Ref<EquipmentSlot>> slots;
    SoundReference switchBuildSound;
    WiredEvent<> onCloseScreen;
    Ref<InputInfoMobile> inputMobile;

    /// From the candidates back to the slots, or else asks to close.
    void Close() override;
    void SelectSlot(EquipmentItemData* equipmentItem, SlotType slotType, EquipmentSlot* equipmentSlot);
    void SubmitSlot(SlotType slotType, const LocalizedString& slotTypeName);
    void SelectListItem(ListEquipmentItem& row) override;
    void SubmitListItem(ListEquipmentItem& row) override;
    void CancelListItem() override;
    void OnSwitchWeapon();
    void OnSwitchWeaponOverEnter();
    void OnSwitchWeaponOverExit();
    void RedoNavigation();
    void OnCloseScreen() { onCloseScreen.Invoke(); }
    SlotType CurrentSlot() const { return currentSlot; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(EquipmentScreen, Screen, uiSounds, combatScreen, equipmentSlots, equipmentSelector, equipmentTitle,
           itemInfoPanel, playerStatusPanel, autoScroll, noneEquipment, equipmentSlotController, list,
           primaryBuildSelection, secondaryBuildSelection, primaryBuildOver, secondaryBuildOver, slots,
           switchBuildSound, onCloseScreen, inputMobile)

private:
    static bool PlayerInCombat();
    bool CantSwitchWeapon() const;
    bool ShowingCandidates() const { return equipmentSelector && equipmentSelector->IsActiveInHierarchy(); }
    void UpdateBuild();
    void UpdateEquipmentSlots();
    void DisplayEquipmentSlots();
    void OnSubmit();
    void OnCancel();
    void OnChangeDevice(DeviceController device) override;
    Routine CloseNextFrame();

    SlotType currentSlot = SlotType::Weapon;
    Ref<EquipmentSlot> lastSlot;
    Ref<ListEquipmentItem> lastListItem;
};

}  // namespace Morvaine::UI::Gameplay
