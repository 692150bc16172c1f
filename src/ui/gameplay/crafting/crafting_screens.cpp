#include "ui/gameplay/crafting/crafting_screens.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/string_utils.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/canvas/event_system.hpp"
#include "ui/gameplay/items/item_info_panel.hpp"
#include "ui/popups/popup.hpp"
#include "ui/ui_manager.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(BlacksmithScreen, &BlacksmithScreen::Open, &BlacksmithScreen::CancelListItem,
         &BlacksmithScreen::OnCloseSuccessPanel);
REGISTER(BlacksmithScreen_mobile, &BlacksmithScreen_mobile::Open, &BlacksmithScreen_mobile::CancelListItem,
         &BlacksmithScreen_mobile::OnCloseSuccessPanel);
REGISTER(ListRecipeItem, &ListRecipeItem::OnSelect, &ListRecipeItem::OnSubmit, &ListRecipeItem::OnCancel);
REGISTER(AlchemyScreen, &AlchemyScreen::Open, &AlchemyScreen::CancelListItem, &AlchemyScreen::OnNavigatorSubmit,
         &AlchemyScreen::OnNavigatorChange, &AlchemyScreen::OnCloseSuccessPanel, &AlchemyScreen::OnReturnToRecipes);
REGISTER(AlchemyScreen_mobile, &AlchemyScreen_mobile::Open, &AlchemyScreen_mobile::CancelListItem,
         &AlchemyScreen_mobile::OnNavigatorSubmit, &AlchemyScreen_mobile::OnNavigatorChange,
         &AlchemyScreen_mobile::OnCloseSuccessPanel, &AlchemyScreen_mobile::OnReturnToRecipes);

namespace {

void Show(const Ref<SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool visible) {
    for (const auto& object : objects) Show(object, visible);
}

int IndexOf(PooledList& list, const SceneObject* row) {
    const auto& rows = list.Rows();
    const auto found = std::ranges::find_if(rows, [&](const auto& entry) { return entry.Get() == row; });
    return static_cast<int>(found - rows.begin());
}

void FillIngredients(PooledList& rows, const std::vector<CraftIngredient>& needed) {
    rows.Clear();
    const InventoryController& inventory = *PlayerReference::Inventory;
    for (const CraftIngredient& ingredient : needed) {
        rows.Add<ListIngredientItem>()->Setup(ingredient, inventory.GetQuantityOfItem(ingredient.craftItem), false);
    }
}

}  // namespace

// The blacksmith

void BlacksmithScreen::OnCreated() {
    Screen::OnCreated();
    Inputs().OnCancel.Subscribe(this, &BlacksmithScreen::OnCancelPressed);
    Inputs().OnSubmitPressed.Subscribe(this, &BlacksmithScreen::OnSubmitPressed);
}

void BlacksmithScreen::OnEnabled() {
    PlayerReference::SetActivePlayerInput(false, this);
    waitingPopUp = false;
    lastEquipment = nullptr;
    lastIndex = 0;
    CreateEquipmentList();
    Show(equipmentSelection, true);
    Show(upgradePanel, true);
    Show(successPanel, false);
    Screen::OnEnabled();
    SelectRow(0);
}

void BlacksmithScreen::OnDisabled() {
    Screen::OnDisabled();
    ingredients->Clear();
    list->Clear();
    PlayerReference::SetActivePlayerInput(true, this);
}

void BlacksmithScreen::CreateEquipmentList() {
    const InventoryController& inventory = *PlayerReference::Inventory;
    const auto equipped = inventory.GetAllEquippedItems();
    for (const auto& item : inventory.GetRefinableItems()) {
        if (inventory.IsAtMaxRank(item)) continue;
        const auto row = list->Add<ListEquipmentItem>();
        row->Setup(this, item, list->autoScroll);
        row->SetEquipped(std::ranges::any_of(equipped, [&](const auto& worn) { return SameItem(worn, item); }));
    }
}

void BlacksmithScreen::SelectRow(int index) {
    Show(emptyNotice, list->Empty());
    // With nothing left to refine there is nothing to select.
    if (list->Empty()) {
        ingredients->Clear();
        itemInfoPanel->ShowItemDetails(nullptr);
        Show(upgradeModifierPanel, false);
        return;
    }
    const auto row = list->Row(std::min(index, list->Count() - 1))->GetComponent<ListEquipmentItem>();
    row->Select();
    SelectListItem(*row);
}

