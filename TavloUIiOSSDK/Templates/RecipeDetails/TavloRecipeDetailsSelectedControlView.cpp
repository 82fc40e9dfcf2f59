/*
 * Turns the page selection into a two-tab bar and writes the tapped tab back through the same
 * binding. The bar keeps no selection itself: the highlight follows the binding's value at each
 * drawing.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsSelectedControlView.h"

#include "TavloUIiOSSDK/Kit/Internal/SlidingTabs.h"
#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloRecipeDetailsSelectedControlView::content(const RecipeDetailsSelectedControlParameters& params) const {
    using enum SelectedControlPage;
    const auto& selection = params.selection;
    // One radius rounds both the highlight and the whole bar.
    const auto radius = dimension().buttonCornerRadius;
    // The tab actions copy the binding, since they run after `params` is gone. Any page other than
    // shopping puts the highlight on the trailing tab. The highlight is clipped before it is
    // padded, so its own corners are round and a gap of 2 shows the track around it.
    const SlidingTabs tabs{
        .leadingTab = {Localization::recipeDetails().shopping().localised(), [selection] { selection.set(shopping); }},
        .trailingTab = {Localization::recipeDetails().cooking().localised(), [selection] { selection.set(cooking); }},
        .isLeadingSelected = selection.get() == shopping,
        .height = 50,
        .track = Rectangle().fill(tavloColor(TavloColor::lightBackground)),
        .highlight = Rectangle().fill(tavloColor(TavloColor::primary)) | clipRounded(radius) | padding(2),
        .activeColor = TavloColor::standardLightText,
        .inactiveColor = TavloColor::standardDarkText,
    };
    return tabs | clipRounded(radius) | padding(dimension().lPadding);
}

} // namespace tavlo::ui
