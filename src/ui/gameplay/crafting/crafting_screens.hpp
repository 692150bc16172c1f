#pragma once

#include <memory>

#include "core/achievements/achievement_data.hpp"
#include "core/audio/sound.hpp"
#include "data/settings/trade_settings.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "ui/gameplay/equipment/equipment_screen.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/list_item.hpp"
#include "ui/widgets/navigator.hpp"
#include "ui/widgets/pooled_list.hpp"
#include "ui/widgets/prompt_bar.hpp"
#include "ui/widgets/ui_sounds.hpp"

namespace Morvaine::UI::Gameplay {

class ItemInfoPanel;

/// The blacksmith: one rank more for an owned weapon or piece of armour, paid in materials. A graph opens it with
/// Open; while it shows, the player stands still.
class BlacksmithScreen : public Screen, public IListController<ListEquipmentItem> {
public:
    Ref<SceneObject> upgradePanel, equipmentSelection;
    Ref<PooledList> list, ingredients;
    Ref<ItemInfoPanel> itemInfoPanel;
    Ref<SceneObject> upgradeModifierPanel;
    Ref<Text> physicalDamageUpgrade, magicDamageUpgrade, specialDamageUpgrade, armorUpgrade;
    Ref<SceneObject> successPanel;
    Ref<Text> refinedItemName;
    Ref<Image> refinedItemIcon;
    std::vector<Ref<SceneObject>> rankPoints, hiddenButtonsOnSuccess;
    LocalizedString upgradeQuestion;
    Ref<UISounds> uiSounds;
    SoundReference confirmedUpgrade, upgradeNotAllowed;
    Ref<AchievementData> maxUpgradeRankAchievement, firstUpgradeRankAchievement;
    /// Says so when nothing can be refined.
    Ref<SceneObject> emptyNotice;

    void Open() { sceneObject->SetActive(true); }
    void SelectListItem(ListEquipmentItem& row) override;
    void SubmitListItem(ListEquipmentItem& row) override;
    void CancelListItem() override;
    void UpgradeCurrentItem(const Ref<EquipmentItemData>& item, std::vector<CraftIngredient> needed, int rank);
    void OnCloseSuccessPanel();
    int LastIndex() const { return lastIndex; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(BlacksmithScreen, Screen, upgradePanel, equipmentSelection, list, ingredients, itemInfoPanel,
           upgradeModifierPanel, physicalDamageUpgrade, magicDamageUpgrade, specialDamageUpgrade, armorUpgrade,
           successPanel, refinedItemName, refinedItemIcon, rankPoints, hiddenButtonsOnSuccess, upgradeQuestion,
           uiSounds, confirmedUpgrade, upgradeNotAllowed, maxUpgradeRankAchievement, firstUpgradeRankAchievement,
           emptyNotice)

protected:
    void OnChangeDevice(DeviceController device) override;
    bool SuccessShowing() const { return successPanel && successPanel->IsActiveSelf(); }

    Ref<ListEquipmentItem> lastEquipment;
    int lastIndex = 0;
    bool waitingPopUp = false;

private:
    void CreateEquipmentList();
    void UpdateModifierPanel(const ItemData* item);
    void OnCancelPressed();
    void OnSubmitPressed();
    Routine SelectAtFrameEnd();
    void SelectRow(int index);
};

/// The blacksmith on a touch screen: the prompt bar refines and leaves, and the rows are one column.
class BlacksmithScreen_mobile : public BlacksmithScreen {
public:
    Ref<InputInfoMobile> inputsInfoMobile;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(BlacksmithScreen_mobile, BlacksmithScreen, inputsInfoMobile)

private:
    void OnPhoneSubmit();
    void OnPhoneCancel();

    std::unique_ptr<UIInputs> uiInputsMobile;
};

/// A potion the alchemist can brew.
class ListRecipeItem : public ListItem<ListRecipeItem, AlchemyCraft> {
public:
    Ref<Image> icon;
    Ref<Text> itemName;
    Ref<Button> button;

    void Setup(IListController<ListRecipeItem>* controller, AlchemyCraft item, AutoScroll* scroll) override;

    FIELDS(ListRecipeItem, Component, icon, itemName, button)
};

/// The alchemist: potions brewed from materials, by the recipes known from the start and those found in notes. A
/// graph opens it with Open; while it shows, the player stands still.
class AlchemyScreen : public Screen, public IListController<ListRecipeItem> {
public:
    Ref<SceneObject> craftPanel, recipesSelection;
    Ref<PooledList> list, ingredients;
    Ref<ItemInfoPanel> itemInfoPanel;
    Ref<SceneObject> totalBox;
    Ref<UIElements::NavigatorInt> totalNavigator;
    Ref<SceneObject> successPanel;
    Ref<Text> craftedItemName;
    Ref<Image> craftedItemIcon;
    std::vector<Ref<SceneObject>> hiddenButtonsOnSuccess;
    Ref<UISounds> uiSounds;
    SoundReference confirmedCraft, craftNotAllowed;
    Ref<AchievementData> firstCraftAchievement;
    /// Says so when no recipe is known.
    Ref<SceneObject> emptyNotice;

    void Open() { sceneObject->SetActive(true); }
    void SelectListItem(ListRecipeItem& row) override;
    void SubmitListItem(ListRecipeItem& row) override;
    void CancelListItem() override;
    void OnNavigatorSubmit(int total);
    void OnNavigatorChange(int total);
    void OnCloseSuccessPanel();
    void OnReturnToRecipes();
    /// The smaller of the free room for the potion and what the materials make; 0 or less when nothing can be made.
    static int CalculateMax(const AlchemyCraft& craft);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(AlchemyScreen, Screen, craftPanel, recipesSelection, list, ingredients, itemInfoPanel, totalBox,
           totalNavigator, successPanel, craftedItemName, craftedItemIcon, hiddenButtonsOnSuccess, uiSounds,
           confirmedCraft, craftNotAllowed, firstCraftAchievement, emptyNotice)

protected:
    void SelectRow(int index);
    void OnChangeDevice(DeviceController device) override;
    bool SuccessShowing() const { return successPanel && successPanel->IsActiveSelf(); }
    bool ChoosingTotal() const { return totalBox && totalBox->IsActiveSelf(); }

    Ref<ListRecipeItem> lastRecipe;
    int lastIndex = 0;

private:
    void CreateRecipeList();
    void OnCancelPressed();
    void OnSubmitPressed();
    Routine ReturnAtFrameEnd();
};

/// The alchemist on a touch screen: the prompt bar chooses, brews and steps back, and the rows are one column.
class AlchemyScreen_mobile : public AlchemyScreen {
public:
    Ref<InputInfoMobile> inputsInfoMobile;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(AlchemyScreen_mobile, AlchemyScreen, inputsInfoMobile)

private:
    void OnPhoneSubmit();
    void OnPhoneCancel();

    std::unique_ptr<UIInputs> uiInputsMobile;
};

}  // namespace Morvaine::UI::Gameplay
