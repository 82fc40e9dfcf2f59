/*
 * Three small price views share one helper, so a price keeps the title font wherever it appears
 * and only its colour varies. Only the first can split a total among guests. The second formats a
 * figure that must already be one guest's share, and the third prints its string as received.
 */
#include "TavloUIiOSSDK/Templates/RecipeCard/PriceViews.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View priceText(std::string price, TavloColor color) {
    return Text(std::move(price)) | foregroundColor(color) | lirpFontStyle(fonts().titleStyle);
}

} // namespace

View TavloPriceView::content(double price, std::int64_t guests, const std::string& /*currency*/) const {
    // The namespace is needed: inside this method the plain name means the bool member, which
    // hides the free function.
    auto text = pricePerPerson ? tavlo::pricePerPerson(price, guests) : currencyFormatted(price);
    return priceText(std::move(text), TavloColor::primary);
}

View TavloPricePerPerson::body() const {
    return VStack({.alignment = leading, .spacing = 1},
        priceText(currencyFormatted(pricePerGuest), TavloColor::primary),
        Text(Localization::myMeals().perPerson().localised())
            | foregroundColor(TavloColor::grayText)
            | lirpFontStyle(fonts().bodyStyle));
}

View PriceInMyBasket::body() const {
    return VStack({.alignment = leading},
        priceText(totalPriceInBasket, TavloColor::primaryText),
        Text(Localization::recipeDetails().inMyBasket().localised())
            | foregroundColor(TavloColor::primaryText)
            | lirpFontStyle(fonts().bodyExtraSmallStyle));
}

} // namespace tavlo::ui