void BlacksmithScreen::SelectListItem(ListEquipmentItem& row) {
    lastEquipment = &row;
    lastIndex = IndexOf(*list, row.sceneObject);
    const InventoryController& inventory = *PlayerReference::Inventory;
    if (!inventory.IsAtMaxRank(row.Item)) {
        UpdateModifierPanel(row.Item);
        FillIngredients(*ingredients,
                        ItemExtensions::GetRefineIngredients(row.Item, inventory.GetEquipmentRank(row.Item)));
    } else {
        ingredients->Clear();
        Show(upgradeModifierPanel, false);
    }
    itemInfoPanel->ShowItemDetails(row.Item);
}

void BlacksmithScreen::UpdateModifierPanel(const ItemData* item) {
    const UpgradeModifier gains = PlayerReference::Inventory->GetModifierOfNextUpgrade(item);
    const Color rise = GameSettings::UI().positiveAttributeColor;
    const auto write = [&](const Ref<Text>& text, int value) {
        text->sceneObject->SetActive(value > 0);
        text->SetText(StringExtensions::AddRichTextColor(fmt::format("+{}", value), rise));
    };
    write(physicalDamageUpgrade, gains.PhysicalDamageUpgrade);
    write(magicDamageUpgrade, gains.MagicDamageUpgrade);
    write(specialDamageUpgrade, gains.SpecialDamageUpgrade);
    write(armorUpgrade, gains.ArmorUpgrade);
    Show(upgradeModifierPanel, true);
}

void BlacksmithScreen::SubmitListItem(ListEquipmentItem& row) {
    if (waitingPopUp || SuccessShowing()) return;
    const InventoryController& inventory = *PlayerReference::Inventory;
    if (inventory.IsAtMaxRank(row.Item)) throw InvalidOperationError("An item at the highest rank cannot be refined");
    lastIndex = IndexOf(*list, row.sceneObject);
    const int rank = inventory.GetEquipmentRank(row.Item);
    const std::vector<CraftIngredient> needed = ItemExtensions::GetRefineIngredients(row.Item, rank);
    if (!inventory.HasIngredients(needed)) {
        upgradeNotAllowed.PlaySound();
        return;
    }
    if (uiSounds) uiSounds->OnSubmit();
    Show(equipmentSelection, false);
    waitingPopUp = true;
    Inputs().SetActive(false);
    const Ref<BlacksmithScreen> self = this;
    const Ref<EquipmentItemData> item = row.Item;
    UIManager::BigPopup().RequestQuestion(
        upgradeQuestion,
        [self, item, needed, rank](bool refine) {
            if (!self) return;
            self->waitingPopUp = false;
            self->Inputs().SetActive(true);
            if (refine) {
                self->UpgradeCurrentItem(item, needed, rank);
            } else {
                Show(self->equipmentSelection, true);
                self->SelectRow(self->lastIndex);
            }
        },
        true);
}

void BlacksmithScreen::UpgradeCurrentItem(const Ref<EquipmentItemData>& item, std::vector<CraftIngredient> needed,
                                          int rank) {
    InventoryController& inventory = *PlayerReference::Inventory;
    for (const CraftIngredient& ingredient : needed) inventory.RemoveItem(ingredient.craftItem, ingredient.quantity);
    inventory.UpgradeRank(item);
    if (firstUpgradeRankAchievement) firstUpgradeRankAchievement->Complete();
    if (inventory.IsAtMaxRank(item)) {
        if (maxUpgradeRankAchievement) maxUpgradeRankAchievement->Complete();
        if (const Ref<SceneObject> row = list->Row(lastIndex)) list->Remove(*row);
    }
    refinedItemName->SetText(item->itemName.ToString());
    refinedItemIcon->sprite = item->MenuSprite();
    for (size_t i = 0; i < rankPoints.size(); ++i) Show(rankPoints[i], static_cast<int>(i) < rank + 1);
    ShowAll(hiddenButtonsOnSuccess, false);
    Show(upgradePanel, false);
    Show(successPanel, true);
    confirmedUpgrade.PlaySound();
    EventSystem::SetSelected(nullptr);
    lastEquipment = nullptr;
}

