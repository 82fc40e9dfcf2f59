/*
 * Lets the shopper search, filter and page through recipes, and sends the chosen one to the core
 * for a given slot. A new search, or a return from the filters, empties the list before asking for
 * more, and moves `listing` on so that the grid is replaced. `openedFilters` is the state that
 * ties leaving to coming back: `stop` reads it to decide whether the filters survive, and `start`
 * to decide whether to reload.
 */
#include "TavloiOSSDK/MealPlanner/MealPlannerRecipePicker.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerReplaceRecipeViewModel.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"

namespace tavlo {
namespace {

using Arguments = MealPlannerRecipePicker::Arguments;
using Model = std::shared_ptr<MealPlannerReplaceRecipeViewModel>;

TavlocoreCatalogContent pickerCatalogContent(const std::string& searchText, bool openedFilters) {
    // Text wins over filters: "egg" gives `wordSearch` even with the filters opened. An empty text
    // gives `filterSearch` when they were opened, else `categoriesList`.
    if (!searchText.empty()) return TavlocoreCatalogContent::wordSearch;
    return openedFilters ? TavlocoreCatalogContent::filterSearch : TavlocoreCatalogContent::categoriesList;
}

// Leaves out nulls as the grid does, so the count can be compared with cell indices. With 20
// entries of which 2 are null it is 18, and the last cell has index 17.
std::size_t countOfRecipes(const MealPlannerReplaceRecipeViewModel& model) {
    const auto& recipes = model.recipes.get();
    return recipes.size() - std::size_t(std::ranges::count(recipes, nullptr));
}

View card(const Arguments& page, const Model& model, const Ref<TavlocoreRecipe>& recipe) {
    const auto select = [model, params = page.params, slot = page.indexOfReplacedRecipe](const std::string& recipeId) {
        // The core gets the recipe before the host is told, since the host may close the page in
        // its callback.
        model->addRecipeToMealPlannerRecipeId(recipeId, saturated(slot));
        callIfSet(params->actions.onSelectRecipeForMealPlanner);
    };
    return CatalogRecipeCard{
        .recipe = recipe,
        .numberOfGuests = TavlocoreBudgetRepository::companion().guestCount(),
        .recipeCardDimensions = page.gridConfig.recipeCardDimensions,
        .cardTemplate = page.params->recipeCard,
        .loadingTemplate = page.params->recipeCardLoading,
        .onShowRecipeDetails = page.params->actions.onShowRecipeDetails,
        .onCallToAction = select,
    };
}

View grid(const Arguments& page, const Model& model) {
    // Cells are built later, when the model's list may have been emptied, so they work on a copy.
    const auto recipes = withoutNulls(model->recipes.get());
    const auto cell = [page, model, recipes](std::size_t index) {
        const auto loadPageIfLast = [model, index] {
            // Counts the model's present list, not the copy. Once the list has been emptied the
            // count is 0, which `index + 1` never equals, so a leftover cell cannot ask for a
            // page. A cell that is no longer last, because a page was added, does not ask either.
            if (index + 1 == countOfRecipes(*model)) model->loadPage();
        };
        return card(page, model, recipes[index])
            | gridInsets(page.gridConfig.spacing)
            | id(recipes[index]->id)
            | onAppear(loadPageIfLast);
    };
    return ScrollView(
        LazyVGrid({.columns = page.gridConfig.numberOfColumns, .spacing = 0}, ForEach(recipes.size(), cell)));
}

} // namespace

MealPlannerRecipePicker::MealPlannerRecipePicker(Arguments arguments)
    : arguments_(std::move(arguments))
    , filterInstance_(share<TavlocoreFilterInstance>(TavlocoreFilterInstanceType::mealPlanner)) {}

View MealPlannerRecipePicker::body(Context& context) const {
    const auto viewModel = context.stateObject<MealPlannerReplaceRecipeViewModel>();
    const auto searchText = context.state(std::string());
    const auto openedFilters = context.state(false);
    // Each listing gets a new grid, which starts at the top even when the core refills the list before it is drawn.
    const auto listing = context.state(std::int64_t{0});
    const auto& params = arguments_.params;

    // Must run before the core is asked for recipes. Emptying afterwards could wipe out an answer
    // that came during the call.
    const auto emptyList = [viewModel, listing] {
        viewModel->recipes = List<TavlocoreRecipe>();
        listing.set(listing.get() + 1);
    };
    const auto search = [viewModel, emptyList](const std::string& text) {
        emptyList();
        viewModel->searchInput(text);
    };
    const auto openFilters = [params, openedFilters, filterInstance = filterInstance_] {
        // Set before the host is called, because opening the filters may take this page off screen
        // and `stop` reads the flag.
        openedFilters.set(true);
        callIfSet(params->actions.onOpenFiltersOptions, filterInstance);
    };
    const auto start = [viewModel, openedFilters, emptyList] {
        viewModel->registerListeners();
        // On a first appearance the flag is false and only the listeners are registered. After the
        // filters page it is true, so the list is emptied and loaded anew, and the flag is cleared
        // for the next departure.
        if (!openedFilters.get()) return;
        emptyList();
        viewModel->doInitPage();
        openedFilters.set(false);
    };
    const auto stop = [viewModel, openedFilters] {
        // Leaving for the filters page keeps the filters, and any other departure clears them. The
        // listeners go in both cases, and `start` registers them again.
        if (!openedFilters.get()) viewModel->filterInstance->clear();
        viewModel->dispose();
    };

    const UIStateWrapperView content{
        .uiState = fieldOf(viewModel->state.get(), &TavlocoreRecipesPageContractState::recipes),
        .loadingView = arguments_.baseViews.loading.content({}),
        .emptyView = params->noResults.content({
            .catalogContent = pickerCatalogContent(searchText.get(), openedFilters.get()),
            .searchText = searchText.get(),
            .onNoResultsRedirect = orNothing(params->actions.onSelectRecipeForMealPlanner),
        }),
        .successView = grid(arguments_, viewModel) | id(listing.get()),
    };
    const auto column = VStack(
        params->search.content({.searchText = searchText, .onApply = openFilters}) | onChange(searchText.get(), search),
        content | fullSize());
    return overBackground(arguments_.baseViews.background, column) | onAppear(start) | onDisappear(stop);
}

} // namespace tavlo
