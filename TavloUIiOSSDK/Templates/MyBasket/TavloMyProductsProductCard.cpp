/*
 * Lays out one basket product as two rows above a divider: picture and description first, then
 * price and quantity counter. content() takes the description's parts from the three static
 * pieces, which need only their own arguments and can therefore stand alone. The two pieces that
 * may have nothing to show decide so themselves, and content() places them without a check.
 */
#include "TavloUIiOSSDK/Templates/MyBasket/TavloMyProductsProductCard.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Kit/ProductCapsules.h"
#include "TavloUIiOSSDK/Kit/TavloProductBase.h"

namespace tavlo::ui {

View TavloMyProductsProductCard::content(const MyProductsProductCardParameters& params) const {
    const auto& data = params.data;
    const auto description = VStack({.alignment = leading, .spacing = 4},
        productName(data.name),
        HStack(
            IngredientUnitBubble{data.capacity},
            showUnitOfMeasurement(data.pricePerUnitOfMeasurement, data.productUnit)),
        replaceButton(data.numberOfRecipesSharingThisIngredient, params.onReplaceProduct) | padding(Edge::top, 4),
        Spacer(0));
    // The spacer after the description takes up the spare width and keeps picture and text at the
    // leading edge. The one in the second row pushes price and counter to opposite edges.
    const auto product = VStack(
        HStack({.alignment = top, .spacing = 12},
            TavloProductBase::productImage(data.pictureURL, 100, 100) | clipRounded(8),
            description,
            Spacer(0)),
        HStack(
            TavloProductBase::productPrice(data.formattedProductPrice),
            Spacer(0),
            TavloProductBase::ProductCounter{data.productQuantity, params.isLocked, params.updateQuantity}));
    // The padding belongs to the product and not to the stack, so the divider still runs the
    // card's full width.
    return VStack({.spacing = 0}, product | padding(dimension().lPadding), Divider());
}

View TavloMyProductsProductCard::productName(const std::string& name) {
    return Text(name) | lirpFontStyle(fonts().bodyStyle) | foregroundColor(TavloColor::standardDarkText);
}

View TavloMyProductsProductCard::showUnitOfMeasurement(double pricePerUnitOfMeasurement,
    const std::string& productUnit) {
    // Negative prices and NaN fail this comparison just as 0 does.
    return when(pricePerUnitOfMeasurement > 0, [&] {
        return Text(currencyFormatted(pricePerUnitOfMeasurement) + " / " + productUnit)
            | lirpFontStyle(fonts().bodySmallStyle)
            | foregroundColor(TavloColor::grayText);
    });
}

View TavloMyProductsProductCard::replaceButton(std::int64_t numberOfRecipesSharingThisIngredient,
    Action onReplaceProduct) {
    // A negative count is treated like 0, and the action is then dropped unused.
    if (numberOfRecipesSharingThisIngredient < 1) return EmptyView();
    const auto label = Text(Localization::myProductsProduct().replace().localised())
        | font(Font::system(14, FontWeight::semibold))
        | foregroundColor(TavloColor::primary)
        | padding(Edge::vertical, 8);
    return Button(std::move(onReplaceProduct), label) | buttonStyle(ButtonStyle::plain);
}

} // namespace tavlo::ui
