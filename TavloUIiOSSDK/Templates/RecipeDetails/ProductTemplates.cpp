#include "TavloUIiOSSDK/Templates/RecipeDetails/ProductTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Kit/TavloProductBase.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/Internal/LeftOutIngredient.h"
#include "TavloiOSSDK/Kit/Quantities.h"

namespace tavlo::ui {
namespace {

View card(TavloColor borderColor, View content) {
    return std::move(content)
        | frame({.height = tavloProductHeight})
        | roundedOutline(borderColor, dimension().mCornerRadius)
        | padding(Edge::horizontal, dimension().mPadding);
}

View headerBand(const RecipeProductData& data, bool isInBasket) {
    return TavloProductBase::ingredientNameAndAmount(
        data.ingredientName, data.ingredientUnit, data.ingredientQuantity, isInBasket);
}

View productLine(const RecipeProductData& data, const Action& onReplace) {
    return HStack(
        TavloProductBase::productImage(data.pictureURL, 72, 72),
        TavloProductBase::productTitleDescriptionWeightReplace(
            data.brand, data.name, data.capacity, data.isSponsored, onReplace));
}

View priceLine(const RecipeProductData& data, View controls) {
    const auto price = TavloProductBase::productPrice(data.formattedProductPrice);
    return HStack({.spacing = dimension().lPadding}, price, Spacer(), std::move(controls))
        | padding(Edge::horizontal, dimension().mlPadding);
}

View placeholderBar(double width) {
    constexpr double linePlaceholderHeight = 13;
    return RoundedRectangle(dimension().lCornerRadius).fill(tavloColor(TavloColor::lightBackground))
        | frame({.width = width, .height = linePlaceholderHeight});
}

} // namespace

View TavloRecipeDetailsAddedProductView::content(const RecipeDetailsAddedProductParameters& params) const {
    const auto& data = params.data;
    const TavloProductBase::ProductCounter counter{
        .productQuantity = data.productQuantity,
        .isLocked = params.updatingQuantity,
        .updateQuantity = params.updateProductQuantity,
    };
    const auto lines = VStack(
        headerBand(data, /*isInBasket=*/true),
        productLine(data, params.onChangeProduct),
        priceLine(data, counter),
        Spacer(0), // The line of shared recipes needs all the height that is left.
        TavloProductBase::showNumberOfSharedRecipes(data.numberOfOtherRecipesSharingThisIngredient));
    return card(TavloColor::primary, lines);
}

View TavloRecipeDetailsUnaddedProductView::content(const RecipeDetailsUnaddedProductParameters& params) const {
    using enum TavlocoreComponentUiState;
    const auto& data = params.data;
    const bool isLocked = params.productStatus == locked || params.productStatus == loading;
    const auto lines = VStack(
        headerBand(data, /*isInBasket=*/false),
        productLine(data, params.onChooseProduct),
        Spacer(),
        priceLine(data, TavloProductBase::ignoreOrAddProduct(isLocked, params.onIgnoreProduct, params.onAddProduct)),
        Spacer());
    return card(TavloColor::lightBackground, lines);
}

View TavloRecipeDetailsIgnoredProductView::content(const RecipeDetailsIgnoredProductParameters& params) const {
    const auto band = ingredientNameAndAmount(params.ingredientName, params.ingredientUnit, params.ingredientQuantity,
        params.guestsCount, params.defaultRecipeGuest);
    return leftOutCard(band, chooseProductButton(params.onChooseProduct));
}

View TavloRecipeDetailsIgnoredProductView::ingredientNameAndAmount(const std::string& ingredientName,
    const std::optional<std::string>& ingredientUnit, const std::optional<std::string>& ingredientQuantity,
    std::int64_t guestCount, std::int64_t defaultRecipeGuest) {
    const auto amount = scaledQuantityText(ingredientQuantity, ingredientUnit, guestCount, defaultRecipeGuest);
    return leftOutBand(ingredientName, amount);
}

View TavloRecipeDetailsIgnoredProductView::willNotBeAddedText() {
    return willNotBeAddedLine();
}

View TavloRecipeDetailsIgnoredProductView::ignoreOrAddProduct(Action onChooseProduct) {
    return chooseProductButton(std::move(onChooseProduct));
}

View TavloRecipeDetailsLoadingProductView::content(const BaseLoadingParameters& /*params*/) const {
    return card(TavloColor::lightBackground, VStack(placeholderBar(140), placeholderBar(160)) | fullWidth());
}

} // namespace tavlo::ui
