/*
 * Plays the meal planner from the budget form to the basket, through the results and the recipe
 * picker. Taps and typing go through `host`, while `meals` and `total` read the plan from the
 * core, so the page and the plan can be checked against each other. A test that expects a plan to
 * change or to stay takes a copy of it first.
 */
#include "Tests/Example/AppTest.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"

namespace example {
namespace {

class PlannerTest : public AppTest {
protected:
    // The state must be a success, as its data is dereferenced unchecked. A removed meal leaves
    // its slot in place without a value, so the later slots keep their indexes.
    static TavlocoreMeals meals() { return *successData(TavlocoreMealPlannerMealsViewModel().currentState().meals); }
    static double total() { return TavlocoreMealPlannerMealsViewModel().currentState().totalPrice; }

    // `shown` has to be the budget now in the field, because the field is found by its text.
    // Selecting all makes the new digits replace the old ones: typing "1" over "60" gives "1" and
    // not "601".
    void typeBudget(const std::string& shown, const std::string& budget) {
        host.tap(Query(shown).near("EUR"));
        host.press(KeyCode::selectAll);
        host.type(budget);
    }

    /// The recipe's card in the picker.
    void pick(const std::string& recipe) { host.tap(imageNamed("tavloBasket").near(recipe)); }

    bool showsError() const { return host.shows(textContaining("We found no plan")); }

    // Samples the bar's background 40 to the left of the amount, level with its middle, so the
    // total must be on screen.
    bool barShowsExcess() {
        const auto amount = host.frame(currencyFormatted(total()));
        return host.pixel({amount.minX() - 40, amount.center().y}) == tavloColor(TavloColor::danger);
    }
};

TEST_F(PlannerTest, TheFormLeadsToAPlanWithinTheBudget) {
    start("catalog");
    host.tap("Meals on a budget");
    typeBudget("60", "1");
    host.tap("Plan my meals");
    EXPECT_TRUE(showsError());

    typeBudget("1", "45");
    // One tap each takes four guests to three and four meals to five.
    host.tap(imageNamed("tavloMinus").near("Number of guests"));
    host.tap(imageNamed("tavloPlus").near("Number of meals"));
    host.tap("Plan my meals");
    EXPECT_EQ(host.count("Swap"), 5);
    EXPECT_EQ(TavlocoreBudgetRepository::companion().guestCount(), 3);
    EXPECT_LE(total(), 45);
    EXPECT_TRUE(host.shows(currencyFormatted(total())));

    // Typed on the results page, this budget must be found in the form on the way back.
    typeBudget("45", "80");
    goBack();
    EXPECT_TRUE(host.shows("80"));
    EXPECT_FALSE(showsError());
}

TEST_F(PlannerTest, TheToolbarAndAPullAskForANewPlan) {
    start("planner-results");
    const auto first = meals();
    EXPECT_FALSE(barShowsExcess());

    // The budget alone changes here. The plan made for 60 stays, so its total now exceeds 2.
    typeBudget("60", "2");
    EXPECT_TRUE(barShowsExcess());
    host.tap(imageNamed("tavloReset"));
    EXPECT_TRUE(showsError());
    // A refused request must leave the plan on the page as it was.
    EXPECT_EQ(meals(), first);

    typeBudget("2", "0");
    host.tap(imageNamed("tavloReset"));
    EXPECT_TRUE(showsError());

    typeBudget("0", "120");
    host.tap(imageNamed("tavloCutlery"));
    host.tap("6");
    host.tap(imageNamed("tavloReset"));
    EXPECT_EQ(host.count("Swap"), 6);
    EXPECT_FALSE(showsError() || barShowsExcess());

    const auto second = meals();
    // A long pull downwards from near the top asks for a plan as the toolbar's button does.
    host.drag({250, 200}, {0, 300});
    EXPECT_NE(meals(), second);
    EXPECT_EQ(host.count("Swap"), 6);
}

TEST_F(PlannerTest, AMealIsRemovedAndItsSlotFilledFromASearch) {
    start("planner-results");
    // `nth` counts from zero, so this is the second meal, the one at index 1.
    host.tap(imageNamed("tavloTrash").nth(1));
    EXPECT_FALSE(meals()[1]);
    EXPECT_TRUE(host.shows(currencyFormatted(total())));

    host.tap(imageNamed("tavloPlus"));
    host.drag({200, 800}, {0, -600});
    host.tap("Search");
    // The extra letter matches nothing, and the backspace leaves "spaghetti", which does match.
    host.type("spaghettix");
    EXPECT_TRUE(host.shows(textContaining("No recipe found")));
    host.press(KeyCode::backspace);
    pick("Spaghetti carbonara");

    EXPECT_TRUE(meals()[1]);
    EXPECT_EQ(host.count("Swap"), 4);
    EXPECT_TRUE(host.shows("Spaghetti carbonara"));
}

TEST_F(PlannerTest, AMealIsReplacedThroughTheFiltersAndThePlanValidated) {
    start("planner-results");
    const auto before = meals();
    host.tap(Query("Swap").nth(2));
    host.tap(imageNamed("tavloFilters"));
    host.tap("Hard");
    host.tap(textContaining("Show "));
    EXPECT_FALSE(host.shows("Spaghetti al pomodoro"));

    const std::string replacement = "Slow-cooked beef lasagne";
    pick(replacement);
    host.advance(Seconds(0.6));
    EXPECT_NE(meals()[2], before[2]);
    // The choice must go to the slot whose "Swap" was tapped and leave the one before it alone.
    EXPECT_EQ(meals()[1], before[1]);
    EXPECT_EQ(host.count("Swap"), 4);
    EXPECT_LE(total(), 60);

    host.tap("Swap");
    EXPECT_TRUE(host.shows("Spaghetti al pomodoro")) << "The next slot starts without filters.";
    goBack();
    host.tap("Add to basket");
    EXPECT_TRUE(host.shows("Planned meals"));
    EXPECT_TRUE(host.shows(replacement));
}

TEST_F(PlannerTest, ThePickerPagesToItsLastRecipeAndASearchStartsAtTheTop) {
    start("planner-picker");
    // The list grows by pages, so it takes repeated drags, 16 of 650 here, to reach its last
    // recipe.
    for (int drags = 0; drags < 16; ++drags) host.drag({195, 800}, {0, -650});
    EXPECT_TRUE(host.shows("Tropical fruit salad"));

    host.tap("Search");
    host.type("s");
    // The first result must lie near the top and not above it, as it could if the long list's
    // scroll offset were kept.
    EXPECT_LT(host.frame("Spaghetti al pomodoro").minY(), 400);
    EXPECT_GT(host.frame("Spaghetti al pomodoro").minY(), 0);
}

} // namespace
} // namespace example
