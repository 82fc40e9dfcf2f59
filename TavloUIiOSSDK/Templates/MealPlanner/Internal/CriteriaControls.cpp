/*
 * Provides the budget field and the submit button's progress view. The field sets a currency
 * beside a number input that writes through the binding it was given, so no copy of the amount is
 * kept here.
 */
#include "TavloUIiOSSDK/Templates/MealPlanner/Internal/CriteriaControls.h"

#include "TavloUIiOSSDK/Kit/Internal/Steppers.h"

namespace tavlo::ui {
namespace {

struct Currency {
    std::string currency;

    /// Made smaller, where the row is narrow, before the budget beside it is cut short.
    View body() const {
        // The text may shrink to half its size.
        return Text(currency)
            | lirpFontStyle(fonts().bodyBigStyle)
            | minimumScaleFactor(0.5)
            | padding(dimension().mPadding);
    }
};

struct Budget {
    Binding<double> budget;

    View body() const {
        return TextField("", budget, NumberFormatter(), KeyboardType::numberPad)
            | lirpFontStyle(fonts().bodyBigBoldStyle)
            | multilineTextAlignment(leading)
            | padding(dimension().mPadding);
    }
};

} // namespace

View TavloMealPlannerBudget::body() const {
    // No spacing, so that the divider touches both halves; each half brings its own padding.
    const auto field = HStack({.spacing = 0},
        Currency{currency},
        Divider() | background(TavloColor::lightBackground),
        Budget{budget});
    // Without a caption the outlined field stands alone.
    return VStack({.spacing = dimension().sPadding},
        ifPresent(caption, [](const std::string& text) { return MandatoryTextField{text}; }),
        field
            | fullWidth()
            | frame({.height = controlHeight})
            | roundedOutline(TavloColor::lightBackground, dimension().sCornerRadius, 0.5));
}

View submitProgress() {
    return ProgressLoader(Color::white, 60) | scaleEffect(0.5);
}

} // namespace tavlo::ui
