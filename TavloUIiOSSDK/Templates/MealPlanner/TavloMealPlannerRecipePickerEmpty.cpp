#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerRecipePickerEmpty.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloMealPlannerRecipePickerEmpty::content(const BaseEmptyParameters& /*params*/) const {
    const auto message = Text(Localization::catalog().noRecipeFound().localised());
    return VStack(
        message | lirpFontStyle(fonts().titleStyle) | padding(Edge::top, 35),
        message | lirpFontStyle(fonts().subtitleStyle),
        Spacer());
}

} // namespace tavlo::ui
