#pragma once

#include "core/audio/sound.hpp"
#include "data/battle/player_damage_data.hpp"
#include "data/items/recipes.hpp"
#include "engine/animation/animator.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "input/input_handlers.hpp"

namespace Morvaine {
struct ItemData;
struct DamageData;
}  // namespace Morvaine

namespace Morvaine::UI::Gameplay {

/// One material of a recipe: what it is, and how many are owned against how many are needed.
class ListIngredientItem : public Component {
public:
    Ref<Image> icon;
    Ref<Text> itemName, quantity;
    int initialQuantity = 0, playerQuantity = 0;

    /// Writes the name only when `includeName` is false, as both crafting screens ask.
    void Setup(const CraftIngredient& item, int ownedQuantity, bool includeName);
    /// "needed × times / owned", uncoloured.
    void MultiplyQuantity(int times);

    FIELDS(ListIngredientItem, Component, icon, itemName, quantity)
};

/// One damage line: its range, the attribute it grows with and what it costs in mana.
class DamageAttributeInfo : public Component {
public:
    OrderedMap<BaseAttribute, Ref<Sprite>> icons;
    Ref<Text> attack, mana;
    Ref<Image> scaleIcon;

    void DisplayDamageInfo(const DamageData& damage);
    void DisplayDamageInfo(const PlayerDamageData& playerDamage);
    void DisplayDamageInfo(Vector2Int damage, BaseAttribute scaleAttribute, int manaCost);

    FIELDS(DamageAttributeInfo, Component, icons, attack, mana, scaleIcon)
};

/// A tab of the panel: its header, the highlight of the open one and what it shows.
struct TabGroup {
    Ref<Image> tabSelection;
    Ref<SceneObject> selection, tabView, division;

    bool Hidden() const { return !tabSelection || !tabSelection->sceneObject->IsActiveSelf(); }
    void OpenTab();
    void CloseTab();
    void SetActive(bool active);

    FIELDS(TabGroup, void, tabSelection, selection, tabView, division)
};

/// The details of one item beside a list: name, picture, words, figures, special power, refinement and stock,
/// over four tabs that the extra button cycles.
class ItemInfoPanel : public Component {
public:
    static constexpr std::string_view Pulse = "Pulse";

    Ref<Text> itemName;
    Ref<Image> itemIcon;
    SoundReference switchTabSound;
    TabGroup statusTab, specialPowerTab, craftTab, descriptionTab;
    Ref<DamageAttributeInfo> physicalAttack, magicAttack, specialAttack;
    Ref<SceneObject> combatAttributes;
    Ref<SceneObject> defense, criticalChance, vitality, strength, dexterity, wisdom;
    /// Says so on the Status tab of an item that adds nothing to it.
    Ref<SceneObject> noBonuses;
    Ref<Text> defenseValue, criticalChanceValue, vitalityValue, strengthValue, dexterityValue, wisdomValue;
    Ref<Text> specialPowersInfo;
    Ref<SceneObject> specialMove;
    Ref<Transform> comboContainer, craftContainer;
    Ref<Text> itemDescription;
    Ref<SceneObject> rank;
    Ref<Animator> rankAnimator;
    std::vector<Ref<SceneObject>> rankPoints;
    Ref<SceneObject> stock;
    Ref<Animator> stockAnimator;
    Ref<Text> stockValue;
    Ref<Template> upgradeIngredient, commandPrefab;

    /// Clears the panel, and hides it, for no item.
    void ShowItemDetails(const ItemData* item);
    void OpenTab(int index);
    void PulseStock();
    void PulseRank();
    int CurrentTab() const { return currentTab; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    FIELDS(ItemInfoPanel, Component, itemName, itemIcon, switchTabSound, statusTab, specialPowerTab, craftTab,
           descriptionTab, physicalAttack, magicAttack, specialAttack, combatAttributes, defense, criticalChance,
           noBonuses, vitality, strength, dexterity, wisdom, defenseValue, criticalChanceValue, vitalityValue,
           strengthValue, dexterityValue, wisdomValue, specialPowersInfo, specialMove, comboContainer, craftContainer,
           itemDescription, rank, rankAnimator, rankPoints, stock, stockAnimator, stockValue, upgradeIngredient,
           commandPrefab)

private:
    std::array<TabGroup*, 4> Tabs() { return {&statusTab, &specialPowerTab, &craftTab, &descriptionTab}; }
    void ShowAttribute(const Ref<SceneObject>& row, const Ref<Text>& value, float amount, std::string_view suffix);
    void SetTabs(bool status, bool specialPower, bool craft);
    void ChangeNextTab();
    void ChangeTabButtonPressed();
    void ClearIngredients();
    void ClearCombo();

    std::vector<Ref<ListIngredientItem>> currentIngredients;
    std::vector<Ref<Transform>> comboList;
    std::unique_ptr<UIInputs> uiInputs;
    int currentTab = 0;
};

}  // namespace Morvaine::UI::Gameplay
