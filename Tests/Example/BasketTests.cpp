/*
 * Drives the example app's basket by taps, typing and drags, and checks the texts and pictures
 * that it then shows. `SetUp` opens the basket before each test, and expected totals are written
 * as changes to the starting total, so that each test shows its own sum. Two tests delay the
 * core's answers to look at a page that is still waiting, and `basketStatus` asks the core itself
 * about the transfer.
 */
#include "Example/Features/Details.h"
#include "Tests/Example/AppTest.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"

namespace example {
namespace {

/// The basket holds spaghetti al pomodoro, carbonara and with meatballs, which share three packs of spaghetti.
class BasketTest : public AppTest {
protected:
    void SetUp() override {
        // Loads the catalogue first, which the basket page needs.
        AppTest::SetUp();
        start("basket");
    }

    // Other prices on the page contain the sign too, so the label beside the total picks the right
    // one.
    std::string shownTotal() const { return host.text(textContaining("€").near("in my basket")); }
    // 19.21 is the basket's total before a test changes anything.
    std::string totalPlus(double change) const { return currencyFormatted(19.21 + change); }

    bool rowShows(const std::string& name, const std::string& picture, double price) {
        // Rows are built as they come into sight, so the row is brought there before its picture
        // and price are looked for.
        host.reveal(name);
        return host.shows(imageContaining(picture)) && host.shows(currencyFormatted(price));
    }

