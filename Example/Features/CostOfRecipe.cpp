/*
 * Shows what a recipe costs in all and for each guest, beside a counter of guests. The count is
 * kept as state of the body: a tap sets it, the body is built again, and both prices are asked for
 * with the new number.
 */
#include "Example/Features/CostOfRecipe.h"

#include "Example/App/Caption.h"
#include "TavloUIiOSSDK/Kit/Counters.h"
#include "TavloUIiOSSDK/Kit/GeneralTemplates.h"
#include "TavloUIiOSSDK/Parameters/RecipeCard/PriceParameters.h"

namespace example {
namespace {

// The flag chooses between the cost of the whole recipe and one guest's share. The number of
// guests is passed in both cases.
View price(const std::string& recipeId, std::int64_t guests, bool pricePerPerson) {
    const PriceParameters params({
        .pricePerPerson = pricePerPerson,
        .empty = DefaultEmptyView(),
        .loading = DefaultLoadingView{.size = 24},
    });
    return Price(params, recipeId, guests);
}

} // namespace

View CostOfRecipe::body(Context& context) const {
    // The count starts at 4 and the counter keeps it from 1 to 12, so the share is never asked for
    // zero guests.
    const auto guests = context.state<std::int64_t>(4);
    const TavloGuestCounter counter{
        .currentGuests = guests.get(),
        .minValue = 1,
        .maxValue = 12,
        .buttonColor = tavloColor(TavloColor::primary),
        .withBorder = true,
        .borderColor = tavloColor(TavloColor::border),
        .cornerRadius = dimension().mCornerRadius,
        .onCounterChanged = [guests](std::int64_t count) { guests.set(count); },
    };
    // The counter leads with a spacer, which would set it off from the lines below.
    return VStack({.alignment = leading, .spacing = 16},
        counter | fixedSize() | padding(Edge::leading, -defaultSpacing),
        VStack({.alignment = leading, .spacing = 2}, caption("In all"), price(recipeId, guests.get(), false)),
        VStack({.alignment = leading, .spacing = 2}, caption("Each"), price(recipeId, guests.get(), true)));
}

} // namespace example
