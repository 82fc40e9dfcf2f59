/*
 * Draws whichever tab the selection binding names: the shopping tab with its rows of products, or
 * the cooking tab with ingredients and steps. Both read the page's shared view model, which the
 * body observes before it picks a tab. Lists from the core may hold null records, so they are
 * filtered before a template or a count uses them. Parts with nothing to show become empty views,
 * and the rest of the tab is still drawn.
 */
#include "TavloiOSSDK/RecipeDetails/Internal/SelectedTab.h"

#include "TavloiOSSDK/Kit/Internal/LibraryMade.h"
#include "TavloiOSSDK/Kit/Internal/NotInBasketTitle.h"
#include "TavloiOSSDK/Kit/Internal/WithoutNulls.h"
#include "TavloiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/Kit/Quantities.h"
#include "TavloiOSSDK/RecipeDetails/Internal/TabContents.h"
#include "TavloiOSSDK/RecipeDetails/RecipeDetailsProduct.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

#include <algorithm>

namespace tavlo {
namespace {

/// Absent when the recipe has no list of them. No template is handed a null record.
std::optional<List<TavlocoreIngredient>> shownIngredients(const Ref<TavlocoreRecipe>& recipe) {
    auto ingredients = ingredientsOf(recipe);
    // Absent stays absent, while a list of nothing but nulls becomes an empty list and is still
    // handed on.
    if (ingredients) std::erase(*ingredients, nullptr);
    return ingredients;
}

/// The same, counted without a copy of the list.
std::optional<std::size_t> shownIngredientCount(const Ref<TavlocoreRecipe>& recipe) {
    // Any missing link on the way to the list means no count at all, which leaves the title out.
    // An empty list counts as 0, and the title is then drawn with 0.
    if (!recipe || !recipe->relationships || !recipe->relationships->ingredients) return std::nullopt;
    const auto& ingredients = recipe->relationships->ingredients->data;
    // Five records of which two are null give 3. There are never more nulls than records, so the
    // unsigned subtraction cannot wrap.
    return ingredients.size() - static_cast<std::size_t>(std::ranges::count(ingredients, nullptr));
}

} // namespace

View SelectedTab::body(Context& context) const {
    context.observe(page.viewModel);
    const auto tab = selection.get();
    // The id ties the view's identity to the tab, so switching drops state such as the active step
    // of the cooking tab.
    return (tab == SelectedControlPage::shopping ? shoppingTab() : cookingTab()) | id(tab);
}

View SelectedTab::shoppingTab() const {
    const auto& params = *page.params;
    const auto& model = *page.viewModel;
    const auto title = [&](std::size_t count) {
        return params.numberOfIngredientsTitle.content({
            .title = countedText(&TavlocoreRecipeI18N::numberOfIngredientsNumberOfIngredients, count),
        });
    };
    // The heading's number is taken after nulls are dropped, so it agrees with the products handed
    // over beside it.
    const auto section = [&](const TavlocoreEntriesInRecipe& entries, auto titleKey,
                             const TypeSafeNotInBasketProduct& row, const TypeSafeBaseButton& toggle) -> View {
        const auto products = withoutNulls(entries);
        // An empty section vanishes with its heading, unlike the ingredients title, which can show
        // 0.
        if (products.empty()) return EmptyView();
        return NotInBasketTitle{
            .products = products,
            .title = countedText(titleKey, products.size()),
            .guestsCount = model.guest.get(),
            .defaultRecipeGuest = recipeGuestsOf(model.recipe.get()),
            .productTemplate = row,
            .buttonTemplate = toggle,
        };
    };
    // The title counts the recipe's ingredients, not the rows below it, so the two numbers may
    // differ.
    return VStack(
        ifPresent(shownIngredientCount(model.recipe.get()), title),
        productRows(),
        section(model.oftenDeletedProducts.get(), &TavlocoreBasketI18N::ownedProductsNumberOfProducts,
            params.ingredientsAtHome, params.ingredientsAtHomeToggleButton),
        section(model.unavailableProducts.get(), &TavlocoreBasketI18N::unavailableProductsNumberOfProducts,
            params.unavailableIngredients, params.unavailableIngredientsToggleButton));
}

View SelectedTab::productRows() const {
    // A row gets the guest count as a binding, so it can read and write the model's own value; the
    // sections above get a plain number.
    const auto guestCount = binding(page.viewModel, &DynamicRecipeDetailsVM::guest);
    const auto recipeGuests = recipeGuestsOf(page.viewModel->recipe.get());
    // Everything is captured by value, because the lazy stack may build a row after this function
    // has returned.
    const auto row = [params = page.productParams, guestCount, recipeGuests](const auto& entry) {
        return libraryMade<RecipeDetailsProduct>(params, entry, guestCount, recipeGuests);
    };
    auto entries = withoutNulls(page.viewModel->canBeAddedProducts.get());
    if (entries.empty()) return EmptyView();
    // The entry pointer itself is the row's identity. A row builds its model from its entry and
    // keeps it, so a different entry has to get a new row.
    return LazyVStack({}, ForEach(std::move(entries), std::identity(), row));
}

View SelectedTab::cookingTab() const {
    const auto& recipe = page.viewModel->recipe.get();
    if (!recipe) return EmptyView();
    const auto ingredientsContent = [&](const List<TavlocoreIngredient>& ingredients) {
        return IngredientsContent{
            .ingredients = ingredients,
            .params = page.params,
            .numberOfGuests = recipeGuestsOf(recipe),
            .currentGuests = page.viewModel->guest.get(),
        };
    };
    // Without a list of ingredients the steps are still drawn. Ingredients go out unscaled with
    // both guest counts, for instance 4 and 6, which leaves the scaling to the template.
    return Group(
        ifPresent(shownIngredients(recipe), ingredientsContent),
        StepsContent{withoutNulls(recipe->sortedStep.list()), page.params});
}

} // namespace tavlo
