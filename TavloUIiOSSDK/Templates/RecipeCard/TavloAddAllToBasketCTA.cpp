/*
 * One button is drawn in two colour schemes: white ink on the primary colour, or primary ink on
 * the light background once the recipe is in the basket. Icon and text share the ink, so they
 * change together.
 */
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloAddAllToBasketCTA.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloAddAllToBasketCTA::body() const {
    // White could not be read on the pale background.
    const auto ink = isCurrentlyInBasket ? TavloColor::primary : TavloColor::white;
    // A long text first shrinks, down to three quarters of its size, before its single line is
    // cut.
    const auto text = Text(buttonText)
        | foregroundColor(ink)
        | lirpFontStyle(fonts().subtitleStyle)
        | lineLimit(1)
        | multilineTextAlignment(leading)
        | minimumScaleFactor(0.75);
    return Button(callToAction, tintedIcon(TavloIcons::basket, ink, 24), text)
        | padding(dimension().mlPadding)
        | background(isCurrentlyInBasket ? TavloColor::lightBackground : TavloColor::primary)
        | clipRounded(dimension().buttonCornerRadius)
        | disabled(disableButton)
        | darkenView(disableButton);
}

} // namespace tavlo::ui
