#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerRecipePlaceholder.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

constexpr Size recipeCardSize{175, 175};

View dashedLine() {
    return Rectangle().stroke({.lineWidth = 1, .dash = {4, 6}})
        | foregroundColor(TavloColor::primary)
        | frame({.height = 1});
}

View plusButton(const Action& action) {
    const auto square = RoundedRectangle(dimension().sCornerRadius).fill(tavloColor(TavloColor::primary))
        | squareFrame(dimension().xlButtonHeight)
        | overlay(tintedIcon(TavloIcons::plus, TavloColor::white) | squareFrame(dimension().mButtonHeight));
    return Button(action, square) | buttonStyle(ButtonStyle::plain);
}

} // namespace

View TavloMealPlannerRecipePlaceholder::content(const MealPlannerRecipePlaceholderParameters& params) const {
    const auto outline = VStack(dashedLine(), Spacer(), dashedLine());
    const auto invitation = VStack({.spacing = dimension().lPadding},
        plusButton(params.onTapGesture),
        Text(Localization::myBudget().addMealIdea().localised())
            | fontWeight(FontWeight::bold)
            | foregroundColor(TavloColor::primary));
    return VStack(ZStack(outline, invitation)) | frame({.height = recipeCardSize.height});
}

} // namespace tavlo::ui
