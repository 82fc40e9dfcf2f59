/*
 * Shows the beginning of a recipe: a few ingredients for a number of guests that the shopper can
 * change, and a few steps to tick off. The number and the ticks are kept in the context's state,
 * and `body` works out its rows from them each time it runs. A half with no rows is left out,
 * caption included.
 */
#include "Example/Features/RecipeAtAGlance.h"

#include "Example/App/Caption.h"
#include "TavloUIiOSSDK/Kit/Counters.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/IngredientsTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/StepsTemplates.h"
#include "tavlocore/QuantityFormatter.h"
#include "tavlocore/Saturated.h"

namespace example {
namespace {

// Limits both lists and is also the size of `checked`, so each step shown has its own tick.
constexpr std::size_t shown = 3;

View ingredientRow(const TavlocoreIngredient& ingredient, std::int64_t guests, std::int32_t recipeGuests) {
    // `value_or` returns a temporary, which this reference keeps alive until the function ends.
    // Without attributes the row falls back to the ingredient's own name and to an empty quantity
    // and unit.
    const auto& attributes = ingredient.attributes.value_or(TavlocoreIngredientAttributes{});
    const auto& formatter = TavlocoreQuantityFormatter::companion();
    const auto quantity = attributes.quantity.value_or("");
    const auto value = formatter.realQuantitiesQuantity(quantity, saturated(guests), recipeGuests);
    return TavloRecipeDetailsIngredientRow{
        .ingredientName = attributes.name.value_or(ingredient.name),
        .quantity = formatter.readableFloatNumberValue(value, attributes.unit.value_or("")),
    };
}

} // namespace

View RecipeAtAGlance::body(Context& context) const {
    // The caller must give a recipe that is not null. One without attributes counts as a recipe
    // for 4.
    const auto recipeGuests = recipe->attributes ? recipe->attributes->numberOfGuests : 4;
    const auto guests = context.state<std::int64_t>(recipeGuests);
    const auto checked = context.state(std::vector<bool>(shown));
    std::vector<View> ingredients;
    if (recipe->relationships && recipe->relationships->ingredients) {
        for (const auto& ingredient : recipe->relationships->ingredients->data) {
            // Counts the rows made, not the entries passed, so a null entry takes no place: null,
            // flour, eggs, milk still gives three rows.
            if (ingredients.size() == shown) break;
            if (!ingredient) continue;
            ingredients.push_back(ingredientRow(*ingredient, guests.get(), recipeGuests));
        }
    }
    std::vector<View> steps;
    // With two steps the loop covers 0 and 1; with eight it stops after 2.
    for (std::size_t index = 0; index < std::min(shown, recipe->sortedStep.size()); ++index) {
        // Flips one tick in a copy and stores the whole list with `set`: from three unticked
        // steps, a tap on index 1 gives false, true, false.
        const auto toggle = [checked, index] {
            auto next = checked.get();
            next[index] = !next[index];
            checked.set(next);
        };
        const auto& step = recipe->sortedStep[index];
        steps.push_back(TavloRecipeDetailsStepRow(std::int64_t(index), step, checked.get()[index], toggle));
    }
    // The two builders capture locals by reference, so they must run before `body` returns.
    // `toggle` and `onCounterChanged` are called later and therefore hold copies.
    return VStack({.alignment = leading, .spacing = 8},
        when(!ingredients.empty(), [&] {
            const TavloCounterView counter{
                .count = guests.get(),
                .lightMode = true,
                .minValue = 1,
                .maxValue = 99,
                .onCounterChanged = [guests](std::int64_t count) { guests.set(count); },
            };
            return VStack({.alignment = leading, .spacing = 4},
                HStack(caption("You need, for"), counter),
                Group(ingredients));
        }),
        when(!steps.empty(), [&] {
            return VStack({.alignment = leading, .spacing = 4}, caption("To begin"), Group(steps));
        }));
}

} // namespace example
