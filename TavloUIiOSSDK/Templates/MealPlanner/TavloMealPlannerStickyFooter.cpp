#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerStickyFooter.h"

#include "TavloUIiOSSDK/Kit/Internal/RoundedCorner.h"
#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

struct WithRoundedCornersProgressViewStyle {
    Color progressColor;
    bool overBudget = false;
    double widthOfRectangles = 0;

    View makeBody(const ProgressViewStyleConfiguration& configuration) const {
        const auto fraction = configuration.fractionCompleted.value_or(0);
        const auto radius = dimension().lCornerRadius;
        const auto share = [&](double part) { return fixedFrame({part * widthOfRectangles, 10}); };
        constexpr auto leftEnd = Corner::topLeft | Corner::bottomLeft;
        constexpr auto rightEnd = Corner::topRight | Corner::bottomRight;

        const auto track = RoundedRectangle(radius) | share(1) | foregroundColor(TavloColor::lightBackground);
        const auto fill = Rectangle()
            | share(fraction)
            | foregroundColor(progressColor)
            | clipShape(RoundedCorner{radius, fraction > 0.99 ? Corner::all : leftEnd});
        const auto excess = Rectangle()
            | share(0.3)
            | foregroundColor(TavloColor::danger)
            | clipShape(RoundedCorner{radius, rightEnd});
        return ZStack({.alignment = leading}, track, fill, when(overBudget, HStack(Spacer(), excess)));
    }
};

struct TavloMealPlannerBudgetFooter {
    double budgetSpent = 0;
    double totalBudgetPermitted = 0;

    View body() const {
        const bool overBudget = budgetSpent > totalBudgetPermitted;
        const WithRoundedCornersProgressViewStyle style{
            .progressColor = tavloColor(TavloColor::primary),
            .overBudget = overBudget,
            .widthOfRectangles = 250,
        };
        const auto row = HStack({.spacing = dimension().lPadding},
            ProgressView(budgetSpent, totalBudgetPermitted, style),
            Text(currencyFormatted(budgetSpent))
                | lirpFontStyle(fonts().titleStyle)
                | foregroundColor(overBudget ? TavloColor::danger : TavloColor::success));
        return row | padding(Edge::top | Edge::horizontal, dimension().lPadding);
    }
};

struct TavloMealPlannerCTAFooter {
    Action onButtonAction;

    View body() const {
        const auto label = HStack(
            tintedIcon(TavloIcons::basket, TavloColor::white) | squareFrame(dimension().mButtonHeight),
            Text(Localization::recipe().add().localised())
                | lirpFontStyle(fonts().titleStyle)
                | padding(dimension().lPadding)
                | foregroundColor(TavloColor::white));
        const auto add = [action = onButtonAction] { withAnimation(action); };
        return Button(add, label) | fullWidth() | frame({.height = 50}) | background(TavloColor::primary);
    }
};

} // namespace

View TavloMealPlannerStickyFooter::content(const MealPlannerResultsFooterParameters& params) const {
    const auto column = VStack(
        TavloMealPlannerBudgetFooter{
            .budgetSpent = params.budgetSpent.get(),
            .totalBudgetPermitted = params.mealPlannerCriteria.availableBudget,
        },
        TavloMealPlannerCTAFooter{params.onValidateTapped});
    return column | frame({.height = params.heightOfFooter}) | background(TavloColor::white);
}

} // namespace tavlo::ui
