/*
 * Draws one planned recipe as a row that opens on its products and on the ingredients left out of
 * the basket. Data comes from the row's view model, and each change goes back as an event or call
 * on the core instance behind it, so nothing here edits the lists it shows. Two flags live in the
 * view's state: one opens the row, the other marks that a replacement is being chosen. The second
 * links the product list to the appear and disappear steps, which start and dispose of the core
 * instance.
 */
#include "TavloiOSSDK/PlannerBasket/ExpandableBasketRecipe.h"

#include "TavloiOSSDK/Kit/Internal/NotInBasketTitle.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"
#include "TavloiOSSDK/Kit/Quantities.h"
#include "TavloiOSSDK/PlannerBasket/Internal/BasketProduct.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerBasketPreviewRecipeRowVM.h"

namespace tavlo {
namespace {

using RowVM = MealPlannerBasketPreviewRecipeRowVM;

// Needs a row state to be present, since it calls value() on it straight away. The caller in body
// checks for this before it calls.
View overview(const ExpandableBasketRecipe& row, const RowVM& model, const Binding<bool>& showProducts) {
    const auto& rowState = model.recipeRowStateS.get().value();
    const auto updateGuests = [instance = model.instance](std::int64_t guests) {
        instance->setEventEvent(TavlocoreDynamicRecipeDetailContractEventUpdateGuests{saturated(guests)});
    };
    const auto showDetails = [params = row.params](const std::string& recipeId) {
        callIfSet(params->actions.onShowRecipeDetails, recipeId);
    };
    return row.params->recipeOverview.content({
        .recipeCardDimensions = row.gridConfig.recipeOverviewDimensions,
        .data = {
            .recipe = model.recipe,
            .price = rowState.recipePrice,
            .guests = model.guests.get(),
            .isReloading = rowState.recipePriceRefreshing || rowState.recipeDeleting || model.guestCountUpdating.get(),
            .totalProductCount = rowState.allFoundProductCount,
            .isExpandable = row.gridConfig.isExpandable,
            .isExpanded = showProducts.get(),
        },
        .onDeleteRecipe = [instance = model.instance] { instance->deleteRecipe(); },
        .onExpand = [showProducts] { withAnimation([&] { showProducts.toggle(); }); },
        .onUpdateGuests = updateGuests,
        .onShowRecipeDetails = showDetails,
    });
}

// Lists the entries that have a place in the basket. The product closure takes copies of the row
// and the binding, so it doesn't depend on the references passed in here.
View foundProducts(const ExpandableBasketRecipe& row, const RowVM& model, const Binding<bool>& replacingProduct) {
    const auto product = [row, replacingProduct](const std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel>& entry) {
        const auto replace = [params = row.params, replacingProduct, entry] {
            // The flag goes up before the host is called, because the host may cover the row at
            // once, and the disappear step reads the flag to decide whether to dispose.
            replacingProduct.set(true);
            callIfSet(params->actions.onReplaceProduct, entry->ingredient->id);
        };
        return BasketProduct{entry, row.params->basketProduct, replace} | gridInsets(row.gridConfig.productSpacing);
    };
    return ForEach(withoutNulls(model.foundProducts.get()), std::identity(), product)
        | animation(Animation::spring({.response = 0.5, .dampingFraction = 1}))
        | padding(Edge::bottom, dimension().mPadding);
}

// Builds up to three sections, for removed, often removed and unavailable products. A section
// without products is left out, title and toggle included.
View notInBasketSections(const BasketRecipeParametersProtocol& params, const RowVM& model) {
    const auto section = [&](TavlocoreEntriesInRecipe products, auto titleKey,
                             const TypeSafeNotInBasketProduct& productTemplate, const TypeSafeBaseButton& toggle) {
        // The list is a copy, so the model's own stays whole. Nulls must go before the test and
        // the count: two products and one null give a title for 2, and a lone null gives no
        // section.
        std::erase(products, nullptr);
        return when(!products.empty(), [&] {
            return NotInBasketTitle{
                .products = products,
                .title = countedText(titleKey, products.size()),
                .guestsCount = model.guests.get(),
                .defaultRecipeGuest = recipeGuestsOf(model.recipe),
                .productTemplate = productTemplate,
                .buttonTemplate = toggle,
            };
        });
    };
    return Group(
        section(model.deletedProducts.get(), &TavlocoreBasketI18N::removedProductsNumberOfProducts,
            params.removedIngredients, params.removedIngredientsToggleButton),
        section(model.oftenDeletedProducts.get(), &TavlocoreBasketI18N::ownedProductsNumberOfProducts,
            params.ingredientsAtHome, params.ingredientsAtHomeToggleButton),
        section(model.unavailableProducts.get(), &TavlocoreBasketI18N::unavailableProductsNumberOfProducts,
            params.unavailableIngredients, params.unavailableIngredientsToggleButton));
}

} // namespace

View ExpandableBasketRecipe::body(Context& context) const {
    const auto model = context.stateObject<RowVM>(recipeRowViewModel);
    const auto showProducts = context.state(false);
    // While the shopper chooses another product, the core's model goes on running.
    const auto replacingProduct = context.state(false);

    const auto expanded = [&] {
        return Group(foundProducts(*this, *model, replacingProduct), notInBasketSections(*params, *model));
    };
    // The success view below is put together in every state, also while the recipe loads, so this
    // check is what keeps overview from reading a row state that isn't there yet. Both parts are
    // passed as functions to keep them from being built too early.
    const auto recipe = when(model->recipe && model->recipeRowStateS.get(), [&] {
        return Group(overview(*this, *model, showProducts), when(showProducts.get(), expanded));
    });
    const UIStateWrapperView content{
        .uiState = fieldOf(model->state.get(), &TavlocoreDynamicRecipeDetailContractState::recipe),
        .loadingView = params->recipeOverviewLoading.content({gridConfig.recipeOverviewDimensions}),
        .successView = VStack(recipe) | background(showProducts.get() ? Color::white : Color::clear),
    };

    // Coming back from a replacement clears the flag, so the next disappearance disposes of the
    // instance as usual.
    const auto start = [instance = model->instance, replacingProduct] {
        instance->registerListeners();
        replacingProduct.set(false);
    };
    // For example, a tap on replace sets the flag, the row disappears and the instance is kept;
    // the row appears again and the flag is cleared; when the row next disappears, the instance is
    // disposed of.
    const auto stop = [instance = model->instance, replacingProduct] {
        if (!replacingProduct.get()) instance->dispose();
    };
    return VStack({.spacing = 0}, content) | onAppear(start) | onDisappear(stop);
}

} // namespace tavlo
