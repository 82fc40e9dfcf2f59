/*
 * Cards for the four states of an ingredient's product are put together from shared lines. Added,
 * unadded and loading products use one outlined frame of fixed height, with the primary colour
 * marking what is in the basket. An ignored product takes the left-out card instead, which has no
 * set height. Taps go straight to the callbacks in the parameters, and nothing here remembers a
 * state.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/ProductTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Kit/TavloProductBase.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/Internal/LeftOutIngredient.h"
#include "TavloiOSSDK/Kit/Quantities.h"

namespace tavlo::ui {
namespace {

View card(const DimensionMeasures& dim, TavloColor borderColor, View content) {
    return std::move(content)
        | frame({.height = tavloProductHeight})
        | roundedOutline(borderColor, dim.mCornerRadius)
        | padding(Edge::horizontal, dim.mPadding);
}

View headerBand(const RecipeProductData& data, bool isInBasket) {
    // The unit goes before the quantity here. Both describe the ingredient, not the product's
    // pack, whose size is `capacity`.
    return TavloProductBase::ingredientNameAndAmount(
        data.ingredientName, data.ingredientUnit, data.ingredientQuantity, isInBasket);
}

// `onReplace` is whatever the caller wants behind the replace control: changing the product of an
// added card, choosing another for a proposed one.
View productLine(const RecipeProductData& data, const Action& onReplace) {
    return HStack(
        TavloProductBase::productImage(data.pictureURL, 72, 72),
        TavloProductBase::productTitleDescriptionWeightReplace(
            data.brand, data.name, data.capacity, data.isSponsored, onReplace));
}

View priceLine(const DimensionMeasures& dim, const RecipeProductData& data, View controls) {
    const auto price = TavloProductBase::productPrice(data.formattedProductPrice);
    // The spacer holds the price at the leading edge and the controls at the trailing one,
    // whatever their widths.
    return HStack({.spacing = dimension().lPadding}, price, Spacer(), std::move(controls))
        | padding(Edge::horizontal, dim.mlPadding);
}

View placeholderBar(const DimensionMeasures& dim, double width) {
    constexpr double linePlaceholderHeight = 13;
    return RoundedRectangle(dim.lCornerRadius).fill(tavloColor(TavloColor::lightBackground))
        | frame({.width = width, .height = linePlaceholderHeight});
}

} // namespace

View TavloRecipeDetailsAddedProductView::content(const RecipeDetailsAddedProductParameters& params) const {
    const auto& data = params.data;
    // The counter is locked while an update of the quantity is under way, and shows the quantity
    // it was given, not one of its own.
    const TavloProductBase::ProductCounter counter{
        .productQuantity = data.productQuantity,
        .isLocked = params.updatingQuantity,
        .updateQuantity = params.updateProductQuantity,
    };
    const auto lines = VStack(
        headerBand(data, /*isInBasket=*/true),
        productLine(data, params.onChangeProduct),
        priceLine(dim, data, counter),
        Spacer(0), // The line of shared recipes needs all the height that is left.
        TavloProductBase::showNumberOfSharedRecipes(data.numberOfOtherRecipesSharingThisIngredient));
    return card(dim, TavloColor::primary, lines);
}

View TavloRecipeDetailsUnaddedProductView::content(const RecipeDetailsUnaddedProductParameters& params) const {
    using enum TavlocoreComponentUiState;
    const auto& data = params.data;
    // Loading locks the buttons just as the locked status does, so neither ignoring nor adding can
    // be started again in the meantime.
    const bool isLocked = params.productStatus == locked || params.productStatus == loading;
    const auto buttons = TavloProductBase::ignoreOrAddProduct(isLocked, params.onIgnoreProduct, params.onAddProduct);
    // The two spacers share the height that is left, which centres the price line between the
    // product and the bottom of the card.
    const auto lines = VStack(
        headerBand(data, /*isInBasket=*/false),
        productLine(data, params.onChooseProduct),
        Spacer(),
        priceLine(dim, data, buttons),
        Spacer());
    return card(dim, TavloColor::lightBackground, lines);
}

View TavloRecipeDetailsIgnoredProductView::content(const RecipeDetailsIgnoredProductParameters& params) const {
    // The quantity is scaled to the current guests, which `headerBand` does not do.
    const auto band = ingredientNameAndAmount(params.ingredientName, params.ingredientUnit, params.ingredientQuantity,
        params.guestsCount, params.defaultRecipeGuest);
    return leftOutCard(band, chooseProductButton(params.onChooseProduct));
}

View TavloRecipeDetailsIgnoredProductView::ingredientNameAndAmount(const std::string& ingredientName,
    const std::optional<std::string>& ingredientUnit, const std::optional<std::string>& ingredientQuantity,
    std::int64_t guestCount, std::int64_t defaultRecipeGuest) {
    // The helper takes the quantity first and this method the unit first. Both have the same type,
    // so a swap would still compile.
    const auto amount = scaledQuantityText(ingredientQuantity, ingredientUnit, guestCount, defaultRecipeGuest);
    return leftOutBand(ingredientName, amount);
}

// This and the next method only forward to the shared pieces, so a template that reuses them
// matches the ignored card.
View TavloRecipeDetailsIgnoredProductView::willNotBeAddedText() {
    return willNotBeAddedLine();
}

View TavloRecipeDetailsIgnoredProductView::ignoreOrAddProduct(Action onChooseProduct) {
    return chooseProductButton(std::move(onChooseProduct));
}

View TavloRecipeDetailsLoadingProductView::content(const BaseLoadingParameters& /*params*/) const {
    const auto bars = VStack(placeholderBar(dim, 140), placeholderBar(dim, 160));
    // The bars are only 140 and 160 wide, so the full width is what stretches the outlined card to
    // the size of a real one.
    return card(dim, TavloColor::lightBackground, bars | fullWidth());
}

} // namespace tavlo::ui
