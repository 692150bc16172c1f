/*
 * Adds steps to a refinement recipe.
 */
#include "data/items/recipes.hpp"

#include "engine/base/log.hpp"

namespace Morvaine {

REGISTER(CraftIngredientsData);

void RefinementRecipe::AddRecipe() {
    // Five ranks have four steps between them, so a fifth entry is refused.
    if (std::ssize(refinementIngredients) >= MaxRefinement - 1) {
        return Log::Info("The refinement list has already reached the limit");
    }
    refinementIngredients.emplace_back();
}

}  // namespace Morvaine
