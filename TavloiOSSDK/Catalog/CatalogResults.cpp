/*
 * Shows the recipes that one filter instance selects, under a toolbar whose height follows the
 * scrolling. The page makes its own filter and two models: one holds the category's titles and the
 * loading state, the other fetches recipes through the filter. The scroll view and the toolbar
 * share one height binding, by which scrolling the list reshapes the header. What the page lists
 * is worked out afresh at each drawing, and the title and the list's content kind both come from
 * that answer.
 */
#include "TavloiOSSDK/Catalog/CatalogResults.h"

#include "TavloiOSSDK/Catalog/Internal/CatalogModel.h"
#include "TavloiOSSDK/Catalog/Internal/CatalogRecipesList.h"
#include "TavloiOSSDK/Catalog/Internal/CatalogToolbar.h"
#include "TavloiOSSDK/Catalog/Internal/CategoriesContent.h"
#include "TavloiOSSDK/Catalog/Internal/DisposesUnless.h"
#include "TavloiOSSDK/Catalog/Internal/FloatingMealsButton.h"
#include "TavloiOSSDK/Catalog/Internal/HeaderDrivingScrollView.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"

namespace tavlo {

// The members are built in the order the class declares them. The recipe model needs the filter
// instance, and both models read `arguments_`, since the parameter has already been moved from.
CatalogResults::CatalogResults(Arguments arguments)
    : arguments_(std::move(arguments))
    , filterInstance_(share<TavlocoreFilterInstance>(TavlocoreFilterInstanceType::catalog))
    , catalogViewModel_(makeCatalogModel(arguments_.categoryId, arguments_.title, arguments_.categorySubtitle))
    , recipePageViewModel_(std::make_shared<RecipePageVM>(filterInstance_.pointer(), arguments_.categoryId)) {}

View CatalogResults::body(Context& context) const {
    const auto openedPreferences = context.state(false);
    const auto currentHeaderHeight = context.state(arguments_.viewConfig.maximumToolbarHeight);
    const auto model = context.observe(catalogViewModel_);
    // Observed for its changes alone. The list receives this model in `loadedContent`.
    context.observe(recipePageViewModel_);

    const CatalogToolbar toolbar{
        .toolbarTemplate = arguments_.params.resultsToolbar,
        .actions = arguments_.params.actions,
        .viewConfig = arguments_.viewConfig,
        .usesPreferences = arguments_.usesPreferences,
        .isFavorite = arguments_.isFavorite,
        .title = resultsTitle(),
        .subtitle = model->currentState().subtitle,
        .catalogViewModel = model,
        .filterInstance = filterInstance_,
        .currentHeaderHeight = currentHeaderHeight,
        .openedPreferences = openedPreferences,
    };
    const auto page = VStack({.spacing = 0},
        toolbar,
        categoriesContent(arguments_.baseViews, *model, loadedContent(currentHeaderHeight)),
        Spacer(0));
    // The flag is shared with the toolbar and `disposesUnless`. Clearing it on appearance keeps a
    // value from an earlier visit to the preferences from carrying over.
    const auto start = [openedPreferences, model] {
        openedPreferences.set(false);
        model->registerListeners();
    };
    return overBackground(arguments_.baseViews.background, page | coordinateSpace(catalogPageSpace))
        | onAppear(start)
        | disposesUnless(openedPreferences, model);
}

// The order of the tests sets the priority. Favourites win even inside a category, and a category
// wins over a search: looking for "soup" within one still counts as the category. A search string
// that is unset or empty means that no word was searched for.
TavlocoreCatalogContent CatalogResults::resultsCatalogContent() const {
    using enum TavlocoreCatalogContent;
    const auto filter = filterInstance_->viewModel->currentState();
    if (filter.isFavorite) return favorite;
    if (catalogViewModel_->currentState().content == category) return category;
    return filter.searchString.value_or("").empty() ? categoriesList : wordSearch;
}

// A search for soup gives the localised prefix, a space and the word in double quotes. The default
// branch serves a page with neither favourites, category nor words.
std::string CatalogResults::resultsTitle() const {
    const auto& texts = Localization::catalog();
    switch (resultsCatalogContent()) {
    case TavlocoreCatalogContent::favorite: return texts.favoriteTitle().localised();
    case TavlocoreCatalogContent::category: return catalogViewModel_->currentState().openedCategoryTitle;
    case TavlocoreCatalogContent::wordSearch: {
        const auto words = filterInstance_->viewModel->currentState().searchString.value_or("");
        return texts.searchPrefix().localised() + " \"" + words + '"';
    }
    default: return texts.searchTitle().localised();
    }
}

View CatalogResults::loadedContent(const Binding<double>& currentHeaderHeight) const {
    const CatalogRecipesList list{
        .params = arguments_.recipesListParams,
        .recipePageViewModel = recipePageViewModel_,
        .catalogContent = resultsCatalogContent(),
        .gridConfig = gridConfig(),
        .title = resultsTitle(),
        .subtitle = catalogViewModel_->currentState().subtitle,
        .filterInstance = filterInstance_,
    };
    // The button comes after the list in the stack, so it floats above it and stays put while the
    // recipes scroll.
    return ZStack(
        HeaderDrivingScrollView{
            .content = list | fullSize() | gridInsets(gridConfig().spacing),
            .showsIndicators = false,
            .space = "catalogResultsScroll",
            .viewConfig = arguments_.viewConfig,
            .currentHeaderHeight = currentHeaderHeight,
        },
        when(arguments_.showMealsInBasketButton, [&] {
            return floatingMealsButton(arguments_.params, arguments_.viewConfig);
        }));
}

} // namespace tavlo
