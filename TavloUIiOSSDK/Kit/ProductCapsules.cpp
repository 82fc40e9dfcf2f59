/*
 * Draws both product tags with one capsule helper, so they share font, text colour and padding but
 * differ in fill.
 */
#include "TavloUIiOSSDK/Kit/ProductCapsules.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View capsule(std::string text, TavloColor fill) {
    return Text(std::move(text))
        | lirpFontStyle(fonts().bodySmallStyle)
        | foregroundColor(TavloColor::standardDarkText)
        | padding(dimension().mPadding)
        | background(Capsule().fill(tavloColor(fill)));
}

} // namespace

View TavloSponsoredTag::body() const {
    // The outline is an overlay, so it adds nothing to the space that the tag takes.
    return capsule(Localization::recipeDetailsProduct().sponsored().localised(), TavloColor::standardLightText)
        | overlay(Capsule().stroke(tavloColor(TavloColor::standardDarkText)));
}

View IngredientUnitBubble::body() const {
    return capsule(capacity, TavloColor::lightBackground);
}

} // namespace tavlo::ui
