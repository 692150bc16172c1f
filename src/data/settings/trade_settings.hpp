#pragma once

#include "data/items/equipment.hpp"
#include "data/settings/game_settings.hpp"

namespace Morvaine {

struct AlchemyCraft {
    Ref<PotionItemData> recipeResult;
    Ref<CraftIngredientsData> craftIngredients;

    FIELDS(AlchemyCraft, void, recipeResult, craftIngredients)
};

/// A craft that is learnt by finding a note.
struct AlchemyRecipe {
    Ref<NoteItemData> recipe;
    AlchemyCraft alchemyCraft;

    FIELDS(AlchemyRecipe, void, recipe, alchemyCraft)
};

struct AlchemySettings : Record {
    /// Known from the start.
    std::vector<AlchemyCraft> defaultRecipes;
    std::vector<AlchemyRecipe> alchemyRecipes;

    FIELDS(AlchemySettings, Record, defaultRecipes, alchemyRecipes)
};

struct ItemPrice {
    Ref<ItemData> item;
    int price = 0;

    FIELDS(ItemPrice, void, item, price)
};

/// Stock that every shop offers once the slot has unlocked its key.
struct ItemGroup {
    /// The key.
    std::string roomName;
    std::vector<ItemPrice> items;

    /// True when the key contains the text, in any case.
    bool IsMatch(std::string_view searchString) const;

    FIELDS(ItemGroup, void, roomName, items)
};

struct ShopSettings : Record {
    float delayToSelectButton = 0.5f;
    std::vector<ItemPrice> defaultItems;
    std::vector<ItemGroup> roomItems;

    FIELDS(ShopSettings, Record, delayToSelectButton, defaultItems, roomItems)
};

}  // namespace Morvaine
