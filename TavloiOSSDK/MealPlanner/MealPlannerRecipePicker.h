#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"
#include "TavloiOSSDK/Catalog/CatalogRecipesListNoResults.h"
#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCardSlot.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

namespace tavlo {

struct MealPlannerRecipePickerActions {
    Callback<void(const std::string& recipeId)> onShowRecipeDetails{};
    /// The shopper is done: a recipe has been sent to the core, or the no-results template leads away.
    Callback<void()> onSelectRecipeForMealPlanner{};
    /// The host opens `Filters` over this instance.
    Callback<void(const Shared<TavlocoreFilterInstance>&)> onOpenFiltersOptions{};
};

struct MealPlannerRecipePickerSlots {
    TypeSafeSearch search;
    TypeSafeCatalogRecipesListNoResults noResults;
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

struct MealPlannerRecipePickerParametersProtocol : MealPlannerRecipePickerSlots {
    MealPlannerRecipePickerActions actions{};
};

/// The recipes that could fill one slot of the plan, to search, filter and pick from.
/// Its filters are cleared whenever it leaves the screen for anything but the filters page.
class TAVLO_API MealPlannerRecipePicker {
public:
    struct Arguments {
        Shared<const MealPlannerRecipePickerParametersProtocol> params;
        /// `params->noResults` takes the place of the empty template.
        BaseViewsProtocol baseViews;
        CatalogRecipesListGridConfig gridConfig;
        /// As the results page gave it.
        std::int64_t indexOfReplacedRecipe = 0;
    };

    explicit MealPlannerRecipePicker(Arguments arguments);

    View body(Context& context) const;

private:
    Arguments arguments_;
    Shared<TavlocoreFilterInstance> filterInstance_;
};

} // namespace tavlo
