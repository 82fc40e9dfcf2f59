#include "TavloUIiOSSDK/Templates/RecipeCard/TavloAddAllToBasketCTA.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloAddAllToBasketCTA::body() const {
    const auto text = Text(buttonText)
        | foregroundColor(TavloColor::white)
        | lirpFontStyle(fonts().subtitleStyle)
        | lineLimit(1)
        | multilineTextAlignment(leading)
        | minimumScaleFactor(0.75);
    return Button(callToAction, tintedIcon(TavloIcons::basket, TavloColor::white, 24), text)
        | padding(dimension().mlPadding)
        | background(isCurrentlyInBasket ? TavloColor::lightBackground : TavloColor::primary)
        | clipRounded(dimension().buttonCornerRadius)
        | disabled(disableButton)
        | darkenView(disableButton);
}

} // namespace tavlo::ui
