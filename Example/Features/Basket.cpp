/*
 * Assembles the basket tab, the page of meals on its own and the start screens that lead to them.
 * basketWith joins the meals, the products, the grid and the footer into one view, and the two
 * basket builders differ only in the swapper they hand it. Each builder turns its navigator into
 * callbacks, so that taps lead to details, the item selector, the order or another tab. The start
 * screens fill the sample basket before they select the tab, and push further pages only after
 * that.
 */
#include "Example/Features/Basket.h"

#include "Example/App/BaseViews.h"
#include "Example/App/SampleBasket.h"
#include "Example/App/ShrunkToFit.h"
#include "Example/App/StartingOn.h"
#include "Example/Features/Details.h"
#include "Example/Features/HandOver.h"
#include "Example/Features/ItemSelector.h"
#include "Platform/Foundation/Screen.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/MyBasketParameters.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/MyMealsParameters.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/MyProductsParameters.h"
#include "TavloUIiOSSDK/Templates/MyBasket/MyBasketTemplates.h"
#include "TavloUIiOSSDK/Templates/MyBasket/MyMealsTemplates.h"
#include "TavloUIiOSSDK/Templates/MyBasket/TavloMyMealRecipeCard.h"
#include "TavloUIiOSSDK/Templates/MyBasket/TavloMyProductsProductCard.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"

namespace example {
namespace {

// Used both for the footer itself and for the overlap in ScrollingEmpty. The two must agree, or
// the empty view would stop short of the footer's lower edge or run past it.
constexpr double footerHeight = 72;

/// The ready-made empty view is taller than the room that a small screen leaves it. It scrolls, and reaches behind
/// the footer, which is blank while the basket is empty.
struct ScrollingEmpty {
    View content(const BaseEmptyParameters& params) const {
        // The inner padding adds 72 below the content, and the negative outer one lets the scroll
        // view reach 72 further down. So the last line of the content can still be scrolled clear
        // of the footer's area.
        return ScrollView(TavloMyMealsEmpty().content(params) | padding(Edge::bottom, footerHeight))
            | padding(Edge::bottom, -footerHeight);
    }
};

/// The count of meals above the basket leads to the meals on a page of their own.
struct LeadsToMeals {
    Action open;

