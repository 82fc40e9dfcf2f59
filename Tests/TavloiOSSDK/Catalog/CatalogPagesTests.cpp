/*
 * Runs the catalogue, results and favourites pages against a scripted core, with spies in place of
 * the host's templates. A page is shown, states are sent to its view models, and the tests read
 * the texts on screen, the records the spies received and the calls made to core and host. Calls
 * from both sides land in one script, so their relative order can be checked. Appearing and
 * disappearing are driven by a shared `isCovered` binding, since pages start and dispose their
 * models at those moments.
 */
#include "Benchmarks/Support/GeneratedCatalogue.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogPackageRowParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogRecipesListParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/FavoritesParameters.h"
#include "TavloiOSSDK/Catalog/CatalogResults.h"
#include "TavloiOSSDK/Catalog/CatalogView.h"
#include "Tests/Support/KitTest.h"
#include "tavlocore/ViewModels/FavoritePageViewModel.h"
#include "tavlocore/ViewModels/MyMealButtonViewModel.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

namespace tavlo {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;
using OptionalText = std::optional<std::string>;
using Texts = std::vector<std::string>;

// Passed to the pages in `viewConfig` and used again in the expected offsets, so the two cannot
// drift apart.
constexpr double tallestToolbar = 150;

/// Like `Spy`, but it takes the room that a real template would.
template <class Record>
struct SizedSpy : Spy<Record> {
    using Spy<Record>::Spy;

    // The card takes exactly the size it is told, so rows, scrolling and the end of a list can be
    // computed from the grid.
    View content(const CatalogRecipeCardParameters& params) const {
        const auto [width, height] = params.recipeCardDimensions;
        return Spy<Record>::content(params) | frame({.width = width, .height = height});
    }

    View content(const RecipeCardLoadingParameters& params) const {
        const auto [width, height] = params.recipeCardDimensions;
        return Spy<Record>::content(params) | frame({.width = width, .height = height});
    }

    View content(const CatalogToolbarParameters& params) const {
        // The page may move the binding outside the limits: scrolling by 200 takes it from 150 to
        // -50, and pulling down raises it above 150. The drawn toolbar stays within them. Reading
        // the binding here also makes the toolbar redraw when it changes.
        const double height = std::clamp(params.currentElementHeight.get(), params.minimumHeight, params.maximumHeight);
        return Spy<Record>::content(params) | frame({.height = height});
    }
};

// These recipes carry ids alone; what a card shows has to come from its own model.
List<TavlocoreRecipe> recipes(std::initializer_list<const char*> ids) {
    List<TavlocoreRecipe> list;
    for (const auto* id : ids) list.push_back(makeRef(TavlocoreRecipe{.id = id}));
    return list;
}

class CatalogPages : public KitTest {
protected:
    // A fatal assertion in `SetUp` skips the test body, so no test runs on a catalogue that failed
    // to load.
    void SetUp() override { ASSERT_TRUE(loadCatalogue(TAVLO_TESTS_DIR "/Support/catalogue.json")); }

    // Building a page with a category may already call the core, before anything is shown. Tests
    // that count calls depend on when this runs.
    View catalog(const OptionalText& categoryId = {}, const OptionalText& title = {}) const {
        return CatalogView({params, rowParams, views, categoryId, title, true, grid, viewConfig});
    }

    View results(const OptionalText& categoryId = {}, const OptionalText& title = {}) const {
        // Copies the current `grid` and `viewConfig` settings into the options at the time of the
        // call, so tests change the grid first and build the page afterwards.
        return CatalogResults({params, listParams, views, categoryId, title, "below", true, true, grid, viewConfig});
    }

    View favorites() {
        const FavoritesActions actions{noting("details"), noting("redirect"), noting("callToAction")};
        const FavoritesViewOptions templates{title, card, cardLoading};
        return Favorites({share<FavoritesParameters>(actions, templates), views, grid});
    }

    /// Shows a page that the test can cover, as a host's navigation does.
    void open(const View& page) {
        // The page is kept as it is and only the modifier reads the binding, so covering it makes
        // the same page disappear and appear again instead of building a new one.
        struct Coverable {
            View page;
            Binding<bool> isCovered;

            View body() const { return page | covered(isCovered.get()); }
        };
        host.show(Coverable{page, isCovered});
    }

