/*
 * Runs the app on a core whose answers take a second, and acts while they are pending: tapping
 * twice, leaving, removing or trying again. The tests move the clock with `host.advance`, by
 * fractions of `latency` to act before an answer and by multiples to let the answers come.
 * `basket` and `plannedMeals` look into the core with instant answers, past the pace set for the
 * page. Two parameterised fixtures repeat their checks over the start screens, with answers that
 * fail, get lost or arrive after the screen is gone.
 */
#include "Example/App/InstantAnswers.h"
#include "Example/Features/Details.h"
#include "Tests/Example/AppTest.h"
#include "tavlocore/CoreScript.h"
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"

namespace example {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Most waits are written as parts of this and scale with it; those that concern a page's own time
// limit count in plain seconds.
constexpr Seconds latency{1};

class SlowCoreTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Set once the base has prepared the app, and before a screen starts to ask for anything.
        setAnswerPace({.latency = latency});
    }

    /// Opens the screen and lets every answer come.
    void open(std::string_view screen) {
        start(screen);
        // Three rounds and not one, because an answer may lead the page to ask for something more.
        host.advance(3 * latency);
    }

    void openRecipe(const std::string& recipeId) {
        useTallWindow();
        open("catalog");
        // Pushed onto the catalog, so that there is a page to go back to, which the tests on
        // leaving need.
        navigation->top().push(recipeDetailsPage, recipeId);
        host.advance(3 * latency);
    }

    /// Where the view is now, so that a second tap lands there whatever the first one has made of it.
    void tapTwice(const Query& query) {
        const auto place = host.frame(query).center();
        host.tapAt(place);
        host.tapAt(place);
    }

    // What the core holds, whatever the screen shows.

    static TavlocoreMyBasketContractState basket() {
        // Held until the state has been returned, so that a model made here is answered at once
        // and the test's clock need not move.
        const InstantAnswers instant;
        return TavlocoreMyBasketViewModel().currentState();
    }
    static std::size_t plannedMeals() {
        const InstantAnswers instant;
        const auto meals = successData(TavlocoreMealPlannerMealsViewModel().currentState().meals);
        const auto isFilled = [](const auto& meal) { return meal.has_value(); };
        // Empty slots are not counted, and a state without a successful plan counts as zero.
        return meals ? std::size_t(std::ranges::count_if(*meals, isFilled)) : 0;
    }

    static std::string addAll(const std::string& products, double price) {
        return "Add " + products + " (" + currencyFormatted(price) + ")";
    }
};

TEST_F(SlowCoreTest, TwoTapsOnAddAllWhileTheFirstIsPendingAddTheRecipeOnceAndStayOnIt) {
    openRecipe("spaghetti-pomodoro");
    tapTwice(addAll("4 products", 4.27));
    host.advance(3 * latency);
    EXPECT_TRUE(navigation->canGoBack()) << "the second tap ended the visit";
    EXPECT_EQ(basket().recipeCount, 1);
    // This is the price of one set of products; adding it twice would give 8.54.
    EXPECT_DOUBLE_EQ(basket().totalPrice, 4.27);
    EXPECT_TRUE(host.shows(textContaining("in my basket")));
}

TEST_F(SlowCoreTest, LeavingARecipeWhileItsProductsAreBeingAddedKeepsThemAndReleasesItsModels) {
    openRecipe("spaghetti-pomodoro");
    host.tap(addAll("4 products", 4.27));
    // No time passes between the tap and going back, so the answer comes when the page is gone.
    goBack();
    host.advance(3 * latency);
    EXPECT_DOUBLE_EQ(basket().totalPrice, 4.27);
    // The basket keeps the products, while the page's model must not outlive the page.
    EXPECT_THAT(CoreScript::liveModels(), Not(Contains("DynamicRecipeDetail")));
    EXPECT_TRUE(host.shows(textContaining("1 meal")));
}

TEST_F(SlowCoreTest, SeveralGuestChangesBeforeThePriceAnswersEndOnTheLastOne) {
    openRecipe("spaghetti-pomodoro");
    ASSERT_TRUE(host.shows("Add 4 products (" + currencyFormatted(4.27) + ")"));
    // Two taps take four guests to six, with no time for a price to arrive between them.
    for (int guest = 5; guest <= 6; ++guest) host.tap(imageNamed("tavloPlus"));
    host.advance(3 * latency);
    // The answer for five guests must not be the one that stays on the button.
    EXPECT_TRUE(host.shows("Add 4 products (" + currencyFormatted(7.10) + ")"));
    EXPECT_TRUE(host.shows("600 g")) << "the spaghetti for six";
}

