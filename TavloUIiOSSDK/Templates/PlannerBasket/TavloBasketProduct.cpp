/*
 * Builds a basket product from two rows: picture, texts and delete button above, prices, swap
 * button and stepper below. The stepper works on params.quantity itself, and a change of that
 * value is then passed on to onQuantityChanged. The other buttons just call the action that they
 * were given.
 */
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloBasketProduct.h"

#include "TavloUIiOSSDK/Kit/Internal/Steppers.h"
#include "TavloUIiOSSDK/Kit/Internal/TrashIcon.h"
#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View productRow(const BasketProductParameters& params) {
    const auto& data = params.data;
    const auto summary = HStack({.alignment = top},
        VStack({.alignment = leading, .spacing = dimension().sPadding},
            Text(data.name) | lirpFontStyle(fonts().bodyBoldStyle),
            Text(data.description) | lirpFontStyle(fonts().bodyStyle)),
        Spacer(),
        Button(params.onDeleteProduct, trashIcon(TavloColor::primaryText)) | padding(dimension().mlPadding));
    // The summary takes all the width beside the picture, which gives its spacer the room to push
    // the trash button to the trailing edge.
    return HStack({.spacing = dimension().lPadding},
        AsyncImage(data.pictureURL, [](const Image& image) { return image.resizable() | squareFrame(96); }),
        summary | fullWidth());
}

View prices(const BasketProductData& data) {
    // Only the unit price needs the currency by itself: 2.4 becomes "2.40 / " and then the
    // localised currency.
    const auto currency = Localization::price().currency().localised();
    return VStack(
        Text(currencyFormatted(data.price))
            | lirpFontStyle(fonts().bodyBigBoldStyle)
            | foregroundColor(TavloColor::primary),
        Text(formatted("%.2f / %@", {data.unitPrice, currency})) | lirpFontStyle(fonts().bodySmallStyle));
}

View swapButton(Action action) {
    const auto label = HStack(
        tavloIcon(TavloIcons::swap),
        Text(Localization::basket().swapProduct().localised())
            | lirpFontStyle(fonts().bodyMediumBoldStyle)
            | foregroundColor(TavloColor::primary));
    // On a phone, the stepper beside it would leave the label no room at all.
    return Button(std::move(action), label) | fixedSize(Axes::horizontal);
}

View stepper(const BasketProductParameters& params) {
    // The range starts at 0, so the host's callback must be ready for a quantity of 0 as well as
    // for onDeleteProduct.
    const TavloStepper packs{.value = params.quantity, .minValue = 0, .maxValue = 10};
    // onChange watches the value and not the taps, so the callback follows the quantity wherever
    // the change comes from.
    return packs | onChange(params.quantity.get(), orNothing(params.onQuantityChanged)) | frame({.width = 140});
}

} // namespace

View TavloBasketProduct::content(const BasketProductParameters& params) const {
    const auto controls = HStack({.spacing = 12}, swapButton(params.onChangeProduct), stepper(params));
    return VStack({.alignment = leading},
        productRow(params) | fullWidth(),
        HStack(prices(params.data), Spacer(), controls) | fullWidth());
}

} // namespace tavlo::ui