    Texts calls() {
        // Effects of appearing and of changed bindings run in the flush, so it has to come before
        // the calls are taken. The filter drops calls to other models but keeps what `noting`
        // wrote, which is why host callbacks show up in these lists.
        host.flush();
        return script.takeCallsTo<TavlocoreCatalogViewModel, TavlocoreFilterViewModel,
            TavlocoreFavoritePageViewModel>();
    }

    Texts cover(bool isCoveredNow) {
        isCovered.set(isCoveredNow);
        return calls();
    }

    template <class Model, class State>
    void send(const State& state) {
        // Publishes through the model that the script holds for this type, then flushes so that
        // the page has redrawn when the caller looks.
        CoreScript::model<Model>().uiState.send(state);
        host.flush();
    }

    // Copies of a spy share their records: pages receive copies, while the tests read `last()`
    // from these members.
    SpyBaseViews views;
    SizedSpy<CatalogToolbarParameters> catalogToolbar{"catalogToolbar"};
    SizedSpy<CatalogToolbarParameters> resultsToolbar{"resultsToolbar"};
    SizedSpy<CatalogRecipeCardParameters> card{"card"};
    SizedSpy<RecipeCardLoadingParameters> cardLoading{"cardLoading"};
    Spy<MealPlannerCTAViewParameters> banner{"banner"};
    Spy<MealsInBasketButtonSuccessParameters> meals{"meals"};
    Spy<CatalogPackageCTAParameters> header{"header"};
    Spy<TitleParameters> title{"title"};
    Spy<CatalogRecipesListNoResultsParameters> noResults{"noResults"};

    // Members are initialised in the order they are declared, so this and the two records below
    // must stay after the spies they take.
    CatalogParameters params{
        {
            .onFiltersTapped = [this](const auto& filter) { handedFilter = filter; },
            .onFavoritesTapped = noting("favorites"),
            .onPreferencesTapped = noting("preferences"),
            .onLaunchMealPlanner = noting("planner"),
            .onMealsInBasketButtonTapped = noting("myMeals"),
        },
        {catalogToolbar, resultsToolbar, banner, meals, Spy<BaseEmptyParameters>("noMeals")},
    };
    // The second action, which opens a package, is left empty; one test fills it in later through
    // this shared record.
    Shared<CatalogPackageRowParameters> rowParams = share<CatalogPackageRowParameters>(
        CatalogPackageRowActions{noting("seeAll"), {}, noting("details"), noting("callToAction")},
        CatalogPackageRowViewOptions{header, card, cardLoading});
    Shared<CatalogRecipesListParameters> listParams = share<CatalogRecipesListParameters>(
        CatalogRecipesListActions{noting("details"), noting("redirect"), noting("callToAction")},
        CatalogRecipesListViewOptions{card, cardLoading, title, noResults, Spy<BaseLoadingParameters>("fetching")});
    // Two columns with 8 points across and 5 down, and cards of 150 by 500. The final false keeps
    // that width instead of sharing out the screen.
    CatalogRecipesListGridConfig grid{2, {8, 5}, {150, 500}, false};
    CatalogViewConfig viewConfig{bottomTrailing, 50, tallestToolbar};

