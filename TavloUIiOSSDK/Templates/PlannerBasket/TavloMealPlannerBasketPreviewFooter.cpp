/*
 * Wraps one filled, rounded button in a bar, and a tap on it calls onNavigateToRecap.
 */
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloMealPlannerBasketPreviewFooter.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloMealPlannerBasketPreviewFooter::content(const MealPlannerBasketFooterParamaters& params) const {
    const auto button = Button(params.onNavigateToRecap, Text(Localization::basket().continueShopping().localised()))
        | padding(dimension().lPadding)
        | fullWidth()
        | foregroundColor(Color::white)
        | background(TavloColor::primary)
        | lirpFontStyle(fonts().bodyBigBoldStyle)
        | clipRounded(dimension().buttonCornerRadius);
    // The frame is outermost: it sets the height that the bar takes in the layout, while the
    // background before it covers just the button and its paddings.
    return VStack(button)
        | padding(Edge::vertical, dimension().mPadding)
        | padding(Edge::horizontal, dimension().lPadding)
        | background(TavloColor::standardLightText)
        | frame({.height = params.footerHeight});
}

} // namespace tavlo::ui
