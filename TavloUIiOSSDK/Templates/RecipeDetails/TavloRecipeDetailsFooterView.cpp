/*
 * Builds the bar at the bottom of the recipe page and picks one of three faces for it. Cook-only
 * mode is tested first and shows just a price per person, whatever the price status is. Otherwise
 * a busy face stands in while prices or ingredients are being worked on, and the ready face
 * follows with the basket price and one button. The faces share the same padding, white background
 * and height of 70, so the bar doesn't jump when one replaces another.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsFooterView.h"

#include "TavloUIiOSSDK/Kit/Internal/LoadingButton.h"
#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/PriceViews.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloAddAllToBasketCTA.h"

namespace tavlo::ui {
namespace {

// Any one of the three conditions is enough. The result swaps the whole face, so the ready face's
// button isn't on screen while an addition is running.
bool isButtonDisabled(const RecipeDetailsFooterParameters& params) {
    using enum TavlocoreComponentUiState;
    return params.priceStatus == locked || params.priceStatus == loading || params.isAddingAllIngredients;
}

struct CookOnlyModeFooter {
    double recipeStickerPrice = 0;
    std::int64_t numberOfGuests = 0;

    // A price of 12 for 4 guests gives 3 per person. With no guests the result is 0, which avoids
    // a division by zero. A recipe price of 0 draws no text.
    View body() const {
        const auto pricePerGuest = numberOfGuests > 0 ? recipeStickerPrice / double(numberOfGuests) : 0;
        return HStack(Spacer(), when(recipeStickerPrice != 0, TavloPricePerPerson{pricePerGuest}), Spacer());
    }
};

struct ContinueMyShoppingCTA {
    Action callToAction;
    std::string buttonText;
    bool disableButton = false;

    View body() const {
        const auto label = Text(buttonText)
            | foregroundColor(TavloColor::primary)
            | lirpFontStyle(fonts().subtitleStyle);
        return Button(callToAction, label)
            | padding(dimension().mlPadding)
            | roundedOutline(TavloColor::primary, dimension().buttonCornerRadius)
            | disabled(disableButton)
            | darkenView(disableButton);
    }
};

View addAllButton(const RecipeDetailsFooterParameters& params) {
    const auto count = params.ingredientsStatus.count;
    const auto words = countedText(&TavlocoreIngredientI18N::addProductNumberOfProducts, count);
    return TavloAddAllToBasketCTA{
        .callToAction = params.callToAction,
        .buttonText = words + " (" + currencyFormatted(params.totalPriceOfRemainingProducts) + ")",
    };
}

View busyFace() {
    return Group(ProgressLoader(Color::primary, 24), Spacer(), LoadingButton());
}

// The same `callToAction` sits behind both buttons: the ingredient status changes the look and the
// words, not the action passed on. The spacer stays when there is no basket price, which keeps the
// button at the trailing end.
View readyFace(const RecipeDetailsFooterParameters& params) {
    const auto price = params.totalPriceOfProductsAdded;
    return Group(
        when(price > 0, [&] { return PriceInMyBasket{currencyFormatted(price)}; }),
        Spacer(),
        when(params.ingredientsStatus.type == TavlocoreIngredientStatusTypes::noMoreToAdd,
            ContinueMyShoppingCTA{params.callToAction, Localization::recipeDetails().continueShopping().localised()},
            [&] { return addAllButton(params); }));
}

} // namespace

View TavloRecipeDetailsFooterView::content(const RecipeDetailsFooterParameters& params) const {
    const auto face = when(params.cookOnlyMode,
        CookOnlyModeFooter{params.recipeStickerPrice, params.numberOfGuests},
        [&] { return when(isButtonDisabled(params), &busyFace, [&] { return readyFace(params); }); });
    return HStack({.spacing = 0}, face)
        | padding(dimension().lPadding)
        | fullWidth()
        | frame({.height = 70})
        | background(Color::white);
}

} // namespace tavlo::ui