    View content(const TitleParameters& params) const {
        const auto arrow = tintedIcon(TavloIcons::caret, TavloColor::primary, 14);
        // Title and arrow together are the button's label, so a tap on the count works as well as
        // one on the arrow.
        return Button(open, HStack({.spacing = 6}, TavloMyMealsTitle().content(params), arrow));
    }
};

// itemSelectorPage takes an ingredient or a basket entry. This builder passes the entry, which may
// be absent, and replaceIngredientPage passes the ingredient.
Page basketEntryPage(const Navigator& navigator, const std::optional<std::string>& basketEntryId) {
    return itemSelectorPage(navigator, std::nullopt, basketEntryId);
}

/// Within the basket page, which counts the meals and whose other tab offers to add a product, or on a page of their
/// own, which does both itself.
auto mealsParameters(const Navigator& navigator, Size cardSize, bool standsAlone = false) {
    const MyMealsActions actions{
        .onNoResultsRedirect = navigator.selects(Tab::recipes),
        .onShowRecipeDetails = navigator.opens(recipeDetailsPage),
        .openItemSelector = navigator.opens(basketEntryPage),
    };
    // Both sides of each choice are wrapped in the same type-erased template, because a
    // conditional expression needs one common type. The card is drawn for a width of 359: given
    // 320, it is scaled by 320 / 359, about 0.89, and a height of 186 shrinks to about 166. A
    // width of 0 leaves it unscaled.
    const MyMealsViewOptions viewOptions{
        .title = standsAlone ? TypeSafeBaseTitle(TavloMyMealsTitle()) : TypeSafeBaseTitle(EmptyTitleView()),
        .itemSelectorCTA = standsAlone ? TypeSafeBaseButton(TavloMyBasketOpenItemSelectorCTA())
                                       : TypeSafeBaseButton(EmptyButtonView()),
        .recipeCard = ShrunkToFit<TavloMyMealRecipeCard>{
            .naturalSize = {359, cardSize.height},
            .width = cardSize.width,
        },
        .recipeCardLoading = TavloRecipeCardLoading(),
    };
    return share<MyMealsParameters>(actions, viewOptions);
}

auto productsParameters(const Navigator& navigator) {
    const MyProductsActions actions{
        .onNoResultsRedirect = navigator.selects(Tab::recipes),
        .openItemSelector = navigator.opens(basketEntryPage),
    };
    const MyProductsViewOptions viewOptions{
        .productCard = TavloMyProductsProductCard(),
        .loadingProduct = TavloGeneralLoading(),
        .itemSelectorCTA = TavloMyBasketOpenItemSelectorCTA(),
    };
    // The options come before the actions here, the other way round from MyMealsParameters.
    return share<MyProductsParameters>(viewOptions, actions);
}

// One column for each full 390 of screen width, and at least one: 375 gives 0, which is raised to
// 1, and 800 gives 2. The width is read when the page is built, so a page that uses this grid has
// to set dependsOnWidth.
CatalogRecipesListGridConfig mealsGrid() {
    const auto columns = std::max<std::int64_t>(1, std::int64_t(Screen::main().size.width / 390));
    return {columns, {8, 6}, {0, 186}, true};
}

Page basketWith(const Navigator& navigator, TypeSafeMyBasketSwapper swapper = TavloMyBasketSwapper()) {
    const MyBasketViewOptions viewOptions{
        .title = LeadsToMeals{navigator.opens(myMealsPage)},
        .swapper = std::move(swapper),
        .footer = TavloMyBasketFooter(),
    };
    // The cards and the list take their measures from the same grid, so the size that ShrunkToFit
    // scales to is the size that the grid lays out.
    const auto gridConfig = mealsGrid();
    const MyBasket basket{
        .myBasketParams = MyBasketParameters(MyBasketActions{.onSubmitOrder = handsOver(navigator)}, viewOptions),
        .myBasketBaseViews = pageViews(),
        .myMealsParams = mealsParameters(navigator, gridConfig.recipeCardDimensions),
        .myMealsBaseViews = pageViews(ScrollingEmpty()),
        .myProductsParams = productsParameters(navigator),
        .myProductsBaseViews = pageViews(ScrollingEmpty()),
        .footerHeight = footerHeight,
        .gridConfig = gridConfig,
    };
    return {.title = "Basket", .content = basket, .dependsOnWidth = true};
}

Page basketByProductsPage(const Navigator& navigator) {
    // Each call makes a new wrapper with its own flag, which the wrapper's copies share. So the
    // products tab is chosen once for each page built, and after that the shopper's own choice
    // stands.
    const StartingOn<TavloMyBasketSwapper, SelectedMyBasketPage::products> swapper;
    return basketWith(navigator, swapper);
}

// Passes over recipes whose ingredient list is null or empty and offers to replace the first
// ingredient of the first recipe left. With no such recipe, it opens the item selector with
// neither an ingredient nor an entry.
Page firstIngredientPage(const Navigator& navigator) {
    for (const auto& recipe : sampleRecipes()) {
        const auto ingredients = ingredientsOf(recipe);
        if (ingredients && !ingredients->empty()) return replaceIngredientPage(navigator, ingredients->front()->id);
    }
    return basketEntryPage(navigator, std::nullopt);
}

void openBasket(Navigation& navigation) {
    fillSampleBasket();
    navigation.select(Tab::basket);
}

/// The basket just after a tap on its order button.
void orderBasket(Navigation& navigation) {
    fillSampleBasket();
    const auto basket = navigation.select(Tab::basket);
    // This is the same callback that the order button gets in basketWith, made here with the
    // navigator of the tab just selected.
    TavlocoreMyBasketViewModel().transferBasketIfPossibleNavigationFunction(handsOver(basket));
}

/// The basket tab, beginning on `page`.
auto basketStartingOn(PageBuilder page) {
    // The lambda owns its page builder, since it is stored in a StartScreen and runs after this
    // function has returned.
    return [page = std::move(page)](Navigation& navigation) {
        fillSampleBasket();
        navigation.select(Tab::basket, page);
    };
}

// Puts the page on top of the basket, so that going back leads there, whereas basketStartingOn
// makes the page the tab's own beginning. top() is called only after the tab has been selected.
auto aboveBasket(PageBuilder page) {
    return [page = std::move(page)](Navigation& navigation) {
        openBasket(navigation);
        navigation.top().push(page);
    };
}

} // namespace

Page myMealsPage(const Navigator& navigator) {
    const auto gridConfig = mealsGrid();
    // Standing alone, the page shows its own title and item selector button. It has no footer to
    // scroll behind, so the empty view below goes without ScrollingEmpty.
    const auto params = mealsParameters(navigator, gridConfig.recipeCardDimensions, /*standsAlone=*/true);
    const MyMeals meals(params, pageViews(TavloMyMealsEmpty()), gridConfig);
    return {.title = "My meals", .content = meals, .dependsOnWidth = true};
}

Page basketPage(const Navigator& navigator) {
    return basketWith(navigator);
}

Page replaceIngredientPage(const Navigator& navigator, const std::string& ingredientId) {
    return itemSelectorPage(navigator, ingredientId, std::nullopt);
}

StartScreens basketScreens() {
    return {
        {"basket", openBasket},
        {"my-meals", aboveBasket(myMealsPage)},
        {"basket-products", basketStartingOn(basketByProductsPage)},
        {"item-selector", aboveBasket(firstIngredientPage)},
        {"transfer", orderBasket},
    };
}

} // namespace example
