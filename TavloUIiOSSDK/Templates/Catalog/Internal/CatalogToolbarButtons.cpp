/*
 * Draws the toolbar's two kinds of button, which share their icon, badge colours and badge text
 * style through the helpers below.
 */
#include "TavloUIiOSSDK/Templates/Catalog/Internal/CatalogToolbarButtons.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

// The icon is used as a template so that it takes the text colour instead of its own.
View glyph(const Image& icon) {
    return icon.asTemplate().resizable()
        | frame({.width = 25, .height = 24})
        | foregroundColor(TavloColor::standardDarkText);
}

View badgeDisc() {
    return Circle().fill(tavloColor(TavloColor::standardDarkText));
}

View badgeText(const View& number) {
    return number | lirpFontStyle(fonts().bodyStyle) | foregroundColor(TavloColor::standardLightText);
}

} // namespace

View CatalogToolbarButtonFormat::body() const {
    // The disc is 20 wide and moves 15 to the right, so 5 of it still overlap the 30-wide button;
    // the shift of 10 lifts half of it above the top.
    const auto badge = when(badgeNumber >= 1, [&] {
        return badgeDisc()
            | squareFrame(20)
            | overlay(badgeText(LocalizedText("%lld", {badgeNumber})))
            | offset({15, -10});
    });
    return Button(action, glyph(icon)) | frame({.width = 30}) | overlay(badge, topTrailing);
}

View CatalogToolbarFullSizeButtonFormat::body() const {
    const auto label = HStack({.spacing = dimension().sPadding},
        glyph(icon),
        Text(text) | lirpFontStyle(fonts().bodyStyle) | foregroundColor(TavloColor::standardDarkText),
        when(badgeNumber >= 1, [&] {
            // Here the disc is the number's background, so it grows with the padded text instead
            // of keeping a fixed size.
            return badgeText(Text(std::to_string(badgeNumber)))
                | padding(dimension().mPadding)
                | background(badgeDisc());
        }));
    return Button(action, label | padding(dimension().mPadding))
        | frame({.height = 45})
        | fullWidth()
        | roundedBackground(TavloColor::lightGray, dimension().xlCornerRadius);
}

} // namespace tavlo::ui
