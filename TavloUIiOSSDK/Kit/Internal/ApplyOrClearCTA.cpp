/*
 * Builds a white footer with two stacked buttons, both labelled through one helper so that their
 * text differs only in wording and colour.
 */
#include "TavloUIiOSSDK/Kit/Internal/ApplyOrClearCTA.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View label(const std::string& text, Tint color) {
    return Text(text) | lirpFontStyle(fonts().bodyBigStyle) | foregroundColor(color);
}

} // namespace

View ApplyOrClearCTA::body() const {
    // Padding and full width come before the background, so the fill covers the whole area; the
    // clip follows, to round that fill.
    const auto buttons = VStack(
        Button(apply, label(applyButtonText, Color::white))
            | padding(dimension().lPadding)
            | fullWidth()
            | background(TavloColor::primary)
            | clipRounded(dimension().sCornerRadius),
        Button(clear, label(clearButtonText, TavloColor::primary)) | padding(dimension().mPadding));
    return buttons | padding(dimension().mlPadding) | background(TavloColor::white);
}

} // namespace tavlo::ui