TEST_F(SlowCoreTest, OrderingTappedTwiceOpensOneTransferAndAWaitDismissedWhileTheBasketReloadsOpensNoPage) {
    open("basket");
    const auto before = basket();
    tapTwice("Passer Commande");
    host.advance(3 * latency);
    EXPECT_EQ(host.count("Continue to checkout"), 1);
    host.tap("Cancel the transfer");
    host.advance(3 * latency);
    EXPECT_FALSE(host.shows("Continue to checkout"));
    // Cancelling must give the basket back the status it had before the transfer.
    EXPECT_EQ(basket().basketStatus, before.basketStatus);

    host.tap("Passer Commande");
    host.advance(3 * latency);
    host.tap("Continue to checkout");
    // Dismisses the wait while the basket is still reloading; the answer that follows must not
    // open a page.
    host.tap("Ok");
    host.advance(3 * latency);
    EXPECT_FALSE(host.shows("Close"));
    EXPECT_TRUE(host.shows("Passer Commande"));
    EXPECT_DOUBLE_EQ(basket().totalPrice, before.totalPrice);
}

TEST_F(SlowCoreTest, ANewPlanAskedForBeforeTheLastAnsweredEndsOnOneWholePlan) {
    open("planner-results");
    const auto meals = plannedMeals();
    // With no meals planned, the comparisons below would pass without proving anything.
    ASSERT_GT(meals, 0);
    tapTwice(imageNamed("tavloReset"));
    host.advance(3 * latency);
    // The two requests overlap, and the outcome must be a single plan of the same size, with no
    // slot doubled or left empty.
    EXPECT_EQ(plannedMeals(), meals);
    EXPECT_EQ(host.count("Swap"), meals);
}

TEST_F(SlowCoreTest, RemovingAMealWhileItsProductsLoadLeavesNoRowBehind) {
    open("planner-basket");
    const auto meals = host.count("See recipe");
    ASSERT_GT(meals, 0);
    // The first meal opens on its products, and is removed before they have come.
    host.tap(imageNamed("tavloCaret").near("See recipe"));
    host.tap(imageNamed("tavloTrash"));
    // Long enough for the removed meal's products to come, which must not bring its row back.
    host.advance(5 * latency);
    EXPECT_EQ(host.count("See recipe"), meals - 1);
    EXPECT_EQ(plannedMeals(), meals - 1);
}

TEST_F(SlowCoreTest, ChoosingInTheItemSelectorWhileTheBasketReloadsShowsTheChoice) {
    open("item-selector");
    // The choice is recognised later by this text, so it is read before the selector closes.
    const auto chosen = host.text(textContaining("spaghetti"));
    host.tap(Query("Select"));
    // Half the latency, so the basket is still reloading when "Products" is tapped.
    host.advance(latency / 2);
    host.tap("Products");
    host.advance(3 * latency);
    // Scrolls far down, as the chosen product may lie below the window.
    host.drag({195, 600}, {0, -5000});
    EXPECT_TRUE(host.shows(chosen));
}

TEST_F(SlowCoreTest, AProductsAddButtonIsLockedUntilTheAddIsAnswered) {
    openRecipe("spaghetti-pomodoro");
    const auto addButtons = host.count(imageNamed("tavloBasket"));
    const auto garlic = host.frame(imageNamed("tavloBasket").near("Garlic")).center();
    host.tapAt(garlic);
    // The add is under way here and not yet answered.
    host.advance(latency / 4);
    std::filesystem::create_directories("screens");
    host.savePng("screens/details-locked-add-390.png");
    EXPECT_EQ(host.count(imageNamed("tavloBasket")), addButtons - 1) << "a ring in its place";
    // Taps the ring where the button stood. The total of 0.45 below, and not 0.90, shows that this
    // tap added nothing.
    host.tapAt(garlic);

    host.advance(3 * latency);
    EXPECT_DOUBLE_EQ(basket().totalPrice, 0.45) << "one pack of garlic";
    EXPECT_TRUE(host.shows(imageNamed("tavloPlus").near("Garlic")));
}

