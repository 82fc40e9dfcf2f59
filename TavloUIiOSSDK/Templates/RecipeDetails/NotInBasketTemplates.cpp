/*
 * Two templates serve the section of ingredients that are not in the basket: a title that opens
 * and closes it, and a card for each ingredient. Neither holds state; the open flag and the
 * callbacks come with the parameters.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/NotInBasketTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/Internal/LeftOutIngredient.h"
#include "TavloiOSSDK/Kit/Quantities.h"

namespace tavlo::ui {
namespace {

View caret(bool isOpen) {
    // Template rendering lets the grey apply to the icon. The rotations add up: 90 + 270 = 360
    // leaves a closed caret as drawn, and 90 + 180 = 270 gives the open one.
    return tavloIcon(TavloIcons::caret).resizable().asTemplate()
        | rotationEffect(degrees(90))
        | squareFrame(18)
        | foregroundColor(TavloColor::grayText)
        | rotationEffect(degrees(isOpen ? 180 : 270));
}

} // namespace

View TavloNotInBasketProduct::content(const NotInBasketProductParameters& params) const {
    const auto amount = scaledQuantityText(
        params.ingredientQuantity, params.ingredientUnit, params.guestsCount, params.defaultRecipeGuest);
    // Without a callback the card gets no button.
    return leftOutCard(
        leftOutBand(params.ingredientName, amount),
        when(bool(params.onAddToBasket), [&] { return chooseProductButton(params.onAddToBasket); }));
}

View TavloNotInBasketTitle::content(const BaseButtonParameters& params) const {
    const auto label = HStack(
        Text(params.buttonText)
            | lirpFontStyle(fonts().bodyBigStyle)
            | foregroundColor(TavloColor::standardDarkText),
        Spacer(),
        caret(params.buttonPressed));
    // The callback runs inside the animation, so the changes it makes to the state are animated.
    return Button([toggle = params.onButtonAction] { withAnimation(toggle); }, label)
        | padding(dimension().lPadding)
        | fullWidth();
}

} // namespace tavlo::ui
