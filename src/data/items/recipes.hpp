#pragma once

#include "data/items/item_data.hpp"

namespace Morvaine {

struct CraftIngredient {
    Ref<CraftItemData> craftItem;
    int quantity = 1;

    FIELDS(CraftIngredient, void, craftItem, quantity)
};

struct CraftIngredientsData : Record {
    std::vector<CraftIngredient> ingredients;

    FIELDS(CraftIngredientsData, Record, ingredients)
};

/// What each step of refinement costs: entry 0 takes an item from rank 1 to rank 2.
struct RefinementRecipe {
    static constexpr int MaxRefinement = 5;

    std::vector<Ref<CraftIngredientsData>> refinementIngredients;

    // These throw std::out_of_range.
    Ref<CraftIngredientsData>& operator[](int index) { return refinementIngredients.at(static_cast<size_t>(index)); }
    Ref<CraftIngredientsData> operator[](int index) const {
        return refinementIngredients.at(static_cast<size_t>(index));
    }
    /// Appends an empty step, unless the recipe is complete.
    void AddRecipe();

    FIELDS(RefinementRecipe, void, refinementIngredients)
};

/// An item that the blacksmith can raise in rank.
class IRefinable {
public:
    virtual const Morvaine::RefinementRecipe& RefinementRecipe() const = 0;

protected:
    ~IRefinable() = default;
};

inline bool IsRefinable(const ItemData* item) { return dynamic_cast<const IRefinable*>(item) != nullptr; }

}  // namespace Morvaine
