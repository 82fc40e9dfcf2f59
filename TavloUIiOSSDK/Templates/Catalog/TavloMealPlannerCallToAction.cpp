/*
 * Draws the planner's banner as a single button, with two lines of text and a caret over a
 * darkened picture.
 */
#include "TavloUIiOSSDK/Templates/Catalog/TavloMealPlannerCallToAction.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View line(std::string text, const LirpFontStyle& style) {
    return Text(std::move(text)) | fullWidth(leading) | lirpFontStyle(style) | foregroundColor(TavloColor::unpureWhite);
}

// Black shows through the picture at 0.6 opacity, which keeps the light text readable. A banner
// 100 high shifts the picture down by 40.
View backdrop(const GeometryProxy& banner) {
    return ZStack(
        Color::black,
        tavloIcon(TavloIcons::mealPlannerCTA).resizable()
            | scaledToFill()
            | opacity(0.6)
            | frame({.width = banner.size.width, .height = banner.size.height})
            | offset({0, banner.size.height / 2.5}));
}

} // namespace

View TavloMealPlannerCallToAction::content(const MealPlannerCTAViewParameters& params) const {
    const auto& texts = Localization::myBudget();
    const auto row = HStack(
        VStack(
            line(texts.myBudget().localised(), fonts().titleBigStyle),
            Spacer() | frame({.height = 10}),
            line(texts.myBudgetSubtext().localised(), fonts().titleMediumStyle)),
        Spacer(),
        tintedIcon(TavloIcons::caret, TavloColor::white));
    // The reader sits in the background, so it gets the button's size. Clipping comes last to cut
    // off the shifted picture where it overflows.
    return Button(params.onTapGesture, row | padding(Edge::vertical, 30) | padding())
        | frame({.maxWidth = infinity, .minHeight = 100})
        | background(GeometryReader(backdrop))
        | clipRounded(dimension().buttonCornerRadius);
}

} // namespace tavlo::ui
