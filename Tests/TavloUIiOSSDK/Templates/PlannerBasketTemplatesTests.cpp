/*
 * Shows basket and planner templates in an offscreen host and checks both what they draw and what
 * they report. A test shows a view, reads texts, frames or pixels from the host, taps it and then
 * takes the recorded calls. The callbacks come from `noting`, which writes a name and its argument
 * to the shared script, so one ordered list proves which controls answered and which stayed
 * silent.
 */
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloBasketProduct.h"
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloBasketRecipeOverview.h"
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloMealPlannerBasketPreviewFooter.h"
#include "TavloUIiOSSDK/Templates/PlannerBasket/TavloMealPlannerRecap.h"
#include "TavloiOSSDK/Kit/FakeRecipe.h"
#include "Tests/Support/KitTest.h"

namespace tavlo::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlannerBasketTemplatesTest : public KitTest {
protected:
    View overview(BasketRecipeData data) {
        return TypeSafeBasketRecipeOverview(TavloBasketRecipeOverview()).content({
            .recipeCardDimensions = {390, 130},
            .data = std::move(data),
            .onDeleteRecipe = noting("delete"),
            .onExpand = noting("expand"),
            .onUpdateGuests = noting("guests"),
            .onShowRecipeDetails = noting("details"),
        });
    }

    const Ref<TavlocoreRecipe> recipe = FakeRecipe().createRandomFakeRecipe();
    const Query plus = imageNamed("tavloPlus");
    const Query minus = imageNamed("tavloMinus");
    OffscreenHost host;
};

TEST_F(PlannerBasketTemplatesTest, TheOverviewShowsPricesAndReportsEachControl) {
    host.show(overview({.recipe = recipe, .price = 12, .guests = 2, .isExpandable = true}));
    EXPECT_TRUE(host.shows(currencyFormatted(12)));
    EXPECT_TRUE(host.shows(currencyFormatted(6) + " per person"));

    // Minus is tapped twice but reports once: the first tap goes from 2 guests to 1, and the
    // second finds the counter at its minimum.
    for (const auto& control : {minus, minus, imageNamed("tavloCaret"), Query("See recipe")}) host.tap(control);
    host.tap(imageNamed("tavloTrash"));
    EXPECT_THAT(script.takeCalls(), ElementsAre("guests(1)", "expand", "details(fake-recipe)", "delete"));
}

TEST_F(PlannerBasketTemplatesTest, AReloadingOverviewHasNoPriceAndKeepsItsGuests) {
    host.show(overview({.recipe = recipe, .price = 12, .guests = 2, .isReloading = true}));
    EXPECT_FALSE(host.shows(currencyFormatted(12)));
    EXPECT_FALSE(host.shows(imageNamed("tavloCaret")));
    // The plus still has a frame while reloading, so this tap lands on it, and the empty list
    // shows that it is inert.
    host.tapAt(host.frame(plus).center());
    EXPECT_THAT(script.takeCalls(), IsEmpty());
}

TEST_F(PlannerBasketTemplatesTest, TheOverviewsCounterFollowsGuestsThatChangedElsewhere) {
    host.show(overview({.recipe = recipe, .guests = 2}));
    // Showing the view again with new data must replace the count the counter already holds; if it
    // kept 2, the plus would report 3 instead of 7.
    host.show(overview({.recipe = recipe, .guests = 6}));
    EXPECT_TRUE(host.shows("6 pers."));
    host.tap(plus);
    EXPECT_THAT(script.takeCalls(), ElementsAre("guests(7)"));
}

TEST_F(PlannerBasketTemplatesTest, AProductReportsEachChangeOfQuantityFromZeroToTen) {
    const auto quantity = Binding<std::int64_t>::variable(1);
    host.show(TypeSafeBasketProduct(TavloBasketProduct()).content({
        .data = {.price = 3, .name = "Oil", .pictureURL = addHostPicture("oil", "#00FF00"), .unitPrice = 1.5},
        .quantity = quantity,
        .onQuantityChanged = noting("quantity"),
    }));
    EXPECT_TRUE(host.shows("1.50 / EUR"));

    host.tap(minus);
    host.tap(minus);
    // A quantity set from outside is reported too. The flush lets the template notice 9 before the
    // next tap; the second plus then stops at 10, just as the second minus stopped at 0.
    quantity.set(9);
    host.flush();
    host.tap(plus);
    host.tap(plus);
    EXPECT_THAT(script.takeCalls(), ElementsAre("quantity(0)", "quantity(9)", "quantity(10)"));
}

TEST_F(PlannerBasketTemplatesTest, TheWayOnIsABandThatAnswersToItsEdges) {
    const std::vector<std::pair<View, std::string>> cases{
        {TavloMealPlannerBasketPreviewFooter().content({.footerHeight = 80, .onNavigateToRecap = noting("on")}),
            "Continue"},
        {TavloMealPlannerRecap().content({.onTapGesture = noting("on")}), "Keep shopping"},
    };
    for (const auto& [view, label] : cases) {
        host.show(view);
        const auto y = host.frame(label).center().y;
        EXPECT_EQ(host.pixel({18, y}), tavloColor(TavloColor::primary)) << label;
        // The band starts between x = 14 and x = 18, so only the second tap counts.
        host.tapAt({14, y});
        host.tapAt({18, y});
        EXPECT_THAT(script.takeCalls(), ElementsAre("on")) << label;
    }
}

} // namespace
} // namespace tavlo::ui
