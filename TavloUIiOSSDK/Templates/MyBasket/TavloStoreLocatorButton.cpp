/*
 * Builds one button whose label holds the given text at the leading edge and a white capsule at
 * the trailing edge, with a spacer between them. The capsule has no action of its own: it is part
 * of the label, so onButtonAction serves both.
 */
#include "TavloUIiOSSDK/Templates/MyBasket/TavloStoreLocatorButton.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View changeCapsule() {
    const auto row = HStack(
        tintedIcon(TavloIcons::swap, TavloColor::primary, 15),
        Text(Localization::storeLocatorButton().cta().localised())
            | lirpFontStyle(fonts().bodyStyle)
            | foregroundColor(TavloColor::primary));
    // The order counts: the paddings before the fill make room inside the capsule, while the last
    // one lies outside it.
    return row
        | padding(Edge::vertical, dimension().mPadding)
        | padding(Edge::horizontal, dimension().mlPadding)
        | background(Capsule().fill(tavloColor(TavloColor::white)))
        | padding(Edge::vertical, dimension().mPadding);
}

} // namespace

View TavloStoreLocatorButton::content(const BaseButtonParameters& params) const {
    const auto label = HStack(
        Text(params.buttonText) | lirpFontStyle(fonts().subtitleStyle) | foregroundColor(TavloColor::primary),
        Spacer(),
        changeCapsule());
    return Button(params.onButtonAction, label)
        | padding(Edge::horizontal, dimension().lPadding)
        | fullWidth()
        | background(TavloColor::primaryBackground);
}

} // namespace tavlo::ui
