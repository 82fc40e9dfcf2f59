/*
 * Drives the planner's basket page by taps and compares what it shows with what the core holds.
 * The static helpers make a new view model at each call and read its latest state, so they follow
 * the core and not the page. The tests take titles, prices and entries before they act, then read
 * them again afterwards. `SetUp` opens the page with four meals for two guests.
 */
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"
#include "Tests/Example/AppTest.h"
#include "tavlocore/CoreScript.h"
#include "tavlocore/ViewModels/MealPlannerBasketPreviewViewModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"

namespace example {
namespace {

class PlannerBasketJourney : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start("planner-basket");
    }

    // What the core holds, whatever the page shows.

    static auto meal(std::size_t index = 0) {
        // Positions count the meals that remain, so after a removal the same index can name
        // another meal.
        return TavlocoreMealPlannerBasketPreviewViewModel().recipesDetailsVM.latest().value().at(index);
    }
    static std::string mealTitle(std::size_t index = 0) {
        return title(successData(meal(index)->currentState().recipe));
    }
    static double mealPrice() { return meal()->recipeRowState.latest().value().recipePrice; }
    static auto firstProduct() { return meal()->foundProduct.latest().value().at(0)->currentState().basketEntry; }
    static double basketTotal() { return TavlocoreMyBasketViewModel().currentState().totalPrice; }

    void tapIcon(const std::string& name, const Query& neighbour) { host.tap(imageNamed(name).near(neighbour)); }
    void toggleFirstMeal() { tapIcon("tavloCaret", mealTitle()); }
};

TEST_F(PlannerBasketJourney, AMealOpensOnItsProductsWhoseQuantitiesFollowItsGuests) {
    EXPECT_FALSE(host.shows("Swap"));
    toggleFirstMeal();
    // An open meal has one "Swap" per product found for it, and a closed one has none.
    EXPECT_EQ(host.count("Swap"), meal()->foundProduct.latest()->size());

    const auto priceForTwo = mealPrice();
    // Kept to compare with the entries read later, which must be records of their own for the
    // price to differ.
    const auto product = firstProduct();
    // Ten taps, from two guests to twelve.
    for (int guests = 2; guests < 12; ++guests) tapIcon("tavloPlus", mealTitle());
    EXPECT_TRUE(host.shows("12 pers."));
    EXPECT_GT(mealPrice(), priceForTwo);
    EXPECT_TRUE(host.shows(pricePerPersonWithText(mealPrice(), 12)));
    EXPECT_GT(firstProduct()->price, product->price);
    EXPECT_TRUE(host.shows(currencyFormatted(firstProduct()->price)));

    // The steppers report the quantities that they were given, which must not pin them.
    for (int guests = 12; guests > 2; --guests) tapIcon("tavloMinus", mealTitle());
    // Exact equality: ten taps up and ten down may leave no drift in the price.
    EXPECT_EQ(mealPrice(), priceForTwo);

    toggleFirstMeal();
    EXPECT_FALSE(host.shows("Swap"));
}

TEST_F(PlannerBasketJourney, AProductIsSteppedRemovedAndPutBack) {
    toggleFirstMeal();
    const auto product = firstProduct();
    // Taken before the taps, as the row is found by this text and `firstProduct` may give another
    // entry once this one is removed.
    const auto description = detailedDescription(product);
    const auto total = basketTotal();

    tapIcon("tavloPlus", description);
    // The tolerance is for rounding, since adding two doubles here may differ in the last digits
    // from the core's own total.
    EXPECT_NEAR(basketTotal(), total + product->unitPrice, 0.001);
    tapIcon("tavloMinus", description);
    EXPECT_EQ(basketTotal(), total);

    tapIcon("tavloTrash", description);
    EXPECT_FALSE(host.shows(description));
    EXPECT_LT(basketTotal(), total);

    host.tap("1 product removed");
    host.tap(Localization::ingredient().chooseProduct().localised());
    EXPECT_TRUE(host.shows(description));
    EXPECT_FALSE(host.shows("1 product removed"));
    EXPECT_EQ(basketTotal(), total);
}

TEST_F(PlannerBasketJourney, AReplacedProductShowsInTheRowThatStayedOpen) {
    toggleFirstMeal();
    const auto product = firstProduct();
    CoreScript script;
    host.tap("Swap");
    // Read before "Select" is tapped, so that disposals caused by the choice are not counted. With
    // four meals, three disposals mean that the opened row kept its model.
    const auto calls = script.takeCallsTo<TavlocoreMealPlannerBasketPreviewRecipeRowViewModel>();
    EXPECT_EQ(std::ranges::count(calls, "MealPlannerBasketPreviewRecipeRow.dispose"), 3) << "The other three stop.";

    host.tap("Select");
    EXPECT_NE(firstProduct()->selectedItem->id, product->selectedItem->id);
    EXPECT_TRUE(host.shows(detailedDescription(firstProduct())));
    EXPECT_FALSE(host.shows(detailedDescription(product)));
    EXPECT_TRUE(host.shows(currencyFormatted(mealPrice())));
}

TEST_F(PlannerBasketJourney, GuestsChangedInTheRecipeShowOnItsRow) {
    host.tap(Localization::recipe().showDetails().localised());
    host.tap(imageNamed("tavloPlus"));
    goBack();
    // One tap from two guests gives three.
    EXPECT_TRUE(host.shows("3 pers."));
    EXPECT_TRUE(host.shows(pricePerPersonWithText(mealPrice(), 3)));
}

TEST_F(PlannerBasketJourney, TheRecapAgreesWithTheBasket) {
    // Read first, because index 1 names the next meal once this one is gone.
    const auto removed = mealTitle(1);
    tapIcon("tavloTrash", removed);
    EXPECT_FALSE(host.shows(removed));
    // Changes the guests as well, so the recap has to total a plan that was altered in two ways.
    tapIcon("tavloPlus", mealTitle());

    host.tap("Continue");
    EXPECT_TRUE(host.shows("3 meals for"));
    // The recap's own text is kept, so the basket page must show the very same formatted amount.
    const auto total = host.text(textContaining("€"));

    host.tap("Keep shopping");
    host.tap("Basket");
    EXPECT_TRUE(host.shows("3 meals added"));
    EXPECT_TRUE(host.shows(total));
    EXPECT_FALSE(host.shows(removed));
}

TEST_F(PlannerBasketJourney, WithoutMealsThereIsNoWayToTheRecap) {
    // Each removal leaves another meal's button for the same query to find, until none of the four
    // is left.
    for (int meals = 4; meals > 0; --meals) host.tap(imageNamed("tavloTrash"));
    EXPECT_FALSE(host.shows("Continue"));
    EXPECT_EQ(basketTotal(), 0);
}

} // namespace
} // namespace example
