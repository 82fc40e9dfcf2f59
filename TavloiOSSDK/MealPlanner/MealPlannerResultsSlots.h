#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Observation/Binding.h"
#include "TavloiOSSDK/Kit/Slot.h"
#include "TavloiOSSDK/ViewModels/MealPlannerCriteria.h"

namespace tavlo {

struct MealPlannerResultsToolbarParameters {
    Binding<MealPlannerCriteria> mealPlannerCriteria;
    /// The slots that hold a recipe.
    std::int64_t numberOfResults = 0;
    /// The page sets it at a tap on the toolbar, and clears it when the criteria are submitted.
    Binding<bool> activelyEditingCriteria;
    /// For the template's own use.
    Binding<bool> activelyEditingTextField;
    /// While it is set, the slots give way to the loading view.
    Binding<bool> isLoadingRecipes;
    /// Asks for a new plan.
    Action onValidateTapped{};
};
template <class T>
concept MealPlannerResultsToolbarProtocol = Template<T, MealPlannerResultsToolbarParameters>;
using TypeSafeMealPlannerResultsToolbar = Slot<MealPlannerResultsToolbarParameters>;

struct MealPlannerResultsFooterParameters {
    MealPlannerCriteria mealPlannerCriteria{};
    double heightOfFooter = 0;
    /// The price of the planned meals.
    Binding<double> budgetSpent;
    /// Puts the plan into the basket.
    Action onValidateTapped{};
};
template <class T>
concept MealPlannerResultsFooterProtocol = Template<T, MealPlannerResultsFooterParameters>;
using TypeSafeMealPlannerResultsFooter = Slot<MealPlannerResultsFooterParameters>;

struct MealPlannerResultsEmptyParameters {
    /// For which no plan was found.
    MealPlannerCriteria mealPlannerCriteria{};
    std::string reason{};
};
template <class T>
concept MealPlannerResultsEmptyProtocol = Template<T, MealPlannerResultsEmptyParameters>;
using TypeSafeMealPlannerResultsEmpty = Slot<MealPlannerResultsEmptyParameters>;

struct MealPlannerRecipePlaceholderParameters {
    Size recipeCardDimensions{};
    /// Asks for a recipe to fill this slot.
    Action onTapGesture{};
};
template <class T>
concept MealPlannerRecipePlaceholderProtocol = Template<T, MealPlannerRecipePlaceholderParameters>;
using TypeSafeMealPlannerRecipePlaceholder = Slot<MealPlannerRecipePlaceholderParameters>;

} // namespace tavlo
