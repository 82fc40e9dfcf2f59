#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/ViewModels/MealPlannerCriteria.h"

namespace tavlo {

struct MealPlannerFormViewParameters {
    /// Each edit goes to the core, and each state of the core comes back here.
    Binding<MealPlannerCriteria> mealPlannerCriteria;
    /// For the template's own use.
    Binding<bool> activelyUpdatingTextField;
    bool isFetchingRecipes = false;
    /// Asks for a plan for the bound criteria, whatever it is handed.
    std::function<void(const MealPlannerCriteria&)> onFormValidated{};
};
template <class T>
concept MealPlannerFormProtocol = Template<T, MealPlannerFormViewParameters>;
using TypeSafeMealPlannerForm = Slot<MealPlannerFormViewParameters>;

struct MealPlannerFormActions {
    /// Called once for each request that yields a plan, even when the page has gone by then.
    Callback<void(const std::vector<std::string>& recipeIds)> onNavigateToMealPlannerResults{};
};

struct MealPlannerFormSlots {
    TypeSafeMealPlannerForm form;
};

struct MealPlannerFormParametersProtocol : MealPlannerFormSlots {
    MealPlannerFormActions actions{};
};

/// The planner's first page, where the shopper states a budget, guests and meals, and asks for a plan.
struct TAVLO_API MealPlannerForm {
    Shared<const MealPlannerFormParametersProtocol> params;
    /// Only the background is drawn.
    BaseViewsProtocol baseViews;
    /// Sent to the core before the page is first shown. Absent to start from the core's own.
    std::optional<MealPlannerCriteria> mealPlannerCriteria{};

    View body(Context& context) const;
};

} // namespace tavlo