void BlacksmithScreen::OnSubmitPressed() {
    if (SuccessShowing() && FirstStepThisFrame()) OnCloseSuccessPanel();
}

void BlacksmithScreen::OnCloseSuccessPanel() {
    if (!SuccessShowing()) return;
    Show(equipmentSelection, true);
    Show(upgradePanel, true);
    Show(successPanel, false);
    ShowAll(hiddenButtonsOnSuccess, true);
    if (!list->Empty())
        StartRoutine(SelectAtFrameEnd());
    else
        SelectRow(0);
}

Routine BlacksmithScreen::SelectAtFrameEnd() {
    co_await EndOfFrame();
    SelectRow(lastIndex);
}

void BlacksmithScreen::OnCancelPressed() {
    if (SuccessShowing()) {
        if (FirstStepThisFrame()) OnCloseSuccessPanel();
        return;
    }
    // A selected row hears cancel itself; an empty list still lets the player leave.
    if (EventSystem::Selected() && !list->Empty()) return;
    CancelListItem();
}

void BlacksmithScreen::CancelListItem() {
    if (waitingPopUp || !FirstStepThisFrame()) return;
    if (uiSounds) uiSounds->OnCancel();
    sceneObject->SetActive(false);
}

void BlacksmithScreen::OnChangeDevice(DeviceController device) {
    Log::Info("Device family {}", static_cast<int>(device));
    if (!UsesSelection() || waitingPopUp || SuccessShowing()) return;
    SelectRow(lastIndex);
}

// A recipe row

void ListRecipeItem::Setup(IListController<ListRecipeItem>* controller, AlchemyCraft item, AutoScroll* scroll) {
    ListItem::Setup(controller, item, scroll);
    icon->sprite = item.recipeResult->IconSprite();
    itemName->SetText(item.recipeResult->itemName.ToString());
}

// The alchemist

void AlchemyScreen::OnCreated() {
    Screen::OnCreated();
    Inputs().OnCancel.Subscribe(this, &AlchemyScreen::OnCancelPressed);
    Inputs().OnSubmitPressed.Subscribe(this, &AlchemyScreen::OnSubmitPressed);
}

void AlchemyScreen::OnEnabled() {
    PlayerReference::SetActivePlayerInput(false, this);
    lastRecipe = nullptr;
    lastIndex = 0;
    CreateRecipeList();
    Show(craftPanel, true);
    Show(recipesSelection, true);
    Show(totalBox, false);
    Show(successPanel, false);
    Screen::OnEnabled();
    SelectRow(0);
}

void AlchemyScreen::OnDisabled() {
    Screen::OnDisabled();
    ingredients->Clear();
    list->Clear();
    PlayerReference::SetActivePlayerInput(true, this);
}

void AlchemyScreen::CreateRecipeList() {
    const AlchemySettings& settings = GameSettings::Alchemy();
    const auto& notes = PlayerReference::Inventory->GetAllNotes();
    std::vector<AlchemyCraft> crafts;
    for (const AlchemyRecipe& recipe : settings.alchemyRecipes) {
        if (std::ranges::any_of(notes, [&](const auto& note) { return SameItem(note, recipe.recipe); })) {
            crafts.push_back(recipe.alchemyCraft);
        }
    }
    crafts.insert(crafts.end(), settings.defaultRecipes.begin(), settings.defaultRecipes.end());
    for (const AlchemyCraft& craft : crafts) list->Add<ListRecipeItem>()->Setup(this, craft, list->autoScroll);
}

void AlchemyScreen::SelectRow(int index) {
    Show(emptyNotice, list->Empty());
    // Without recipes there is nothing to select.
    if (list->Empty()) {
        ingredients->Clear();
        itemInfoPanel->ShowItemDetails(nullptr);
        return;
    }
    const auto row = list->Row(std::min(index, list->Count() - 1))->GetComponent<ListRecipeItem>();
    row->button->Select();
    SelectListItem(*row);
}

void AlchemyScreen::SelectListItem(ListRecipeItem& row) {
    lastRecipe = &row;
    lastIndex = IndexOf(*list, row.sceneObject);
    FillIngredients(*ingredients, row.Item.craftIngredients->ingredients);
    itemInfoPanel->ShowItemDetails(row.Item.recipeResult);
}

