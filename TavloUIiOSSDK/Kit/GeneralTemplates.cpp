/*
 * Supplies ready-made content for the empty, error, background, loading and title places of a
 * page. Each content() builds a fresh view from its parameters and from shared texts, fonts and
 * colours, and writes nothing back. Actions such as retrying go straight to the callback found in
 * the parameters.
 */
#include "TavloUIiOSSDK/Kit/GeneralTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View centredText(std::string text, TavloColor color, const LirpFontStyle& style) {
    return Text(std::move(text)) | foregroundColor(color) | lirpFontStyle(style) | multilineTextAlignment(center);
}

} // namespace

View TavloGeneralEmpty::content(const BaseEmptyParameters& params) const {
    const auto& texts = Localization::catalog();
    return VStack({.spacing = dimension().mPadding},
        tavloIcon(TavloIcons::feelingBlue),
        centredText(texts.noRecipeFound().localised(), TavloColor::standardDarkText, fonts().subtitleStyle),
        when(bool(params.onOptionalCallback), [&] {
            // The second text appears only as the label of a button, so without a callback there
            // is no offer to search again.
            return Button(params.onOptionalCallback,
                centredText(texts.tryAnotherSearch().localised(), TavloColor::primary, fonts().titleStyle));
        }));
}

View DefaultEmptyView::content(const BaseEmptyParameters& /*params*/) const {
    // A stack with no children measures zero and is voided, so it shows nothing.
    return HStack();
}

View DefaultErrorView::content(const BaseErrorParameters& params) const {
    return VStack(
        Text(Localization::error().generic().localised()) | foregroundColor(TavloColor::danger),
        Button(params.onOptionalCallback,
            Text(Localization::error().retry().localised()) | foregroundColor(Color::blue) | padding()));
}

View DefaultBackgroundView::content(const BaseBackgroundParameters& /*params*/) const {
    // As in DefaultEmptyView, an empty stack stands for nothing at all.
    return HStack();
}

View DefaultLoadingView::content(const BaseLoadingParameters& /*params*/) const {
    return ProgressLoader(TavloColor::primary, size);
}

View DefaultTitleView::content(const TitleParameters& params) const {
    // No spacing is given, so the title and the subtitle are defaultSpacing apart, which is 8.
    return VStack(
        Text(params.title) | lirpFontStyle(fonts().titleBigStyle) | foregroundColor(TavloColor::primary),
        ifPresent(params.subtitle, [](const std::string& subtitle) {
            return Text(subtitle) | lirpFontStyle(fonts().titleSmallStyle) | foregroundColor(TavloColor::primary);
        }));
}

} // namespace tavlo::ui
