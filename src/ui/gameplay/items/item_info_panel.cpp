/*
 * Shows the details of one item on a panel with tabs. ShowItemDetails first hides what the
 * previous item left behind, then tests the item's type by dynamic casts to fill attribute rows,
 * damage lines, special move arrows, refining materials and stock. On the way it gathers which
 * tabs have something to offer and hands that to SetTabs, which opens the first one available.
 * Ingredient rows and arrows are borrowed from the object pool and remembered in lists, so that
 * they can be sent back before new ones are placed. The tab methods share `currentTab`, the index
 * of the one open tab.
 */
#include "ui/gameplay/items/item_info_panel.hpp"

#include <fmt/format.h>

#include "core/pool/object_pool.hpp"
#include "core/utils/string_utils.hpp"
#include "data/items/equipment.hpp"
#include "data/player_model/player_reference.hpp"
#include "data/settings/ui_settings.hpp"
#include "engine/base/errors.hpp"
#include "engine/scene/transform.hpp"

namespace Morvaine::UI::Gameplay {

REGISTER(ListIngredientItem);
REGISTER(DamageAttributeInfo);
REGISTER(ItemInfoPanel, &ItemInfoPanel::OpenTab, &ItemInfoPanel::PulseStock, &ItemInfoPanel::PulseRank);

namespace {

void Show(const Ref<SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

std::string Range(Vector2Int range) { return fmt::format("{} - {}", range.x, range.y); }

// Degrees around the z axis with Right at zero, so the arrow prefab has to point right when
// unrotated. A value without a direction leaves the switch and throws.
float CommandAngle(SpecialCommand command) {
    switch (command) {
        case SpecialCommand::Up: return 90;
        case SpecialCommand::Down: return 270;
        case SpecialCommand::Left: return 180;
        case SpecialCommand::Right: return 0;
        case SpecialCommand::None: break;
    }
    throw NotImplementedError("A special move's command must be a direction");
}

/// A pooled piece that this panel placed is still shown there, and so still its own to send back.
bool StillIn(const Transform& piece, const Ref<Transform>& container) {
    return piece.sceneObject->IsActiveSelf() && piece.Parent().Get() == container.Get();
}

}  // namespace

// A material row

void ListIngredientItem::Setup(const CraftIngredient& item, int ownedQuantity, bool includeName) {
    if (icon) icon->sprite = item.craftItem->IconSprite();
    // Both figures are kept because MultiplyQuantity works from them and not from the text, so
    // calls do not compound: a need of 2, times 3 and then times 4, gives 6 and then 8.
    initialQuantity = item.quantity;
    playerQuantity = ownedQuantity;
    std::string name = item.craftItem->itemName.ToString();
    std::string count = fmt::format("{}/{}", playerQuantity, initialQuantity);
    // Owning exactly enough is not short: 5 of 5 stays plain, while 2 of 5 is coloured. The colour
    // is part of the text, so a reused row loses it when new text is set.
    if (playerQuantity < initialQuantity) {
        const Color short_ = GameSettings::UI().negativeAttributeColor;
        name = StringExtensions::AddRichTextColor(name, short_);
        count = StringExtensions::AddRichTextColor(count, short_);
    }
    // Both crafting screens pass false and want the name: the flag reads backwards, and they rely on it.
    if (!includeName && itemName) itemName->SetText(name);
    if (quantity) quantity->SetText(count);
}

void ListIngredientItem::MultiplyQuantity(int times) {
    if (quantity) quantity->SetText(fmt::format("{}/{}", initialQuantity * times, playerQuantity));
}

// A damage line

void DamageAttributeInfo::DisplayDamageInfo(const DamageData& damage) {
    sceneObject->SetActive(true);
    // The same line may have shown a weapon's attribute icon and mana cost before, so both are
    // hidden for damage that has neither.
    if (scaleIcon) scaleIcon->sceneObject->SetActive(false);
    if (mana) mana->sceneObject->SetActive(false);
    attack->SetText(Range(damage.Value));
}

void DamageAttributeInfo::DisplayDamageInfo(const PlayerDamageData& playerDamage) {
    // The attribute bonus moves both ends of the range alike: 10 to 14 with a bonus of 3 reads "13
    // - 17".
    const int extra = PlayerReference::Attributes->GetAttributeDamage(playerDamage);
    const Vector2Int range = playerDamage.damage.Value + Vector2Int{extra, extra};
    DisplayDamageInfo(range, playerDamage.scaleAttribute, 0);
}

void DamageAttributeInfo::DisplayDamageInfo(Vector2Int damage, BaseAttribute scaleAttribute, int manaCost) {
    sceneObject->SetActive(true);
    attack->SetText(Range(damage));
    if (scaleIcon) {
        scaleIcon->sceneObject->SetActive(true);
        const Ref<Sprite>* sprite = icons.Find(scaleAttribute);
        // With an icon image present, each attribute that damage can grow with needs an entry in
        // `icons`; a missing one throws.
        if (!sprite) throw std::out_of_range("The damage line has no icon for the attribute it grows with");
        scaleIcon->sprite = *sprite;
    }
    if (mana) {
        mana->SetText(std::to_string(manaCost));
        mana->sceneObject->SetActive(manaCost != 0);
    }
}

// Tabs

void TabGroup::OpenTab() {
    Show(tabView, true);
    Show(selection, true);
}

void TabGroup::CloseTab() {
    Show(tabView, false);
    Show(selection, false);
}

// Decides whether the tab is offered at all, by its button and divider. OpenTab and CloseTab
// decide whether its contents show.
void TabGroup::SetActive(bool active) {
    if (tabSelection) tabSelection->sceneObject->SetActive(active);
    Show(division, active);
}

// The panel

void ItemInfoPanel::OnCreated() {
    uiInputs = std::make_unique<UIInputs>(false);
    uiInputs->OnExtra.Subscribe(this, &ItemInfoPanel::ChangeTabButtonPressed);
}

void ItemInfoPanel::OnEnabled() { uiInputs->SetActive(true); }

void ItemInfoPanel::OnDisabled() { uiInputs->SetActive(false); }

void ItemInfoPanel::OnDestroyed() { uiInputs->Dispose(); }

// A change of room sends every pooled object home, and the crafting lists share the ingredient rows: a row that has
// left its container since it was shown may already be back in the pool, or another list's by now.
void ItemInfoPanel::ClearIngredients() {
    for (const auto& row : currentIngredients) {
        if (row && StillIn(*row->transform, craftContainer)) ObjectPool::ReturnToPool(row);
    }
    // Rows that were skipped above are forgotten too, since they are no longer this panel's to
    // return.
    currentIngredients.clear();
}

void ItemInfoPanel::ClearCombo() {
    for (const auto& arrow : comboList) {
        if (arrow && StillIn(*arrow, comboContainer)) ObjectPool::ReturnToPool(arrow);
    }
    comboList.clear();
}

// Everything optional is hidden first and then shown only where the item calls for it, so no
// branch below has to undo the previous item. Null hides the whole panel.
void ItemInfoPanel::ShowItemDetails(const ItemData* item) {
    for (const auto& line : {physicalAttack, magicAttack, specialAttack}) {
        if (line) line->sceneObject->SetActive(false);
    }
    for (const auto& row :
         {combatAttributes, defense, criticalChance, noBonuses, vitality, strength, dexterity, wisdom, stock, rank}) {
        Show(row, false);
    }
    sceneObject->SetActive(item != nullptr);
    if (!item) {
        itemName->SetText("");
        itemDescription->SetText("");
        itemIcon->sprite = nullptr;
        itemIcon->color = {0, 0, 0, 0};
        SetTabs(false, false, false);
        return;
    }
    itemName->SetText(item->itemName.ToString());
    itemDescription->SetText(item->description.ToString());
    itemIcon->sprite = item->MenuSprite();
    itemIcon->color = Color::White;
    ClearIngredients();

    const InventoryController& inventory = *PlayerReference::Inventory;
    // `status` asks for the status tab and `figures` for the block of combat figures inside the
    // panel; noBonuses also depends on both.
    bool status = false, figures = false;
    if (const auto* combat = dynamic_cast<const CombatItemData*>(item)) {
        ShowAttribute(vitality, vitalityValue, static_cast<float>(combat->vitality), "");
        ShowAttribute(strength, strengthValue, static_cast<float>(combat->strength), "");
        ShowAttribute(dexterity, dexterityValue, static_cast<float>(combat->dexterity), "");
        ShowAttribute(wisdom, wisdomValue, static_cast<float>(combat->wisdom), "");
        ShowAttribute(criticalChance, criticalChanceValue, combat->criticalChance, "%");
        status = true;
        figures = combat->criticalChance != 0;
    }
    if (const auto* weapon = dynamic_cast<const WeaponItemData*>(item)) {
        const PlayerDamageData& physical = weapon->playerPhysicalDamage;
        physicalAttack->DisplayDamageInfo(inventory.GetBasicWeaponDamage(weapon, physical), physical.scaleAttribute, 0);
        if (weapon->MagicAvailable()) {
            const PlayerDamageData& magic = weapon->magic.playerMagicDamage;
            magicAttack->DisplayDamageInfo(inventory.GetBasicWeaponDamage(weapon, magic), magic.scaleAttribute,
                                           weapon->magic.manaCost);
        }
        if (weapon->HasSpecialMove()) {
            // A special move may have no player damage to show, in which case its line stays
            // hidden.
            if (const PlayerDamageData* special = weapon->specialMove->PlayerDamage()) {
                specialAttack->DisplayDamageInfo(inventory.GetBasicWeaponDamage(weapon, *special),
                                                 special->scaleAttribute, weapon->specialMove->manaCost);
            }
        }
        figures = true;
    } else if (const auto* subWeapon = dynamic_cast<const SubWeaponItemData*>(item)) {
        physicalAttack->DisplayDamageInfo(subWeapon->playerDamage);
        status = figures = true;
    } else if (const auto* arrow = dynamic_cast<const ArrowItemData*>(item)) {
        physicalAttack->DisplayDamageInfo(arrow->damage);
        status = figures = true;
    } else if (const auto* defence = dynamic_cast<const DefenseItemData*>(item)) {
        Show(defense, true);
        defenseValue->SetText(std::to_string(inventory.GetItemArmor(defence)));
        figures = defence->armor != 0;
    }

    bool special = false;
    if (const auto* equipment = dynamic_cast<const EquipmentItemData*>(item);
        equipment && equipment->HasSpecialEffect()) {
        special = true;
        specialPowersInfo->SetText(equipment->specialEffectDescription.ToString());
        const auto* weapon = dynamic_cast<const WeaponItemData*>(item);
        Show(specialMove, weapon && weapon->HasSpecialMove());
        if (weapon && weapon->HasSpecialMove()) {
            // Arrows are added one by one, so those of the previous move must go first, or the two
            // commands would run together.
            ClearCombo();
            for (const SpecialCommand command : weapon->specialMove->commands) {
                const auto arrow =
                    ObjectPool::SpawnPooledObject<Transform>(commandPrefab.Get(), {}, {}, comboContainer);
                arrow->SetParent(comboContainer, Keep::LocalPose);
                // An arrow from the pool can come in at any place among its siblings. Moving it to
                // the end keeps the order of the commands: as the third child it gets index 3 - 1
                // = 2.
                arrow->SetSiblingIndex(comboContainer->ChildCount() - 1);
                arrow->SetLocalRotation(Quaternion::Euler({0, 0, CommandAngle(command)}));
                comboList.push_back(arrow);
            }
        }
    }

    const bool refinable = IsRefinable(item);
    if (refinable) {
        const int itemRank = inventory.GetEquipmentRank(item);
        // At the highest rank there is nothing left to pay for, yet the rank points and the
        // refining tab are still shown.
        if (!inventory.IsAtMaxRank(item)) {
            for (const CraftIngredient& ingredient : ItemExtensions::GetRefineIngredients(item, itemRank)) {
                const auto row =
                    ObjectPool::SpawnPooledObject<ListIngredientItem>(upgradeIngredient.Get(), {}, {}, craftContainer);
                row->transform->SetParent(craftContainer, Keep::LocalPose);
                row->transform->SetSiblingIndex(craftContainer->ChildCount() - 1);
                // Passing true leaves the name off, because Setup writes it only for false.
                row->Setup(ingredient, inventory.GetQuantityOfItem(ingredient.craftItem), true);
                currentIngredients.push_back(row);
            }
        }
        // Rank 2 lights points 0 and 1 and hides the rest, which also clears points left by an
        // item of higher rank.
        for (size_t i = 0; i < rankPoints.size(); ++i) Show(rankPoints[i], static_cast<int>(i) < itemRank);
        Show(rank, true);
    }

    if (IsCounted(item)) {
        Show(stock, true);
        stockValue->SetText(fmt::format("{}/{}", inventory.GetQuantityOfItem(item), inventory.GetItemLimit(item)));
    }
    Show(combatAttributes, figures);
    // Reads each part's own active flag, so a closed tab around it does not make a filled line
    // count as missing.
    const auto shown = [](const auto& part) { return part && part->sceneObject->IsActiveSelf(); };
    const bool lines = shown(physicalAttack) || shown(magicAttack) || shown(specialAttack);
    const bool rows = std::ranges::any_of(std::array{vitality, strength, dexterity, wisdom},
                                          [](const Ref<SceneObject>& row) { return row && row->IsActiveSelf(); });
    // The notice appears only when the status tab is offered and would otherwise be blank: no
    // figures, no damage line and no attribute row.
    Show(noBonuses, status && !figures && !lines && !rows);
    SetTabs(status, special, refinable);
}

void ItemInfoPanel::ShowAttribute(const Ref<SceneObject>& row, const Ref<Text>& value, float amount,
                                  std::string_view suffix) {
    if (amount == 0) return;
    Show(row, true);
    const UISettings& settings = GameSettings::UI();
    // A negative number brings its own minus sign, so only the plus is added: 2.5 with "%" gives
    // "+2.5%" and -1.5 gives "-1.5%". Zero has already returned, leaving the row hidden.
    value->SetText(fmt::format("{}{}{}", amount > 0 ? "+" : "", amount, suffix));
    value->color = amount > 0 ? settings.positiveAttributeColor : settings.negativeAttributeColor;
}

void ItemInfoPanel::SetTabs(bool status, bool specialPower, bool craft) {
    statusTab.SetActive(status);
    specialPowerTab.SetActive(specialPower);
    craftTab.SetActive(craft);
    // The tab left open by the previous item must be closed before the index is reset, or its
    // contents would stay visible under the new one. The first tab is then opened, and left at
    // once if the item has no status to show.
    Tabs()[static_cast<size_t>(currentTab)]->CloseTab();
    currentTab = 0;
    Tabs()[0]->OpenTab();
    if (statusTab.Hidden()) ChangeNextTab();
}

void ItemInfoPanel::ChangeNextTab() {
    const auto tabs = Tabs();
    tabs[static_cast<size_t>(currentTab)]->CloseTab();
    // The description tab never hides, so the search ends.
    do {
        // Steps before testing, so the current tab is always left, and wraps at the end: with four
        // tabs, 3 leads to 0. If no other tab is offered, the search comes round and reopens the
        // same one.
        currentTab = (currentTab + 1) % static_cast<int>(tabs.size());
    } while (tabs[static_cast<size_t>(currentTab)]->Hidden());
    tabs[static_cast<size_t>(currentTab)]->OpenTab();
}

void ItemInfoPanel::ChangeTabButtonPressed() {
    // The sound belongs to the button press alone; SetTabs calls ChangeNextTab directly and stays
    // silent when a new item is shown.
    switchTabSound.PlaySound();
    ChangeNextTab();
}

void ItemInfoPanel::OpenTab(int index) {
    const auto tabs = Tabs();
    // The range is checked while the index is still signed, since a negative one would become a
    // huge number in the casts below.
    if (index == currentTab || index < 0 || index >= static_cast<int>(tabs.size())) return;
    if (tabs[static_cast<size_t>(index)]->Hidden()) return;
    tabs[static_cast<size_t>(currentTab)]->CloseTab();
    currentTab = index;
    tabs[static_cast<size_t>(index)]->OpenTab();
}

// Showing an item never starts a pulse. Whoever changes the stock or the rank calls this or
// PulseRank, and without an animator nothing happens.
void ItemInfoPanel::PulseStock() {
    if (stockAnimator) stockAnimator->Play(Pulse, 0);
}

void ItemInfoPanel::PulseRank() {
    if (rankAnimator) rankAnimator->Play(Pulse, 0);
}

}  // namespace Morvaine::UI::Gameplay
