#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerResultsToolbar.h"

#include "TavloUIiOSSDK/Kit/Internal/Steppers.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/Internal/CriteriaControls.h"

namespace tavlo::ui {
namespace {

struct SubmitButtonCollapsed {
    Binding<bool> isLoading;
    bool activelyEditingTextField = false;
    Action onButtonAction;

    View body() const {
        const auto submit = [isLoading = isLoading, action = onButtonAction] {
            endEditing();
            withAnimation([&] {
                isLoading.toggle();
                callIfSet(action);
            });
        };
        const auto icon = tintedIcon(TavloIcons::reset, TavloColor::white, dimension().lButtonHeight);
        return Button(submit, when(isLoading.get(), submitProgress, icon))
            | squareFrame(controlHeight)
            | background(TavloColor::primary)
            | clipRounded(dimension().buttonCornerRadius)
            | disabled(activelyEditingTextField)
            | darkenView(activelyEditingTextField);
    }
};

View countMenu(Binding<std::int64_t> count, TavloIcons icon) {
    return TavloStepperCollapsed{
        .value = std::move(count),
        .icon = tavloIcon(icon),
        .minValue = lowestCount,
        .maxValue = highestCount,
    };
}

} // namespace

View TavloMealPlannerResultsToolbar::content(const MealPlannerResultsToolbarParameters& params) const {
    const auto& criteria = params.mealPlannerCriteria;
    return HStack(
        TavloMealPlannerBudget{
            .budget = criteria.member(&MealPlannerCriteria::availableBudget),
            .currency = Localization::price().currency().localised(),
        },
        countMenu(criteria.member(&MealPlannerCriteria::numberOfGuests), TavloIcons::guests),
        countMenu(criteria.member(&MealPlannerCriteria::numberOfMeals), TavloIcons::cutlery),
        SubmitButtonCollapsed{
            .isLoading = params.isLoadingRecipes,
            .activelyEditingTextField = params.activelyEditingTextField.get(),
            .onButtonAction = params.onValidateTapped,
        });
}

} // namespace tavlo::ui
