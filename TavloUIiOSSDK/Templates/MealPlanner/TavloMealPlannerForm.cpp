/*
 * Lays out the meal planner's form: a budget, two steppers and a submit button. The controls edit
 * one shared criteria binding, each through a binding to its own member. Submitting reads that
 * binding and hands the whole criteria to the host.
 */
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerForm.h"

#include "TavloUIiOSSDK/Kit/Internal/Steppers.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/Internal/CriteriaControls.h"

namespace tavlo::ui {
namespace {

struct MealPlannerSubmitCTA {
    bool isLoading = false;
    Action onButtonAction;

    View body() const {
        const auto title = Text(Localization::myBudget().planMealsTitle().localised())
            | lirpFontStyle(fonts().titleStyle)
            | padding(dimension().lPadding)
            | foregroundColor(TavloColor::lighterGray);
        // Copies the action into the closure, since the tap comes after this view's body has
        // returned, and runs it inside an animation.
        const auto submit = [action = onButtonAction] { withAnimation(action); };
        return Button(submit, when(isLoading, submitProgress, title))
            | fullWidth()
            | frame({.height = controlHeight})
            | background(TavloColor::primary)
            | clipRounded(dimension().buttonCornerRadius)
            | roundedOutline(TavloColor::primary, dimension().buttonCornerRadius);
    }
};

// Guests and meals share these bounds, so both steppers run from 1 to 10.
View stepper(Binding<std::int64_t> count, const TavlocoreLocalisationKey& caption) {
    return TavloStepper{
        .value = std::move(count),
        .caption = caption.localised(),
        .minValue = lowestCount,
        .maxValue = highestCount,
    };
}

} // namespace

View TavloMealPlannerForm::content(const MealPlannerFormViewParameters& params) const {
    const auto& criteria = params.mealPlannerCriteria;
    const auto& texts = Localization::myBudget();
    // The submit action holds a copy of the parameters but calls `get()` only on a tap. Guests
    // raised from 2 to 4 after the form was drawn are therefore sent as 4.
    const auto column = VStack({.spacing = 24},
        TavloMealPlannerBudget{
            .budget = criteria.member(&MealPlannerCriteria::availableBudget),
            .caption = texts.totalBudgetTitle().localised(),
            .currency = Localization::price().currency().localised(),
        },
        stepper(criteria.member(&MealPlannerCriteria::numberOfGuests), texts.numberOfGuestsTitle()),
        stepper(criteria.member(&MealPlannerCriteria::numberOfMeals), texts.numberOfMealsTitle()),
        MealPlannerSubmitCTA{
            .isLoading = params.isFetchingRecipes,
            .onButtonAction = [params] { callIfSet(params.onFormValidated, params.mealPlannerCriteria.get()); },
        });
    return column | padding(dimension().mlPadding);
}

} // namespace tavlo::ui
