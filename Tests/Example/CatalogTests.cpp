/*
 * Walks through the recipe catalogue as a user would and checks what the host then shows. A test
 * opens a ready-made screen with start, and its later steps build on the page that the earlier
 * ones left open, so their order matters. Searching, scrolling and counting go through the
 * fixture's helpers, which find things by icon name or visible text, not by identifier. Counts of
 * cards therefore cover what is built around the screen, not the whole result list.
 */
#include "Example/App/SampleBasket.h"
#include "Tests/Example/AppTest.h"
#include "tavlocore/ViewModels/CatalogViewModel.h"

namespace example {
namespace {

class CatalogJourney : public AppTest {
protected:
    static constexpr Point middle{195, 600};

    /// Of the recipes that are on screen, or nearly.
    std::size_t cardCount() const { return host.count("per person"); }

    // Needs a page with the search icon on it, be it the catalog or earlier results. Once the
    // search is open the icon is there twice, and the second one, at index 1, applies the words.
    void search(std::string_view words) {
        host.tap(imageNamed("tavloSearch"));
        host.tap("Find a recipe");
        host.type(words);
        host.tap(imageNamed("tavloSearch").nth(1));
    }

    /// Tells whether `text` came into the list within a few flings.
    bool scrollTo(const Query& text) {
        // The text is looked for before each fling, so one already on screen costs none. The bound
        // of 40 ends the loop for a text that never comes, and the check after it covers the last
        // fling.
        for (int flings = 0; flings < 40 && !host.shows(text); ++flings) host.fling(middle, {0, -400});
        return host.shows(text);
    }
};

TEST_F(CatalogJourney, ScrollingCollapsesTheToolbarAndBringsItBack) {
    start("catalog");
    const auto atRest = host.frame(imageNamed("tavloFilters"));
    host.drag(middle, {0, -300});
    EXPECT_FALSE(host.shows("Meal ideas"));
    EXPECT_LT(host.frame(imageNamed("tavloFilters")).maxY(), 52);

    host.fling({195, 200}, {0, 500});
    // Rest comes first, as a toolbar still on its way would make the comparison of frames below
    // meaningless.
    EXPECT_TRUE(host.isAtRest());
    EXPECT_TRUE(host.shows("Meal ideas"));
    EXPECT_EQ(host.frame(imageNamed("tavloFilters")), atRest);
}

TEST_F(CatalogJourney, ShowAllOpensTheWholeCategoryAndLeavesNoFilterBehind) {
    start("catalog");
    host.tap(Query("Show all").near("Quick dinners"));
    EXPECT_TRUE(host.shows("Ready in 30 minutes"));
    EXPECT_FALSE(host.shows("Bean and avocado burritos"));
    EXPECT_TRUE(scrollTo("Bean and avocado burritos"));

    // A category kept as a filter would make the filters page offer fewer than the full 60
    // recipes.
    host.press(KeyCode::escape);
    host.tap(imageNamed("tavloFilters"));
    EXPECT_TRUE(host.shows("Show 60 recipes"));
}

TEST_F(CatalogJourney, TheStoresLinkOpensTheCatalogOnTheFirstPackagesCategory) {
    start("components");
    CoreScript script;
    host.tap("Recipes by theme");
    EXPECT_THAT(script.takeCallsTo<TavlocoreCatalogViewModel>(),
        testing::Contains("Catalog.goToCategoryCategoryId(picks, Weekly picks, none)"));
    EXPECT_TRUE(host.shows("Weekly picks"));

    host.tap(Query("Show all").near("Quick dinners"));
    EXPECT_TRUE(host.shows("Ready in 30 minutes"));
    // One step back leaves the category, the second leaves the catalog for the store page.
    goBack();
    goBack();
    EXPECT_TRUE(host.shows("Recipes by theme"));
}

TEST_F(CatalogJourney, ResultsPageToTheirEndWhileTheCoreTakesItsTime) {
    // Set before the start, so that the first results are late too.
    setAnswerDelay(Seconds(0.2));
    start("results");
    host.advance(Seconds(1));
    EXPECT_TRUE(scrollTo("Tropical fruit salad"));
}

TEST_F(CatalogJourney, TheMealsButtonLeavesTheLastResultClearAndLeadsToTheBasket) {
    fillSampleBasket();
    start("results");
    ASSERT_TRUE(scrollTo("Tropical fruit salad"));
    // scrollTo stops as soon as the title shows, when the price of that card may still lie under
    // the button. One more fling takes the list to its end.
    host.fling(middle, {0, -400});
    const auto meals = textContaining("meals added");
    const auto lastPrice = host.frame(Query("per person").nth(cardCount() - 1));
    EXPECT_LT(lastPrice.maxY(), host.frame(meals).minY() - dimension().lPadding);

    host.tap(meals);
    EXPECT_EQ(Tab(navigation->tab()), Tab::basket);
}

TEST_F(CatalogJourney, AWordSearchNarrowsTheResultsOrFindsNone) {
    start("catalog");
    search("pizza");
    EXPECT_TRUE(host.shows("Results for \"pizza\""));
    EXPECT_TRUE(host.shows("Pizza margherita"));
    EXPECT_EQ(cardCount(), 2);

    // This search starts on the results of the first. A single step back then reaches the catalog,
    // so the new results must have replaced the old ones instead of stacking on them.
    search("haggis");
    EXPECT_TRUE(host.shows("No recipe found \n\"haggis\""));
    EXPECT_EQ(cardCount(), 0);

    goBack();
    EXPECT_TRUE(host.shows("Meal ideas"));
}

TEST_F(CatalogJourney, TheResultsUnderTheSearchFollowTheWordsBeforeTheyAreApplied) {
    start("catalog");
    search("pizza");
    host.tap(imageNamed("tavloSearch"));
    host.tap("Find a recipe");
    // The words are typed but never applied. Going back uncovers the results below, which must
    // already match them.
    host.type("haggis");
    goBack();
    EXPECT_TRUE(host.shows("No recipe found \n\"haggis\""));
    EXPECT_EQ(cardCount(), 0);
}

TEST_F(CatalogJourney, ASmallPhoneSaysThatNothingMatchedWithoutAScroll) {
    host.resize({320, 568}, 1);
    start("catalog");
    search("haggis");
    EXPECT_LT(host.frame("Try another search").maxY(), 568);
}

TEST_F(CatalogJourney, EachFilterNarrowsTheResultsAndTheBadgeAndTheCountFollow) {
    // Turns "Show 60 recipes" into 60: substr drops the five characters of "Show ", and stoi stops
    // at the space after the digits.
    const auto count = [&] { return std::stoi(host.text(textContaining("Show ")).substr(5)); };
    const auto badge = [&] { return host.text(Query("", Query::Kind::textPart).near(imageNamed("tavloFilters"))); };
    start("filters");
    for (const auto* option : {"Up to 60 min", "Medium", "Over 5 € a person"}) {
        const auto before = count();
        host.tap(option);
        EXPECT_LT(count(), before) << option;
    }
    const auto matches = count();
    // With no match left, the comparison with the cards would prove little. It also relies on the
    // matches being few enough for their cards to be built together.
    ASSERT_GT(matches, 0);
    host.tap(textContaining("Show "));
    EXPECT_EQ(cardCount(), matches);
    EXPECT_EQ(badge(), "3");

    host.tap(imageNamed("tavloFilters"));
    host.tap("Clear filters");
    EXPECT_EQ(count(), 60);
    host.tap("Up to 15 min");
    host.tap("Hard");
    host.tap("Show 0 recipes");
    EXPECT_TRUE(host.shows("No recipe matches your filters"));
    EXPECT_EQ(badge(), "2");
}

TEST_F(CatalogJourney, ALikedRecipeIsAmongTheFavoritesUntilItIsUnliked) {
    start("catalog");
    host.tap(imageNamed("tavloHeart").near("Shakshuka"));
    host.tap("Liked");
    EXPECT_TRUE(host.shows("Shakshuka"));
    EXPECT_EQ(cardCount(), 1);

    host.tap("Recipes");
    host.tap("Favorites");
    EXPECT_EQ(cardCount(), 1);
    host.tap(imageNamed("tavloHeartFilled"));
    EXPECT_EQ(cardCount(), 0);

    // The heart was emptied on the other list, so the tab opened earlier must have followed the
    // change.
    host.tap("Browse recipes");
    host.tap("Liked");
    EXPECT_TRUE(host.shows("You have no favorites yet"));
}

} // namespace
} // namespace example
