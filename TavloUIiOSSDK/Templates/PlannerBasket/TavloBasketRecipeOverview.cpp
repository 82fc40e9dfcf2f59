/*
 * Builds the basket's view of a recipe from two rows: headRow with picture, title, price per
 * person and buttons, and priceRow with the total and the guest counter. Everything is read from
 * the parameters, taps leave through their callbacks, and the host shows the outcome by passing
 * new data. While isReloading is set, a loader replaces the total and the counter is disabled. The
 * recipe must not be null.
 */
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloBasketRecipeOverview.h"

#include "TavloUIiOSSDK/Kit/Counters.h"
#include "TavloUIiOSSDK/Kit/Internal/TrashIcon.h"
#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo::ui {
namespace {

View picture(const Ref<TavlocoreRecipe>& recipe) {
    // A picture that is not square overflows the frame, and the clipping cuts what sticks out. At
    // 120 points high, a 3:2 picture is 180 wide; topLeading keeps its left 120 and loses 60 on
    // the right.
    return AsyncImage(pictureURL(recipe), [](const Image& image) { return image.resizable() | scaledToFill(); })
        | squareFrame(120, topLeading)
        | clipRounded(12)
        | clipped();
}

View titleLine(const BasketRecipeOverviewParameters& params) {
    const auto line = HStack({.alignment = top},
        Text(title(params.data.recipe))
            | lirpFontStyle(fonts().titleMediumStyle)
            | foregroundColor(TavloColor::standardDarkText),
        Spacer(),
        Button(params.onDeleteRecipe, trashIcon(TavloColor::primaryText)));
    return line | fullWidth();
}

View detailsButton(const BasketRecipeOverviewParameters& params) {
    const auto label = Text(Localization::recipe().showDetails().localised())
        | lirpFontStyle(fonts().bodyBigBoldStyle)
        | foregroundColor(TavloColor::primaryText);
    // The id is read while the view is built, which is why the recipe must not be null. The lambda
    // holds copies, as params may be gone by the time of the tap.
    const auto show = [action = params.onShowRecipeDetails, id = params.data.recipe->id] { callIfSet(action, id); };
    return Button(show, label) | padding(Edge::top, dimension().sPadding);
}

View expandButton(const BasketRecipeOverviewParameters& params) {
    const auto caret = tintedIcon(TavloIcons::caret, TavloColor::standardDarkText)
        | rotationEffect(degrees(params.data.isExpanded ? 90 : 0));
    // The host's callback runs inside withAnimation, so a change of isExpanded that it makes turns
    // the caret smoothly between 0 and 90 degrees.
    return Button([expand = params.onExpand] { withAnimation(expand); }, caret)
        | padding(Edge::trailing, dimension().lPadding);
}

View headRow(const BasketRecipeOverviewParameters& params) {
    const auto& data = params.data;
    const auto texts = VStack({.alignment = leading},
        titleLine(params),
        Text(pricePerPersonWithText(data.price, data.guests))
            | lirpFontStyle(fonts().bodyBigLightStyle)
            | foregroundColor(TavloColor::grayText),
        HStack(detailsButton(params), Spacer(), when(data.isExpandable, expandButton(params))));
    // This height covers the head row alone. The price row and the top padding come on top of it,
    // so the whole view is taller than the card's dimensions.
    return HStack(picture(data.recipe), texts | padding(Edge::leading, dimension().sPadding))
        | frame({.height = params.recipeCardDimensions.height, .alignment = topLeading});
}

View priceRow(const BasketRecipeOverviewParameters& params) {
    const auto& data = params.data;
    const auto price = Text(currencyFormatted(data.price))
        | lirpFontStyle(fonts().bodyBigBoldStyle)
        | foregroundColor(TavloColor::primary);
    // At least one guest always remains, as the range is 1 to 99. Both flags follow isReloading,
    // so the number cannot be tapped on while a new price is awaited.
    const TavloCounterView counter{
        .count = data.guests,
        .isLoading = data.isReloading,
        .isDisable = data.isReloading,
        .minValue = 1,
        .maxValue = 99,
        .onCounterChanged = params.onUpdateGuests,
    };
    // A counter keeps its own count, so it starts afresh when the guests change, as they may on another page.
    return HStack(
        when(data.isReloading, ProgressLoader(TavloColor::primary, 14), price),
        Spacer(),
        counter | id(data.guests));
}

} // namespace

View TavloBasketRecipeOverview::content(const BasketRecipeOverviewParameters& params) const {
    return VStack({.alignment = leading, .spacing = 0}, headRow(params), priceRow(params))
        | padding(Edge::horizontal, 16)
        | padding(Edge::top, dimension().sPadding);
}

} // namespace tavlo::ui