int AlchemyScreen::CalculateMax(const AlchemyCraft& craft) {
    const InventoryController& inventory = *PlayerReference::Inventory;
    int maximum = inventory.GetAvailableStockSpace(craft.recipeResult);
    for (const CraftIngredient& ingredient : craft.craftIngredients->ingredients) {
        if (ingredient.quantity <= 0) continue;
        maximum = std::min(maximum, inventory.GetQuantityOfItem(ingredient.craftItem) / ingredient.quantity);
    }
    return maximum;
}

void AlchemyScreen::SubmitListItem(ListRecipeItem& row) {
    if (ChoosingTotal() || SuccessShowing()) return;
    const InventoryController& inventory = *PlayerReference::Inventory;
    if (!inventory.HasIngredients(row.Item.craftIngredients->ingredients)) {
        craftNotAllowed.PlaySound();
        return;
    }
    const int maximum = CalculateMax(row.Item);
    if (maximum < 1) {
        itemInfoPanel->PulseStock();
        craftNotAllowed.PlaySound();
        return;
    }
    lastIndex = IndexOf(*list, row.sceneObject);
    lastRecipe = &row;
    Show(recipesSelection, false);
    Show(totalBox, true);
    totalNavigator->Init({1, maximum}, 1);
    totalNavigator->Select();
    OnNavigatorChange(1);
    if (uiSounds) uiSounds->OnSubmit();
}

void AlchemyScreen::OnNavigatorChange(int total) {
    for (const auto& row : ingredients->Rows()) row->GetComponent<ListIngredientItem>()->MultiplyQuantity(total);
}

void AlchemyScreen::OnNavigatorSubmit(int total) {
    const Ref<SceneObject> row = list->Row(lastIndex);
    // Brews once per choice, however many ways the press arrives.
    if (!row || total < 1 || !ChoosingTotal()) return;
    const AlchemyCraft craft = row->GetComponent<ListRecipeItem>()->Item;
    InventoryController& inventory = *PlayerReference::Inventory;
    for (const CraftIngredient& ingredient : craft.craftIngredients->ingredients) {
        inventory.RemoveItem(ingredient.craftItem, ingredient.quantity * total);
    }
    inventory.AddItem(craft.recipeResult, total);
    craftedItemName->SetText(craft.recipeResult->itemName.ToString());
    craftedItemIcon->sprite = craft.recipeResult->MenuSprite();
    Show(totalBox, false);
    Show(craftPanel, false);
    Show(successPanel, true);
    ShowAll(hiddenButtonsOnSuccess, false);
    confirmedCraft.PlaySound();
    if (firstCraftAchievement) firstCraftAchievement->Complete();
    EventSystem::SetSelected(nullptr);
    lastRecipe = nullptr;
    // The press that brewed must not also close the panel.
    FirstStepThisFrame();
}

void AlchemyScreen::OnSubmitPressed() {
    if (SuccessShowing() && FirstStepThisFrame()) OnCloseSuccessPanel();
}

void AlchemyScreen::OnCloseSuccessPanel() {
    if (!SuccessShowing()) return;
    if (uiSounds) uiSounds->OnSubmit();
    Show(totalBox, false);
    Show(successPanel, false);
    Show(craftPanel, true);
    ShowAll(hiddenButtonsOnSuccess, true);
    StartRoutine(ReturnAtFrameEnd());
}

Routine AlchemyScreen::ReturnAtFrameEnd() {
    co_await EndOfFrame();
    OnReturnToRecipes();
}

void AlchemyScreen::OnReturnToRecipes() {
    Show(totalBox, false);
    Show(recipesSelection, true);
    SelectRow(lastIndex);
}

void AlchemyScreen::OnCancelPressed() {
    if (SuccessShowing()) {
        if (FirstStepThisFrame()) OnCloseSuccessPanel();
        return;
    }
    if (ChoosingTotal()) {
        if (FirstStepThisFrame()) OnReturnToRecipes();
        return;
    }
    // A selected row hears cancel itself; without recipes the player can still leave.
    if (EventSystem::Selected() && !list->Empty()) return;
    CancelListItem();
}

void AlchemyScreen::CancelListItem() {
    if (ChoosingTotal() || !FirstStepThisFrame()) return;
    if (uiSounds) uiSounds->OnCancel();
    sceneObject->SetActive(false);
}