TEST_F(SlowCoreTest, ARecipeIsUnderTheBarUntilItsHeaderComes) {
    // Uses `start` and not `open`, to see the page before an answer has come.
    start("details");
    EXPECT_TRUE(host.shows("Back"));
    host.advance(3 * latency);
    EXPECT_TRUE(host.shows(textContaining(" ingredients")));
    EXPECT_FALSE(host.shows("Back"));
    host.fling({195, 600}, {0, -2000});
    EXPECT_FALSE(host.shows("Back")) << "the header scrolled away, and the bar came back";
}

TEST_F(SlowCoreTest, TheStoreGivesUpOnAnswersThatNeverComeAndTriesAgain) {
    setAnswerPace({.latency = latency, .losses = 1});
    start("components");
    // No error at 4 s and an error at 6 s put the page's time limit between the two.
    host.advance(Seconds(4));
    EXPECT_FALSE(host.shows("Something went wrong"));
    host.advance(Seconds(2));
    EXPECT_TRUE(host.shows("Something went wrong"));

    // Restored before the tap, or the new request would be lost like the first.
    setAnswerPace({.latency = latency});
    host.tap("Try again");
    host.advance(3 * latency);
    EXPECT_TRUE(host.shows("Cook with it"));
}

/// A core that fails every request, or answers none.
class FailingCore : public SlowCoreTest, public testing::WithParamInterface<std::string> {
protected:
    /// Past the 5 s that a page waits for a state that never comes.
    static constexpr Seconds patience{6};

    /// Opens the screen, then goes back by the bars' buttons alone, as a shopper who is shown nothing else would.
    void openAndLeave(const AnswerPace& pace) {
        setAnswerPace(pace);
        start(GetParam());
        host.advance(patience);
        // Bounded, so that a button that leads nowhere ends in a failed check and not in an
        // endless loop.
        for (int page = 0; page < 4 && navigation->canGoBack(); ++page) {
            // A page without a "Back" label is closed by its cross.
            host.tap(host.shows("Back") ? Query("Back") : imageNamed("xmark"));
        }
        EXPECT_FALSE(navigation->canGoBack());
    }
};

TEST_P(FailingCore, EveryRequestFailingLeavesAWayBack) {
    openAndLeave({.latency = latency, .failures = 1});
}

TEST_P(FailingCore, NoAnswerComingLeavesAWayBack) {
    // A failed request is still answered, whereas here the page has to give up waiting by itself.
    openAndLeave({.latency = latency, .losses = 1});
}

class ReleasedWhilePending : public SlowCoreTest, public testing::WithParamInterface<std::string> {
protected:
    /// Opens the screen, and releases it while its answers are on their way.
    void leave(const std::string& screen) {
        start(screen);
        host.advance(latency / 4);
        host.show({});
        navigation.reset();
        // Well past the latency, so that late answers find their screen already released.
        host.advance(10 * latency);
    }
};

TEST_P(ReleasedWhilePending, AScreenLeftWithAnswersOnTheirWayLeavesNoModelBehind) {
    // A first visit, answered at once, makes the models that last as long as the process.
    setAnswerPace({});
    // The number of subscriptions left after this visit is the measure for the slow one that
    // follows.
    leave(GetParam());
    const auto subscriptions = CoreScript::liveSubscriptions();

    setAnswerPace({.latency = latency});
    leave(GetParam());
    // A model kept alive by a request still pending when its screen went would be listed here.
    EXPECT_THAT(CoreScript::liveModels(), IsEmpty());
    EXPECT_EQ(CoreScript::liveSubscriptions(), subscriptions);
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    // Taken from the app's own list, so a screen added there is tested without a change here.
    for (const auto& screen : startScreens()) names.push_back(screen.name);
    return names;
}

// GoogleTest wants letters, digits and underscores in these names, so "planner-basket" becomes
// "planner_basket". The names must stay distinct after the change.
std::string testName(const testing::TestParamInfo<std::string>& screen) {
    auto name = screen.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

// The fixtures get the screen's name unaltered from `GetParam`; `testName` affects what the test
// is called and nothing else.
INSTANTIATE_TEST_SUITE_P(EveryScreen, FailingCore, testing::ValuesIn(screenNames()), testName);
INSTANTIATE_TEST_SUITE_P(EveryScreen, ReleasedWhilePending, testing::ValuesIn(screenNames()), testName);

} // namespace
} // namespace example