    std::optional<Shared<TavlocoreFilterInstance>> handedFilter;
    Binding<bool> isCovered = Binding<bool>::variable(false);
    OffscreenHost host;
};

TEST_F(CatalogPages, TheCatalogRestartsAtEachAppearanceAndKeepsRunningBehindThePreferences) {
    // The full restart, in order: listen, return to the list of categories, clear the filters.
    const Texts start{"Catalog.registerListeners", "Catalog.goToCategoriesList", "Filter.clearFilters"};
    const auto page = catalog("quick", "Quick");
    // The category is opened while the page is being built, and a missing subtitle reaches the
    // core as none.
    EXPECT_THAT(calls(), ElementsAre("Catalog.goToCategoryCategoryId(quick, Quick, none)"));
    open(page);
    EXPECT_EQ(calls(), start);

    catalogToolbar.last().onPreferencesTapped();
    // Leaving for the preferences does not dispose the catalogue, whereas leaving for the
    // favourites below does. Coming back runs the whole start again in both senses of having been
    // covered.
    EXPECT_THAT(cover(true), ElementsAre("preferences"));
    EXPECT_EQ(cover(false), start);

    catalogToolbar.last().onFavoritesTapped();
    EXPECT_THAT(cover(true), ElementsAre("Catalog.GoToFavorite", "favorites", "Catalog.dispose"));
}

TEST_F(CatalogPages, TheResultsPageOpensItsCategoryAndKeepsRunningBehindThePreferences) {
    // A title without an id does nothing, and an id without a title only sets the filter. Both are
    // needed to open the category in the core.
    results({}, "Quick");
    EXPECT_THAT(calls(), IsEmpty());
    results("quick");
    EXPECT_THAT(calls(), ElementsAre("Filter.setCatCatId(quick)"));
    open(results("quick", "Quick"));
    EXPECT_THAT(calls(),
        ElementsAre("Catalog.goToCategoryCategoryId(quick, Quick, below)", "Filter.setCatCatId(quick)",
            "Catalog.registerListeners"));

    resultsToolbar.last().onPreferencesTapped();
    EXPECT_THAT(cover(true), ElementsAre("preferences"));
    EXPECT_THAT(cover(false), ElementsAre("Catalog.registerListeners"));
    // The exception for the preferences holds for one departure only; the next time the page is
    // covered, it is disposed.
    EXPECT_THAT(cover(true), ElementsAre("Catalog.dispose"));
}

TEST_F(CatalogPages, EachPageShowsWhatItsStateCallsFor) {
    // Keeps these two models from answering by themselves, so the states below are the only ones
    // the pages see.
    script.silence<TavlocoreCatalogViewModel, TavlocoreFavoritePageViewModel>();
    // `frame` lists the texts that surround the content whatever the state. `publish` is generic
    // because each state has its own type and each page wraps it in a different contract.
    const auto expectStates = [&](const View& page, const Texts& frame, const auto& publish) {
        const auto expect = [&](Texts content) {
            content.insert(content.begin(), frame.begin(), frame.end());
            EXPECT_EQ(host.texts(), content);
        };
        // Empties the host first, so the page appears anew and its waiting time starts from zero.
        host.show({});
        host.show(page);
        expect({"loading"});
        // With no state at all, a page stops showing the loading view after about five seconds and
        // turns to the empty one.
        host.advance(Seconds(5.1));
        expect({"empty"});
        publish(TavlocoreBasicUiStateLoading{});
        expect({"loading"});
        publish(TavlocoreBasicUiStateEmpty{});
        expect({"empty"});
        // An error draws nothing of its own: only the surrounding texts remain.
        publish(TavlocoreBasicUiStateError{});
        expect({});
    };
    const auto categories = [&](auto state) { send<TavlocoreCatalogViewModel>(TavlocoreCatalogContractState{state}); };
    expectStates(catalog(), {"background", "catalogToolbar"}, categories);
    expectStates(results(), {"background", "resultsToolbar"}, categories);
    expectStates(favorites(), {"background"}, [&](auto state) {
        send<TavlocoreFavoritePageViewModel>(TavlocoreFavoritePageContractState{state});
    });
}

TEST_F(CatalogPages, TheBannerIsShownOnlyToAHostThatHasAPlanner) {
    open(catalog());
    banner.last().onTapGesture();
    EXPECT_EQ(calls().back(), "planner");

    // With the actions cleared there is no planner to launch, so the banner goes and the first
    // header moves up to just below the toolbar: 150, the padding and one vertical spacing.
    params.actions = {};
    open(catalog());
    EXPECT_FALSE(host.shows("banner"));
    EXPECT_EQ(host.frame("header").minY(), tallestToolbar + dimension().mPadding + grid.spacing.height);

    const auto toolbar = catalogToolbar.last();
    // Calling an empty `std::function` throws `std::bad_function_call`, so the page has to check
    // the host's actions before passing a tap on.
    for (const auto& tap : {toolbar.onSearchTapped, toolbar.onFavoritesTapped, toolbar.onPreferencesTapped}) {
        EXPECT_NO_THROW(tap());
    }
}

TEST_F(CatalogPages, SeeingAllSelectsThePackageAndThenAsksTheHostsLatestActions) {
    open(catalog());
    calls();
    // Set after the page is on screen. The tap still reaches it because the page reads the shared
    // record at the time of the tap and does not keep an earlier copy.
    rowParams->actions.onOpenRecipePackage = [&](const auto& id, const auto& name, const OptionalText& subtitle) {
        noting("open")(id, name, subtitle.value_or("none"));
    };
    const auto weekend = header.last();
    // The header gets an empty string for an absent subtitle, but the host's action still receives
    // no value, noted as none.
    EXPECT_EQ(weekend.subtitle, "");
    weekend.onSeeAllRecipes();
    EXPECT_THAT(calls(),
        ElementsAre("Catalog.goToCategoryCategoryId(weekend, For the weekend, none)",
            "open(weekend, For the weekend, none)"));
}

TEST_F(CatalogPages, CardsTellTheCoreAndThenTheHost) {
    script.silence<TavlocoreFavoritePageViewModel>();
    const auto liked = favorites();
    // With its model silenced, the favourites page has no recipes until this state is sent.
    send<TavlocoreFavoritePageViewModel>(TavlocoreFavoritePageContractState{successWith(recipes({"soup"}))});
    for (const auto& page : {catalog(), results(), liked}) {
        host.show(page);
        // Appearing makes calls of its own; they are dropped so that only the two card actions are
        // compared.
        script.takeCalls();
        card.last().onShowRecipeDetails("a");
        card.last().onAddToBasket("b");
        // Both actions go to the recipe's model as a request for its details before the host hears
        // of them.
        EXPECT_THAT(script.takeCallsTo<TavlocoreRecipeViewModel>(),
            ElementsAre("Recipe.GoToDetail", "details(a)", "Recipe.GoToDetail", "callToAction(b)"));
    }
}

TEST_F(CatalogPages, CardsWaitInTheHostsSkeletonAtTheGridsSize) {
    // Silencing the recipe model as well leaves the cards without a recipe, which holds them in
    // their skeleton.
    script.silence<TavlocoreFavoritePageViewModel, TavlocoreRecipeViewModel>();
    const auto liked = favorites();
    send<TavlocoreFavoritePageViewModel>(TavlocoreFavoritePageContractState{successWith(recipes({"soup"}))});
    for (const auto& page : {catalog(), results(), liked}) {
        host.show(page);
        EXPECT_TRUE(host.shows("cardLoading"));
        EXPECT_EQ(cardLoading.last().recipeCardDimensions, grid.recipeCardDimensions);
    }
}

TEST_F(CatalogPages, ScrollingRebuildsTheToolbarAloneAndComesToRest) {
    for (const auto& [page, toolbar] : {std::pair(catalog(), catalogToolbar), std::pair(results(), resultsToolbar)}) {
        host.show(page);
        ASSERT_TRUE(host.settle());
        const auto height = toolbar.last().currentElementHeight;
        // A spy adds a record whenever it is drawn, so an unchanged sum proves that scrolling did
        // not rebuild the headers, titles or banner.
        const auto others = [&] { return header.records().size() + title.records().size() + banner.records().size(); };
        const auto othersBefore = others();
        EXPECT_EQ(height.get(), tallestToolbar);

        // The toolbar follows the scroll point for point: 30 up gives 120, and a further 170 gives
        // 150 - 200 = -50.
        host.wheel({200, 400}, {0, -30}, true);
        ASSERT_TRUE(host.settle());
        EXPECT_EQ(height.get(), tallestToolbar - 30);
        host.wheel({200, 400}, {0, -170}, true);
        ASSERT_TRUE(host.settle());
        EXPECT_EQ(height.get(), tallestToolbar - 200);
        EXPECT_EQ(others(), othersBefore);
        host.wheel({200, 400}, {0, 200}, true);
        // The pointer is held down so that the list stays pulled past its top; only then is the
        // height above its resting value.
        host.pointerDown({200, 400});
        host.pointerMove({200, 500});
        host.advance(Seconds(1));
        EXPECT_GT(height.get(), tallestToolbar);
        host.pointerUp({200, 500});
        ASSERT_TRUE(host.settle());

        // Three quiet seconds must bring no drawing and no request for a frame. A height that
        // feeds back into the scroll position would keep the page busy here.
        const auto drawings = toolbar.records().size();
        host.advance(Seconds(3));
        EXPECT_EQ(toolbar.records().size(), drawings);
        EXPECT_FALSE(host.needsFrame());
    }
}

TEST_F(CatalogPages, AShortListIsNotThrownBackByTheShrinkingToolbar) {
    for (const double cardHeight : {230, 260, 300}) {
        // These heights make lists barely longer than the screen, where a shrinking toolbar
        // changes how far there is left to scroll.
        grid.recipeCardDimensions.height = cardHeight;
        host.show({});
        host.show(results());
        host.fling({200, 700}, {0, -300});
        ASSERT_TRUE(host.settle());
        // The fifth card is in the last row. Its text is centred, so half a card below it is the
        // card's edge, and two vertical spacings further the list ends, which must meet the
        // screen's bottom at 844.
        const double end = host.frame(Query("card").nth(4)).center().y + cardHeight / 2 + 2 * grid.spacing.height;
        EXPECT_NEAR(end, 844, 1) << cardHeight;
    }
}

TEST_F(CatalogPages, AShortListComesToRestAtItsEndWhateverItsToolbarsRounding) {
    // The page's sums round a little differently at each of these heights of the toolbar.
    grid.recipeCardDimensions.height = 230;
    host.resize({390, 765.9}, 3);
    host.show(results());
    host.fling({200, 500}, {0, -300});
    ASSERT_TRUE(host.settle());
    const auto toolbarHeight = resultsToolbar.last().currentElementHeight;
    auto height = toolbarHeight.get();
    // Moves to a neighbouring double four times towards zero, then tries eight values on the way
    // back. Differences this small change only the rounding, and none may keep the page adjusting
    // forever.
    for (int step = 0; step < 4; ++step) height = std::nextafter(height, 0.0);
    for (int step = 0; step < 8; ++step, height = std::nextafter(height, tallestToolbar)) {
        toolbarHeight.set(height);
        EXPECT_TRUE(host.settle()) << step;
    }
}

TEST_F(CatalogPages, TheResultsTitleFollowsTheFilterAndTheCategory) {
    script.silence<TavlocoreCatalogViewModel, TavlocoreFilterViewModel, TavlocoreRecipesPageViewModel>();
    using enum TavlocoreCatalogContent;
    // A favourite filter wins over the rest, then an open category, then a search. The third row
    // keeps its leading space and ignores the `favorite` content, as the filter does not ask for
    // favourites. An empty search counts as none.
    const struct {
        TavlocoreFilterContractState filter;
        TavlocoreCatalogContent content;
        const char* title;
        TavlocoreCatalogContent kind;
    } cases[] = {
        {{.searchString = "pasta", .isFavorite = true}, category, "Favorites", favorite},
        {{.searchString = "pasta"}, category, "Opened", category},
        {{.searchString = " pasta"}, favorite, "Results for \" pasta\"", wordSearch},
        {{.searchString = ""}, wordSearch, "Find a recipe", categoriesList},
    };
    host.show(results());
    // An empty list is what brings up the `noResults` template whose records are read below.
    send<TavlocoreRecipesPageViewModel>(TavlocoreRecipesPageContractState{TavlocoreBasicUiStateEmpty{}});
    for (const auto& example : cases) {
        send<TavlocoreFilterViewModel>(example.filter);
        send<TavlocoreCatalogViewModel>(
            TavlocoreCatalogContractState{successWith(List<TavlocorePackage>()), example.content, "Opened"});
        EXPECT_EQ(resultsToolbar.last().title, example.title);
        EXPECT_EQ(noResults.last().catalogContent, example.kind);
        EXPECT_EQ(noResults.last().searchText, example.filter.searchString);
    }
    resultsToolbar.last().onFiltersTapped();
    // The host is handed the page's own filter model, so changes made on its filter screen reach
    // this page.
    EXPECT_EQ((*handedFilter)->viewModel.get(), &CoreScript::model<TavlocoreFilterViewModel>());
}

TEST_F(CatalogPages, OnlyTheLastRowsAskForAPageAndTheGridKeepsItsPlaceWhileOneIsFetched) {
    script.silence<TavlocoreRecipesPageViewModel>();
    host.show(results());
    EXPECT_THAT(host.texts(), ElementsAre("background", "resultsToolbar", "fetching", "noMeals"));
    script.takeCalls();

    const auto page = successWith(recipes({"soup", "stew"}));
    send<TavlocoreRecipesPageViewModel>(TavlocoreRecipesPageContractState{page});
    // Two recipes fill one row, which is also the last, so each of its two cards asks for the next
    // page.
    EXPECT_THAT(script.takeCallsTo<TavlocoreRecipesPageViewModel>(),
        ElementsAre("RecipesPage.loadPage", "RecipesPage.loadPage"));
    EXPECT_EQ(title.last().subtitle, "");

    // The true marks a page being fetched: the cards stay, the loading view joins them at the end,
    // and nothing more is requested.
    send<TavlocoreRecipesPageViewModel>(TavlocoreRecipesPageContractState{page, true});
    EXPECT_THAT(host.texts(),
        ElementsAre("background", "resultsToolbar", "title", "card", "card", "fetching", "noMeals"));
    EXPECT_THAT(script.takeCalls(), IsEmpty());

    // Five rows of 500 points: the first ones ask for nothing, the last two ask once their cards come in.
    ASSERT_TRUE(loadCatalogueText(generatedCatalogue(10)));
    send<TavlocoreRecipesPageViewModel>(TavlocoreRecipesPageContractState{
        successWith(recipes({"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}))});
    EXPECT_THAT(script.takeCallsTo<TavlocoreRecipesPageViewModel>(), IsEmpty());
    // Eight drags cover up to 4000 points, well beyond the five rows, so the last cards are sure
    // to appear. Two rows of two cards give the four requests.
    for (int drag = 0; drag < 8; ++drag) host.drag({195, 700}, {0, -500});
    EXPECT_THAT(script.takeCallsTo<TavlocoreRecipesPageViewModel>(), testing::SizeIs(4));
}

TEST_F(CatalogPages, TheMealsButtonFloatsWhereTheHostSaysAndFollowsItsState) {
    script.silence<TavlocoreMyMealButtonViewModel>();
    host.show(results());
    // Until its model has a state, the button draws nothing, not even a loading view.
    EXPECT_FALSE(host.shows("meals") || host.shows("noMeals") || host.shows("loading"));

    send<TavlocoreMyMealButtonViewModel>(TavlocoreMyMealButtonContractState{successWith(std::int32_t{3})});
    EXPECT_EQ(meals.last().mealsCount, 3);
    // The configured `bottomTrailing` alignment puts it flush in the corner of a screen of 390 by
    // 844.
    EXPECT_EQ(host.frame("meals").maxX(), 390);
    EXPECT_EQ(host.frame("meals").maxY(), 844);
    meals.last().onNavigateToMyMeals();
    EXPECT_EQ(calls().back(), "myMeals");

    send<TavlocoreMyMealButtonViewModel>(TavlocoreMyMealButtonContractState{TavlocoreBasicUiStateEmpty{}});
    EXPECT_TRUE(host.shows("noMeals"));
}

TEST_F(CatalogPages, TheFavoritesRunWhileShownAndSpaceTheirRowsByTheInsetsAlone) {
    open(favorites());
    views.empty.last().onOptionalCallback();
    EXPECT_THAT(calls(), ElementsAre("FavoritePage.registerListeners", "redirect"));

    const auto liked = successWith(recipes({"soup", "stew", "pasta"}));
    send<TavlocoreFavoritePageViewModel>(TavlocoreFavoritePageContractState{liked});
    EXPECT_EQ(title.last().title, "My favorites");
    // The third card opens the second row. Rows are 500 high with 5 above and below, and no
    // further spacing is added between them.
    EXPECT_NEAR(host.frame(Query("card").nth(2)).minY() - host.frame("card").minY(), 500 + 2 * 5, 0.01);
    EXPECT_THAT(cover(true), ElementsAre("FavoritePage.dispose"));
}

TEST_F(CatalogPages, CardsThatFillTheScreenShareItInWholePoints) {
    // Each column gives up the spacing on both sides: (390 - 4 * 8) / 2 = 179. With 8.3 on 375
    // points, 170.9 is rounded to 171. No columns or an infinite spacing leave the given 150.
    const struct {
        double screen;
        std::int64_t columns;
        double spacing;
        double width;
    } cases[] = {{390, 2, 8, 179}, {390, 2, 7.5, 180}, {375, 2, 8.3, 171}, {390, 0, 8, 150}, {390, 2, infinity, 150}};
    for (const auto& example : cases) {
        // The grid reads the screen while it is being constructed, so the width is set first. The
        // last case leaves it at 390.
        Screen::main().size.width = example.screen;
        const CatalogRecipesListGridConfig config(example.columns, {example.spacing, 8}, {150, 300}, true);
        EXPECT_EQ(config.recipeCardDimensions, (Size{example.width, 300}));
    }

    // A grid of no columns must simply stay without cards, with no attempt to divide the recipes
    // into rows.
    grid.numberOfColumns = 0;
    host.show(results());
    EXPECT_FALSE(host.shows("card"));
}

} // namespace
} // namespace tavlo
