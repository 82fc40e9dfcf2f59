/*
 * Covers the recipe page from the ways that lead to it to its shopping and cooking tabs, the
 * products it puts in the basket and the sponsor's page behind it. Most tests push the page over
 * the catalog through open, then compare prices and quantities with those of sample recipes, so
 * the expected numbers depend on that data. Within a test the amounts build up from tap to tap,
 * and a changed step shifts the ones after it.
 */
#include "Example/Features/Details.h"
#include "Tests/Example/AppTest.h"
#include "tavlocore/CoreScript.h"

namespace example {
namespace {

class DetailsTest : public AppTest {
protected:
    // Either page function fits, as long as it takes a recipe's id. The page goes on top of the
    // catalog, so there is always one step back to test.
    void open(const std::string& recipeId, decltype(recipeDetailsPage)* page = recipeDetailsPage) {
        useTallWindow();
        start("catalog");
        navigation->top().push(page, recipeId);
        host.settle();
    }

    // Gives the footer button's whole text. The price goes through the app's own formatting, so
    // expectations keep its currency sign and separators.
    static std::string addAll(const std::string& products, double price) {
        return "Add " + products + " (" + currencyFormatted(price) + ")";
    }

    std::string priceInBasket() const { return host.text(textContaining("€").near("in my basket")); }
};

TEST_F(DetailsTest, EveryCardLeadsToItsRecipe) {
    const struct {
        const char* screen;
        Query card;
        bool isPlanned;
    } cases[] = {
        {"catalog", textContaining("Shakshuka"), false},
        {"results", "Spaghetti carbonara", false},
        {"favorites", "Greek salad", false},
        {"components", "Spaghetti carbonara", false},
        {"basket", "Spaghetti carbonara", false},
        {"planner-results", "Lemon salmon with broccoli", true},
        {"planner-picker", "Spaghetti carbonara", true},
        {"planner-basket", "See recipe", false},
    };
    for (const auto& [screen, card, isPlanned] : cases) {
        SCOPED_TRACE(screen);
        start(screen);
        // Makes sure that the ingredients seen after the tap belong to the opened recipe and not
        // to the starting screen.
        ASSERT_FALSE(host.shows(textContaining(" ingredients")));
        host.tap(card);
        EXPECT_TRUE(host.shows(textContaining(" ingredients")));
        EXPECT_EQ(host.shows("Shopping"), !isPlanned);
    }
}

TEST_F(DetailsTest, MoreGuestsScaleQuantitiesPacksAndPricesOnBothTabs) {
    open("spaghetti-pomodoro");
    EXPECT_THAT(host.texts(), testing::IsSupersetOf({"Spaghetti al pomodoro", "20m", "Vegan", "6 ingredients"}));
    EXPECT_TRUE(host.shows(imageContaining("spaghetti-pomodoro")));
    EXPECT_TRUE(host.shows(addAll("4 products", 4.27)));

    // Goes from four guests to six, which takes the quantities up by half.
    for (int guest = 5; guest <= 6; ++guest) host.tap(imageNamed("tavloPlus"));
    EXPECT_THAT(host.texts(), testing::IsSupersetOf({"600 g", "1.2 kg", "3 cloves"}));
    // Prices grow by whole packs, not by guests: 4.27 * 6 / 4 would be about 6.41, while the packs
    // needed for six cost 7.10.
    host.tap(addAll("4 products", 7.10));
    EXPECT_EQ(priceInBasket(), currencyFormatted(7.10));
    EXPECT_TRUE(host.shows("3")) << "three tins of tomatoes";

    host.tap("Cooking");
    EXPECT_THAT(host.texts(), testing::IsSupersetOf({"600 g", "1.2 kg", "4 steps"}));
    EXPECT_FALSE(host.shows("Replace"));
}

TEST_F(DetailsTest, AddingIgnoringAndCountingAProductChangeItsRowAndTheFooter) {
    open("spaghetti-pomodoro");
    host.tap(imageNamed("tavloBasket").near("Garlic"));
    EXPECT_EQ(priceInBasket(), currencyFormatted(0.45));
    // The button offers what is not in the basket yet: 4.27 less 0.45 for the garlic leaves 3.82.
    // Skipping the basil below takes off another 0.99, for 2.83.
    EXPECT_TRUE(host.shows(addAll("3 products", 3.82)));

    host.tap(imageNamed("tavloPlus").near("Garlic"));
    EXPECT_EQ(priceInBasket(), currencyFormatted(0.90));

    host.tap(Query("Skip").near("Fresh basil"));
    EXPECT_TRUE(host.shows("This ingredient will not be added"));
    EXPECT_TRUE(host.shows(addAll("2 products", 2.83)));

    // Takes the garlic from two packs to none, which leaves nothing of this recipe in the basket.
    for (int pack = 0; pack < 2; ++pack) host.tap(imageNamed("tavloMinus").near("Garlic"));
    EXPECT_EQ(host.count("Choose a product"), 2);
    EXPECT_FALSE(host.shows("in my basket"));
}

TEST_F(DetailsTest, AddingAllFillsTheBasketAndTheCatalogFollows) {
    // Tells by colour whether the card's button still invites to add. The pixel lies 4 points left
    // of the icon, on the button's background, so the icon's own strokes can't be hit.
    const auto cardOffersToAdd = [&] {
        const auto icon = host.frame(imageContaining("tavloBasket").near(textContaining("Shakshuka")));
        return host.pixel({icon.minX() - 4, icon.minY()}) == tavloColor(TavloColor::primary);
    };
    start("catalog");
    EXPECT_TRUE(cardOffersToAdd());
    host.tap(textContaining("Shakshuka"));
    host.tap(textContaining(" products ("));
    EXPECT_FALSE(host.shows("Skip"));

    host.tap("Continue shopping");
    EXPECT_FALSE(navigation->canGoBack());
    EXPECT_TRUE(host.shows(textContaining("1 meal")));
    EXPECT_FALSE(cardOffersToAdd());
}

TEST_F(DetailsTest, AReplacedProductShowsInItsRowOnReturn) {
    open("spaghetti-pomodoro");
    host.tap(Query("Replace").near("Chopped tomatoes"));
    host.tap("Select");
    EXPECT_TRUE(host.shows("Spaghetti al pomodoro"));
    EXPECT_TRUE(host.shows("Chopped tomatoes in juice"));
    EXPECT_FALSE(host.shows("Sponsored"));
}

TEST_F(DetailsTest, TheOwnedAndUnavailableSectionsOpenAndClose) {
    open("couscous-salad");
    const std::pair<std::string, std::string> sections[] = {
        {"1 product usually at home", "Olive oil"},
        {"1 product unavailable", "Sumac"},
    };
    for (const auto& [title, ingredient] : sections) {
        EXPECT_FALSE(host.shows(ingredient));
        host.tap(title);
        EXPECT_TRUE(host.shows(ingredient));
        // Only the product usually at home can be chosen after all; the unavailable one has
        // nothing to choose from. Closing each section before the next keeps one from answering
        // for the other.
        EXPECT_EQ(host.shows("Choose a product"), ingredient == "Olive oil");
        host.tap(title);
        EXPECT_FALSE(host.shows(ingredient));
    }
}

TEST_F(DetailsTest, APlannedRecipeIsOnlyCooked) {
    open("spaghetti-pomodoro", plannedRecipePage);
    EXPECT_TRUE(host.shows("4 steps"));
    EXPECT_FALSE(host.shows("Shopping"));
    // The one price here is the share of a single guest out of four.
    EXPECT_EQ(host.text(textContaining("€")), currencyFormatted(4.27 / 4));

    host.tap(imageNamed("tavloCaret"));
    EXPECT_FALSE(navigation->canGoBack());
}

TEST_F(DetailsTest, ThereIsAWayBackWhileLoadingAndWithoutARecipe) {
    open("no-such-recipe");
    EXPECT_TRUE(host.shows(imageNamed("tavloFeelingBlue")));
    host.tap("Back");
    EXPECT_FALSE(navigation->canGoBack());

    CoreScript script;
    // With the core kept from answering, the page stays in its loading state, and the exact list
    // of texts shows that it offers nothing but its title and the way back.
    script.silenceAll();
    navigation->top().push(recipeDetailsPage, std::string("spaghetti-pomodoro"));
    host.flush();
    EXPECT_THAT(host.texts(), testing::UnorderedElementsAre("Back", "Recipe"));
    host.tap("Back");
    EXPECT_FALSE(navigation->canGoBack());
}

TEST_F(DetailsTest, TheSponsorsVideoPlaysAndTheRecipeStillAnswersAfterwards) {
    useTallWindow();
    start("details");
    host.tap("Learn more");
    EXPECT_TRUE(host.shows("Tomatoes that taste of summer"));

    // The player comes as embedded content, and its button can be tapped only once that has
    // loaded.
    ASSERT_TRUE(host.waitForEmbeddedContent());
    host.tap(imageNamed("play"));
    // The clock leaving 0:00 is the sign that the video really runs.
    EXPECT_TRUE(host.waitUntil([&] { return !host.shows("0:00"); }));

    goBack();
    host.tap(imageNamed("tavloPlus"));
    EXPECT_TRUE(host.shows("1 kg"));
}

} // namespace
} // namespace example
