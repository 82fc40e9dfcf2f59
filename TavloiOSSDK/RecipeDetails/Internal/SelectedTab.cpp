#include "TavloiOSSDK/RecipeDetails/Internal/SelectedTab.h"

#include "TavloiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/RecipeDetails/Internal/NotInBasketTitle.h"
#include "TavloiOSSDK/RecipeDetails/Internal/Quantities.h"
#include "TavloiOSSDK/RecipeDetails/Internal/RecipeDetailsProduct.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo {
namespace {

View numberOfIngredientsTitle(const RecipeDetailsContent& page) {
    return ifPresent(ingredientsOf(page.viewModel->recipe.get()), [&](const List<TavlocoreIngredient>& ingredients) {
        return page.params->numberOfIngredientsTitle.content({
            .title = countedText(&TavlocoreRecipeI18N::numberOfIngredientsNumberOfIngredients, ingredients.size()),
        });
    });
}

View productRows(const RecipeDetailsContent& page) {
    const auto guestCount = binding(page.viewModel, &DynamicRecipeDetailsVM::guest);
    const auto recipeGuests = recipeGuestsOf(page.viewModel->recipe.get());
    const auto row = [params = page.productParams, guestCount, recipeGuests](const auto& entry) {
        return RecipeDetailsProduct{params, entry, guestCount, recipeGuests};
    };
    return ForEach(page.viewModel->canBeAddedProducts.get(), std::identity(), row);
}

View shoppingTab(const RecipeDetailsContent& page) {
    const auto& params = *page.params;
    const auto& model = *page.viewModel;
    const auto section = [&](const TavlocoreEntriesInRecipe& products, auto titleKey,
                             const TypeSafeNotInBasketProduct& row, const TypeSafeBaseButton& toggle) -> View {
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
    return VStack(
        numberOfIngredientsTitle(page),
        productRows(page),
        section(model.oftenDeletedProducts.get(), &TavlocoreBasketI18N::ownedProductsNumberOfProducts,
            params.ingredientsAtHome, params.ingredientsAtHomeToggleButton),
        section(model.unavailableProducts.get(), &TavlocoreBasketI18N::unavailableProductsNumberOfProducts,
            params.unavailableIngredients, params.unavailableIngredientsToggleButton));
}

struct StepsContent {
    List<TavlocoreRecipeStep> steps;
    TypeSafeRecipeDetailsSteps stepsTemplate;

    View body(Context& context) const {
        const auto activeStep = context.state<std::int64_t>(-1);
        return stepsTemplate.content({.activeStep = activeStep, .steps = steps});
    }
};

View cookingTab(const RecipeDetailsContent& page) {
    const auto& recipe = page.viewModel->recipe.get();
    if (!recipe) return EmptyView();
    const auto ingredientsContent = [&](const List<TavlocoreIngredient>& ingredients) {
        return page.params->ingredients.content({
            .ingredients = ingredients,
            .recipeGuests = recipeGuestsOf(recipe),
            .currentGuests = page.viewModel->guest.get(),
        });
    };
    return Group(
        ifPresent(ingredientsOf(recipe), ingredientsContent),
        StepsContent{recipe->sortedStep, page.params->steps});
}

} // namespace

View SelectedTab::body(Context& context) const {
    context.observe(page.viewModel);
    const auto tab = selection.get();
    return (tab == SelectedControlPage::shopping ? shoppingTab(page) : cookingTab(page)) | id(tab);
}

} // namespace tavlo
