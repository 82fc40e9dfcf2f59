/*
 * Shows the meal count between two icons, in a capsule that opens the meals when tapped.
 */
#include "TavloUIiOSSDK/Templates/Catalog/TavloMealsInBasketButtonSuccess.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloMealsInBasketButtonSuccess::content(const MealsInBasketButtonSuccessParameters& params) const {
    const auto label = HStack({.spacing = dimension().lPadding},
        tintedIcon(TavloIcons::cutlery, TavloColor::standardLightText),
        Text(Localization::myMeals().mealsAddedNumberOfMeals(saturated(params.mealsCount)).localised())
            | lirpFontStyle(fonts().bodyBigBoldStyle)
            | foregroundColor(TavloColor::standardLightText),
        tintedIcon(TavloIcons::arrow, TavloColor::standardLightText));
    // The order matters: the inner padding widens the dark capsule, while the padding after the
    // clip leaves a clear margin around it.
    return Button(params.onNavigateToMyMeals, label | padding(dimension().lPadding))
        | background(TavloColor::darkestGray)
        | clipShape(Capsule())
        | padding(dimension().lPadding);
}

} // namespace tavlo::ui
