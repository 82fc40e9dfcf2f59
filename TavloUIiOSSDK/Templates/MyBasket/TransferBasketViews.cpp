/*
 * Draws three layers for the transfer of a basket to a retailer: a bottom sheet with two choices,
 * a centred card with one button, and a web page below a close button. The first two share the
 * heading and the retailer text. The helpers return views or modifiers, which the content methods
 * chain, and a tap goes straight to a callback from the parameters.
 */
#include "TavloUIiOSSDK/Templates/MyBasket/TransferBasketViews.h"

#include "Platform/Foundation/Format.h"
#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/Kit/TavloWebView.h"

namespace tavlo::ui {
namespace {

View heading(const LirpFontStyle& style) {
    return Text(Localization::basket().basketTranser().localised()) | lirpFontStyle(style);
}

// Localises the key twice, with the name and with a fixed argument, and compares the results. If
// they differ, the name is already in the text, which is shown as it stands. If they are equal,
// the text is taken as a format and the name is filled in here.
View retailerText(const std::string& name) {
    const auto text = Localization::basket().basketTranserToRetailerName(name).localised();
    // A text that the core has put the name into is no format: the name may hold percent signs.
    const bool holdsName = text != Localization::basket().basketTranserToRetailerName("").localised();
    return Text(holdsName ? text : formatted(text, {name})) | lirpFontStyle(fonts().bodyMediumStyle);
}

Modifier buttonInsets() {
    return padding({.top = 8, .leading = 16, .bottom = 8, .trailing = 16});
}

Modifier filledCapsule() {
    return background(Capsule().fill(tavloColor(TavloColor::primary)));
}

// The insets come last, so a fill that the caller adds, as the continue button does, lies behind
// them too.
View wideButton(const TavlocoreLocalisationKey& key, Tint color, const Action& action) {
    return Button(action, Text(key.localised())) | fullWidth() | foregroundColor(color) | buttonInsets();
}

// Only the color ignores the safe area. The view in front of it stays inside.
Modifier backdrop(Color color, Edge edges = Edge::all) {
    return background(color | ignoresSafeArea(edges));
}

} // namespace

View TransferBasketAbortOrContinueView::content(const TransferBasketAbortOrContinueViewParameters& params) const {
    const auto sheet = VStack({.alignment = leading},
        heading(fonts().bodyMediumBoldStyle) | padding(Edge::vertical, 16),
        retailerText(params.retailerName) | padding(Edge::bottom, 16),
        wideButton(Localization::basket().basketTranserContinue(), Color::white, params.onContinue) | filledCapsule(),
        wideButton(Localization::basket().basketTranserAbort(), TavloColor::primary, params.onAbort));
    // The spacer pushes the sheet down. Its white runs on below the safe area at the bottom only,
    // while the dimming covers every edge.
    return VStack(Spacer(), sheet | padding(Edge::horizontal) | fullWidth() | backdrop(Color::white, Edge::bottom))
        | backdrop(Color::black.opacity(0.2));
}

View TransferBasketLoadingView::content(const TransferBasketLoadingViewParameters& params) const {
    const auto card = VStack(
        heading(fonts().bodyBoldStyle) | padding(Edge::bottom, 4),
        retailerText(params.retailerName) | padding(Edge::bottom, 4),
        Button(params.onAction,
            LocalizedText("Ok") | foregroundColor(Color::white) | buttonInsets() | filledCapsule()));
    // fullWidth follows the card's own background, so it widens the dimmed layer and not the white
    // card.
    return VStack(Spacer(), card | padding() | background(Color::white) | clipRounded(8), Spacer())
        | fullWidth()
        | backdrop(Color::gray.opacity(0.2));
}

View TransferBasketWebviewView::content(const TransferBasketWebviewParameters& params) const {
    const auto close = Button(params.onDismiss, Text(Localization::basket().basketTranserClose().localised()));
    return VStack(HStack(close | padding(), Spacer()), TavloWebView{params.url})
        | fullWidth()
        | backdrop(Color::white)
        | navigationBarHidden();
}

} // namespace tavlo::ui
