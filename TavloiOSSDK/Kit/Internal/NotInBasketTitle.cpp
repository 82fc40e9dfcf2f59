/*
 * Draws a toggle and, while it is open, a lazy stack with a row for each entry. A row reads its
 * entry's model, turns the ingredient and its availability into a parameter record and hands that
 * to the template. A tap goes the other way, as an event sent to the same core model.
 */
#include "TavloiOSSDK/Kit/Internal/NotInBasketTitle.h"

#include "TavloiOSSDK/Kit/Internal/WithoutNulls.h"
#include "TavloiOSSDK/Kit/Quantities.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketEntryInRecipeVM.h"

namespace tavlo {
namespace {

/// One row. It neither starts nor stops its entry's model.
struct NotInBasketProduct {
    std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel> entry;
    TypeSafeNotInBasketProduct productTemplate;
    std::int64_t guestsCount = 0;
    std::int64_t defaultRecipeGuest = 0;

    View body(Context& context) const {
        const auto productVM = context.stateObject<BasketEntryInRecipeVM>(entry);
        // The stack stays empty until the model has a basket entry.
        return VStack(ifPresent(productVM->entry.get(), [&](const TavlocoreBasketEntry& basketEntry) {
            return productTemplate.content(parameters(productVM->ingredient.get(), basketEntry.isUnavailable));
        }));
    }

    NotInBasketProductParameters parameters(const Ref<TavlocoreIngredient>& ingredient, bool isUnavailable) const {
        const auto attributes = attributesOf(ingredient);
        // Holds the entry by shared pointer, so the action still has its model if it outlives this
        // row.
        const Action replace = [entry = entry] {
            entry->setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry());
        };
        // An unavailable product gets an empty action. A missing quantity reads "0", and a missing
        // unit is blank.
        return {
            .ingredientName = ingredient->name,
            .ingredientQuantity = attributes.quantity.value_or("0"),
            .ingredientUnit = attributes.unit.value_or(""),
            .guestsCount = guestsCount,
            .defaultRecipeGuest = defaultRecipeGuest,
            .onAddToBasket = isUnavailable ? Action() : replace,
        };
    }
};

View rowsOf(const NotInBasketTitle& section) {
    // Nulls go first, so that a list of nothing but nulls also counts as empty.
    auto entries = withoutNulls(section.products);
    if (entries.empty()) return EmptyView();
    // The section is captured by copy, because a lazy stack can build rows after this call has
    // returned.
    return LazyVStack({}, ForEach(std::move(entries), std::identity(), [section](const auto& entry) {
        return NotInBasketProduct{entry, section.productTemplate, section.guestsCount, section.defaultRecipeGuest};
    }));
}

} // namespace

View NotInBasketTitle::body(Context& context) const {
    const auto isExpanded = context.state(false);
    return Group(
        buttonTemplate.content({
            .buttonText = title,
            .buttonPressed = isExpanded.get(),
            .onButtonAction = [isExpanded] { isExpanded.toggle(); },
        }),
        when(isExpanded.get(), [&] { return rowsOf(*this); }));
}

} // namespace tavlo
