#pragma once

#include "tavlocore/ViewModels/RecipeProductsViewModel.h"

namespace tavlo {

struct TavlocoreRecipeRowState {
    /// The recipe's share of the basket's total.
    double recipePrice = 0;
    bool recipePriceRefreshing = false;
    bool recipeDeleting = false;
    std::int32_t allFoundProductCount = 0;

    bool operator==(const TavlocoreRecipeRowState&) const = default;
};

/// One planned recipe in the basket. The replace event of a removed product, or of one usually at home, puts it into
/// the basket; that of a found product does nothing, since the page opens the item selector itself.
class TAVLO_API TavlocoreMealPlannerBasketPreviewRecipeRowViewModel : public TavlocoreRecipeProductsViewModel {
public:
    static constexpr std::string_view kind = "MealPlannerBasketPreviewRecipeRow";

    explicit TavlocoreMealPlannerBasketPreviewRecipeRowViewModel(std::string plannedRecipeId);

    /// Of the recipe.
    const std::string id;
    Flow<TavlocoreRecipeRowState> recipeRowState;
    Flow<TavlocoreEntriesInRecipe> foundProduct;
    Flow<TavlocoreEntriesInRecipe> deletedProduct;

    /// Out of the plan and out of the basket.
    void deleteRecipe();

private:
    void publishProducts() override;
    std::function<void(const std::string&)> replacement() const override;
};

} // namespace tavlo