void AlchemyScreen::OnChangeDevice(DeviceController device) {
    Log::Info("Device family {}", static_cast<int>(device));
    if (!UsesSelection() || ChoosingTotal() || SuccessShowing()) return;
    SelectRow(lastIndex);
}

// The blacksmith on a touch screen

void BlacksmithScreen_mobile::OnCreated() {
    BlacksmithScreen::OnCreated();
    uiInputsMobile = std::make_unique<UIInputs>(false);
    uiInputsMobile->OnCancel.Subscribe(this, &BlacksmithScreen_mobile::OnPhoneCancel);
    uiInputsMobile->OnSubmitPressed.Subscribe(this, &BlacksmithScreen_mobile::OnPhoneSubmit);
}

void BlacksmithScreen_mobile::OnDestroyed() {
    BlacksmithScreen::OnDestroyed();
    uiInputsMobile->Dispose();
}

void BlacksmithScreen_mobile::OnEnabled() {
    BlacksmithScreen::OnEnabled();
    uiInputsMobile->SetActive(true);
    if (inputsInfoMobile)
        inputsInfoMobile->SetOnCancelAndConfirm(this, &BlacksmithScreen_mobile::OnPhoneCancel,
                                                &BlacksmithScreen_mobile::OnPhoneSubmit);
    list->LinkNavigation();
}

void BlacksmithScreen_mobile::OnDisabled() {
    BlacksmithScreen::OnDisabled();
    uiInputsMobile->SetActive(false);
}

void BlacksmithScreen_mobile::OnPhoneCancel() {
    if (waitingPopUp) return;
    if (!SuccessShowing()) {
        CancelListItem();
    } else if (FirstStepThisFrame()) {
        OnCloseSuccessPanel();
    }
}

void BlacksmithScreen_mobile::OnPhoneSubmit() {
    if (waitingPopUp || !FirstStepThisFrame()) return;
    if (SuccessShowing()) {
        OnCloseSuccessPanel();
        list->LinkNavigation();
    } else if (const Ref<ListEquipmentItem> row = lastEquipment) {
        row->OnSubmit();
    }
}

// The alchemist on a touch screen

void AlchemyScreen_mobile::OnCreated() {
    AlchemyScreen::OnCreated();
    uiInputsMobile = std::make_unique<UIInputs>(false);
    uiInputsMobile->OnCancel.Subscribe(this, &AlchemyScreen_mobile::OnPhoneCancel);
    uiInputsMobile->OnSubmitPressed.Subscribe(this, &AlchemyScreen_mobile::OnPhoneSubmit);
}

void AlchemyScreen_mobile::OnDestroyed() {
    AlchemyScreen::OnDestroyed();
    uiInputsMobile->Dispose();
}

void AlchemyScreen_mobile::OnEnabled() {
    AlchemyScreen::OnEnabled();
    uiInputsMobile->SetActive(true);
    if (inputsInfoMobile)
        inputsInfoMobile->SetOnCancelAndConfirm(this, &AlchemyScreen_mobile::OnPhoneCancel,
                                                &AlchemyScreen_mobile::OnPhoneSubmit);
    lastIndex = 0;
    list->LinkNavigation();
    OnChangeDevice(CurrentDevice());
}

void AlchemyScreen_mobile::OnDisabled() {
    AlchemyScreen::OnDisabled();
    uiInputsMobile->SetActive(false);
}

void AlchemyScreen_mobile::OnPhoneCancel() {
    if (SuccessShowing()) {
        if (FirstStepThisFrame()) OnCloseSuccessPanel();
    } else if (ChoosingTotal()) {
        if (FirstStepThisFrame()) OnReturnToRecipes();
    } else {
        CancelListItem();
    }
}

void AlchemyScreen_mobile::OnPhoneSubmit() {
    if (!FirstStepThisFrame()) return;
    if (SuccessShowing()) {
        // A press on the success panel only closes it.
        OnCloseSuccessPanel();
    } else if (ChoosingTotal()) {
        totalNavigator->OnSubmit();
    } else if (const Ref<ListRecipeItem> row = lastRecipe) {
        row->OnSubmit();
    }
}

}  // namespace Morvaine::UI::Gameplay
