#pragma once

#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreMealPlannerRecipe {
    std::string recipeId{};
    double price = 0;

    bool operator==(const TavlocoreMealPlannerRecipe&) const = default;
};

/// An absent element is an empty slot.
using TavlocoreMeals = std::vector<std::optional<TavlocoreMealPlannerRecipe>>;

struct TavlocoreMealPlannerMealsContractState {
    /// Empty before the first plan.
    TavlocoreBasicUiState<TavlocoreMeals> meals{};
    /// Of each meal on its own. In the basket they share packs, and may cost less.
    double totalPrice = 0;

    bool operator==(const TavlocoreMealPlannerMealsContractState&) const = default;
};

/// The plan.
class TAVLO_API TavlocoreMealPlannerMealsViewModel : public ContractViewModel<TavlocoreMealPlannerMealsContractState> {
public:
    static constexpr std::string_view kind = "MealPlannerMeals";

    TavlocoreMealPlannerMealsViewModel();

    /// Leaves the slot empty.
    void removeRecipeRecipeIndex(std::int32_t recipeIndex);
    /// Has the picker offer only what fits into the budget in place of that recipe.
    void calculAvailableBudgetOnNavigateToReplaceRecipeTotalPrice(
        double totalPrice, std::optional<double> recipeToReplacePrice);
    /// Puts the plan into the basket.
    void addRecipesToGroceriesList();

private:
    void publish() override;
    void publishFailure() override;
};

} // namespace tavlo
