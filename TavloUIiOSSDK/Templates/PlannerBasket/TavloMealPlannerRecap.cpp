/*
 * Stacks the recap from top to bottom: a check badge, a confirmation, a box with the number of
 * meals and the total, a divider, a second title and a button. content() sets the order and the
 * gaps, and each helper builds one block. The view keeps no state, and its one way out is the
 * button, which calls onTapGesture.
 */
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloMealPlannerRecap.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

// Shared by the badge, the summary's border and the button, so that their corners match.
constexpr double cornerRadius = 6;

View badge() {
    // The row is stretched before it is filled, so the colour spans the full width with the icon
    // in its middle.
    return HStack(tavloIcon(TavloIcons::check))
        | padding(24)
        | fullWidth()
        | background(TavloColor::brownishYellow)
        | clipRounded(cornerRadius);
}

View summary(const MealPlannerRecapViewParameters& params) {
    const auto row = HStack({.alignment = top},
        Text(countedText(&TavlocoreBudgetI18N::mealPlannerMealsForNumberOfMeals, params.numberOfMeals))
            | lirpFontStyle(fonts().bodyStyle),
        Spacer(),
        Text(currencyFormatted(params.totalPrice))
            | foregroundColor(TavloColor::primary)
            | lirpFontStyle(fonts().titleStyle));
    // The overlay takes the size of the padded row, which leaves 16 points between texts and
    // border. strokeBorder draws inward, so the line adds nothing to the box.
    return row | padding(16) | overlay(RoundedRectangle(cornerRadius).strokeBorder(tavloColor(TavloColor::border)));
}

View leaveButton(Action action) {
    const auto label = Text(Localization::myBudget().mealPlannerPromotion().localised())
        | lirpFontStyle(fonts().bodyBoldStyle);
    return Button(std::move(action), label)
        | padding(Edge::vertical, dimension().lPadding)
        | fullWidth()
        | foregroundColor(Color::white)
        | background(TavloColor::primary)
        | clipRounded(cornerRadius);
}

} // namespace

View TavloMealPlannerRecap::content(const MealPlannerRecapViewParameters& params) const {
    const auto& texts = Localization::myBudget();
    const auto column = VStack({.spacing = 32},
        badge(),
        Text(texts.mealPlannerProductAdded().localised())
            | multilineTextAlignment(center)
            | lirpFontStyle(fonts().titleStyle),
        summary(params),
        Divider() | frame({.height = 1}),
        Text(texts.mealPlannerDiscover().localised()) | lirpFontStyle(fonts().titleStyle),
        leaveButton(params.onTapGesture),
        Spacer());
    return column | padding(dimension().lPadding);
}

} // namespace tavlo::ui
