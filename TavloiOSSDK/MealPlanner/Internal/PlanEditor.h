#pragma once

#include "TavloiOSSDK/MealPlanner/Internal/CriteriaModel.h"
#include "TavloiOSSDK/MealPlanner/MealPlannerResults.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerMealsVM.h"

namespace tavlo {

/// The state of the results page, and what the shopper can do there. Copies share the state, so callbacks hold one.
struct PlanEditor {
    Shared<const MealPlannerResultsParametersProtocol> params;
    Binding<bool> isLoadingRecipes;
    Binding<bool> activelyUpdatingTextField;
    Binding<bool> activelyEditingCriteria;
    /// A filled slot went to the picker, and the next change of the plan will be its replacement.
    Binding<bool> replacingRecipe;
    std::shared_ptr<MealPlannerMealsVM> viewModel;
    CriteriaModel formViewModel;

    std::int64_t numberOfResults() const;

    void startEditingCriteria() const;
    void validateCriteria() const;
    /// The new plan comes through `viewModel`. When there is none, the earlier one stays.
    void fetchRecipes() const;

    /// Does nothing when the slot no longer holds that recipe.
    void removeRecipe(const std::string& recipeId, std::size_t slot) const;
    void replaceRecipe(const TavlocoreMealPlannerRecipe& meal, std::size_t slot) const;
    void fillEmptySlot(std::size_t slot) const;
    /// Shows the loading view for a moment when the change is a replacement.
    void onMealsChanged() const;
    void validatePlan() const;
};

} // namespace tavlo