    static TavlocoreBasketStatus basketStatus() {
        TavlocoreBasketStatus status{};
        // The callback has to run before this call returns: it writes to a local variable, whose
        // value is the result.
        TavlocoreMyBasketViewModel().refreshBasketCompletion(
            [&](const auto& basket) { status = *basket->attributes->status; });
        return status;
    }
};

TEST_F(BasketTest, QuantitiesChangeTheTotalThatBothListsShare) {
    EXPECT_EQ(host.count("3 meals added"), 1) << "the basket counts its meals, and its list of meals does not";
    EXPECT_EQ(shownTotal(), totalPlus(0));
    EXPECT_TRUE(host.shows(currencyFormatted(4.04)));
    host.tap("Products");
    EXPECT_EQ(shownTotal(), totalPlus(0));

    host.tap(imageNamed("tavloPlus").near("Spaghetti"));
    // One more pack of spaghetti, at 0.85.
    EXPECT_EQ(shownTotal(), totalPlus(0.85));
    host.tap(imageNamed("tavloMinus").near("Chopped tomatoes"));
    // The basket holds two packs of tomatoes, so the second tap removes the product from the list.
    host.tap(imageNamed("tavloMinus").near("Chopped tomatoes"));
    EXPECT_FALSE(host.shows("Chopped tomatoes"));

    // The basket's own tab, told from any other "Recipes" by its neighbour.
    host.tap(Query("Recipes").near("Products"));
    // One pack of spaghetti more and two of tomatoes fewer: 0.85 - 1.98 = -1.13, which makes
    // 18.08.
    EXPECT_EQ(shownTotal(), totalPlus(0.85 - 2 * 0.99));
    EXPECT_EQ(host.text(textContaining(" products").near("Spaghetti al pomodoro")), "3 products");
}

TEST_F(BasketTest, RemovingEveryRecipeLeadsBackToTheCatalog) {
    host.tap(imageNamed("tavloTrash").near("Spaghetti carbonara"));
    EXPECT_TRUE(host.shows("2 meals added"));
    EXPECT_FALSE(host.shows("Spaghetti carbonara"));
    EXPECT_NE(shownTotal(), totalPlus(0));

    // Two recipes are left, so two taps empty the basket.
    host.tap(imageNamed("tavloTrash"));
    host.tap(imageNamed("tavloTrash"));
    // An empty basket offers no order, only the way back to the catalog.
    EXPECT_FALSE(host.shows("Passer Commande"));
    host.tap("Browse the catalog");
    EXPECT_EQ(Tab(navigation->tab()), Tab::recipes);
}

TEST_F(BasketTest, AProductIsReplacedFromTheListOfProducts) {
    host.tap("Products");
    host.tap(Query("Replace").near("Spaghetti"));
    host.tap(Query("Select").near("Bronze-cut spaghetti"));
    // The choice closes the page of replacements, which leaves the basket with nothing to go back
    // to.
    EXPECT_FALSE(navigation->canGoBack());
    EXPECT_FALSE(host.shows("Spaghetti"));
    EXPECT_TRUE(rowShows("Bronze-cut spaghetti", "products/bronze-cut-spaghetti", 1.69));
    // All three packs change their price: 3 * 0.84 adds 2.52, which makes 21.73.
    EXPECT_EQ(shownTotal(), totalPlus(3 * (1.69 - 0.85)));
}

TEST_F(BasketTest, AProductIsReplacedFromARecipesDetails) {
    // Lets the product's row be built without scrolling, so that it can be tapped.
    useTallWindow();
    host.tap("Spaghetti al pomodoro");
    host.tap(Query("Replace").near("Chopped tomatoes"));
    EXPECT_TRUE(host.shows("Chopped tomatoes :") && host.shows("800 g"));
    host.tap(Query("Select").near("Organic peeled tomatoes"));
    EXPECT_TRUE(host.shows("Shopping"));
    EXPECT_TRUE(rowShows("Organic peeled tomatoes", "products/organic-peeled-tomatoes", 1.19));

    goBack();
    // Both packs are replaced: 2 * 0.20 adds 0.40, which makes 19.61.
    EXPECT_EQ(shownTotal(), totalPlus(2 * (1.19 - 0.99)));
}

TEST_F(BasketTest, ABasketThatStartsOnItsProductsThenKeepsTheShoppersTab) {
    // Takes down the page that `SetUp` opened before the app is started again on another screen.
    host.show({});
    start("basket-products");
    EXPECT_TRUE(host.shows("Add a product") && host.shows("Passer Commande"));
    EXPECT_FALSE(navigation->canGoBack());

    host.tap(Query("Recipes").near("Products"));
    host.tap("Spaghetti al pomodoro");
    goBack();
    // The recipes must still be chosen on return: the products are only where this start begins,
    // not where each visit does.
    EXPECT_TRUE(host.shows("See products"));
}

TEST_F(BasketTest, AProductIsSearchedForAndAddedOnItsOwn) {
    host.tap("Products");
    host.tap("Add a product");
    EXPECT_TRUE(host.shows("What do you need?"));
    host.tap("Search for a product");
    // The last letter spoils the word, so nothing matches until backspace removes it.
    host.type("chocolatez");
    EXPECT_TRUE(host.shows("No product found"));
    host.press(KeyCode::backspace);
    host.tap(Query("Select").near("70% dark chocolate"));

    // A product added on its own is no meal, so the count stays while the total grows.
    EXPECT_TRUE(host.shows("3 meals added"));
    EXPECT_EQ(shownTotal(), totalPlus(2.89));
    // A long drag upwards scrolls towards the end of the list, where the row is then looked for.
    host.drag({195, 600}, {0, -5000});
    EXPECT_TRUE(rowShows("70% dark chocolate", "products/70-dark-chocolate", 2.89));
}

TEST_F(BasketTest, TheCountOfMealsLeadsToThemOnAPageOfTheirOwn) {
    host.tap("3 meals added");
    EXPECT_TRUE(host.shows("My meals"));
    EXPECT_TRUE(host.shows("Add a product"));
    EXPECT_TRUE(rowShows("Spaghetti carbonara", "spaghetti-carbonara", 4.92));
    host.tap(imageNamed("tavloTrash").near("Spaghetti carbonara"));
    EXPECT_TRUE(host.shows("2 meals added"));

    goBack();
    // The basket shows the removal made on the other page.
    EXPECT_TRUE(host.shows("2 meals added"));
    EXPECT_FALSE(host.shows("Spaghetti carbonara"));
    EXPECT_NE(shownTotal(), totalPlus(0));
}

TEST_F(BasketTest, OrderingEndsOnTheRetailersPage) {
    host.tap("Passer Commande");
    // Set just before the checkout, so that its answer is still awaited when the next check looks
    // for the waiting message.
    setAnswerDelay(Seconds(1));
    host.tap("Continue to checkout");
    EXPECT_TRUE(host.shows("Ok"));
    host.advance(Seconds(1));
    EXPECT_FALSE(host.shows("Back"));
    // The address of the page carries the order: three packs of spaghetti and the unchanged total.
    EXPECT_THAT(host.imageNames(), Contains(testing::ContainsRegex("checkout.html.*spaghetti:3.*total=19.21")));

    // The page's script lists the order, which begins with the picture of the spaghetti.
    ASSERT_TRUE(host.waitForEmbeddedContent());
    // Loaded content may not be painted yet, so this waits until a point within the picture is no
    // longer white.
    EXPECT_TRUE(host.waitUntil([&] { return host.pixel({40, 170}) != Color::white; }));

    host.tap("Close");
    EXPECT_FALSE(host.shows("Basket transfer"));
    // Closing the retailer's page leaves the basket as it was.
    EXPECT_EQ(shownTotal(), totalPlus(0));
}

TEST_F(BasketTest, AWaitThatIsDismissedOpensNoPage) {
    host.tap("Passer Commande");
    setAnswerDelay(Seconds(1));
    host.tap("Continue to checkout");
    // Dismisses the wait before the answer arrives a second later.
    host.tap("Ok");
    host.advance(Seconds(1));
    // "Close" belongs to the retailer's page, which the late answer must not open.
    EXPECT_FALSE(host.shows("Close"));
    EXPECT_TRUE(host.shows("Passer Commande"));
}

TEST_F(BasketTest, AbortingLosesNothing) {
    // Kept to show that the page reads exactly the same after the transfer is aborted.
    const auto before = host.texts();
    host.tap("Passer Commande");
    // Asking to order already marks the basket as in transfer, before the checkout is confirmed.
    EXPECT_EQ(basketStatus(), TavlocoreBasketStatus::transferring);
    host.tap("Cancel the transfer");
    EXPECT_EQ(basketStatus(), TavlocoreBasketStatus::initial);
    EXPECT_EQ(host.texts(), before);
}

TEST_F(BasketTest, TheStoreNamesItselfAndTagsAProductWithTheRecipesThatUseIt) {
    // The store shows spaghetti, which the basket's three pasta dishes use.
    const auto tagCount = [&] { return host.count("Pesto spaghetti"); };
    host.tap("Store");
    // The recipe's name may be on the page already, so only the increase is checked.
    const auto before = tagCount();
    // Opens the recipe directly, without a way through the catalog.
    navigation->top().push(recipeDetailsPage, "pesto-spaghetti");
    host.settle();
    // Puts the recipe's products into the basket, which earns the store's spaghetti one more tag.
    host.tap(textContaining(" products ("));
    goBack();
    // Asserted, because the next tap needs the tag to be there.
    ASSERT_EQ(tagCount(), before + 1);
    host.tap("Pesto spaghetti");
    EXPECT_TRUE(host.shows("Continue shopping"));

    goBack();
    host.tap("Tavlo Market, Riverside");
    EXPECT_TRUE(host.shows("Stores"));
}

} // namespace
} // namespace example
