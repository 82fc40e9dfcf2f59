#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerSearch.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloMealPlannerSearch::content(const SearchParameters& params) const {
    const auto field = HStack({.spacing = 4},
        tintedIcon(TavloIcons::search, TavloColor::primary),
        TextField(Localization::itemSelector().search().localised(), params.searchText) | fullWidth());
    const auto bar = HStack({.spacing = 8},
        field | padding(dimension().mPadding) | roundedOutline(TavloColor::border, dimension().mCornerRadius),
        Button(params.onApply, tintedIcon(TavloIcons::filters, TavloColor::primary)));
    return bar | padding(dimension().lPadding);
}

} // namespace tavlo::ui
