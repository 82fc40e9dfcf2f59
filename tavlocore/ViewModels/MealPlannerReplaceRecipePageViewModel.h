#pragma once

#include "tavlocore/ViewModels/RecipesPageViewModel.h"

namespace tavlo {

/// The recipes that could fill a slot of the plan: within the budget, not planned yet, and let through by the
/// planner's filter. A new model starts with an empty search.
class TAVLO_API TavlocoreMealPlannerReplaceRecipePageViewModel : public TavlocoreRecipesPageViewModel {
public:
    static constexpr std::string_view kind = "MealPlannerReplaceRecipePage";

    TavlocoreMealPlannerReplaceRecipePageViewModel();

    const std::shared_ptr<TavlocoreFilterInstance> filterInstance;

    /// Both go back to the first page, and publish it even when it is unchanged.
    void doInitPage();
    void searchInput(const std::string& input);

    /// Changes nothing when the recipe is already planned, or takes the plan over its budget.
    void addRecipeToMealPlannerRecipeId(const std::string& recipeId, std::int32_t index);
};

} // namespace tavlo
