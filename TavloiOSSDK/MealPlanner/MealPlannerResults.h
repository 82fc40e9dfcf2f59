#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/MealPlanner/MealPlannerRecipeCard.h"
#include "TavloiOSSDK/MealPlanner/MealPlannerResultsSlots.h"

namespace tavlo {

struct MealPlannerRecipesListGridConfig {
    /// The insets of every slot: `width` on its left and on its right, `height` above and below it.
    Size spacing{};
    /// Its height is also that of every slot.
    Size recipeCardDimensions{};
    /// Left free under the last slot, so that it can scroll clear of the footer.
    double heightOfFooter = 0;
};

struct MealPlannerResultsActions {
    Callback<void(const std::string& recipeId)> onShowRecipeDetails{};
    /// A slot is to be filled, or its recipe replaced: the host opens `MealPlannerRecipePicker` for it.
    Callback<void(std::int64_t slotIndex)> onOpenReplaceRecipe{};
    /// The plan has been put into the basket.
    Callback<void()> onNavigateToBasket{};
};

struct MealPlannerResultsSlots {
    TypeSafeMealPlannerResultsToolbar toolbar;
    TypeSafeMealPlannerResultsFooter footer;
    TypeSafeMealPlannerRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
    TypeSafeMealPlannerRecipePlaceholder placeholder;
    TypeSafeMealPlannerResultsEmpty emptyResults;
};

struct MealPlannerResultsParametersProtocol : MealPlannerResultsSlots {
    MealPlannerResultsActions actions{};
};

/// The core's plan, one slot a meal, between a toolbar that edits the criteria and a footer that validates the plan.
/// Pulling it down asks for another plan.
struct TAVLO_API MealPlannerResults {
    Shared<const MealPlannerResultsParametersProtocol> params;
    /// `params->emptyResults` takes the place of the empty template.
    BaseViewsProtocol baseViews;
    MealPlannerRecipesListGridConfig gridConfig{};
    /// Sent to the core before the page is first shown. Absent to keep the core's own.
    std::optional<MealPlannerCriteria> mealPlannerCriteria{};

    View body(Context& context) const;
};

} // namespace tavlo
