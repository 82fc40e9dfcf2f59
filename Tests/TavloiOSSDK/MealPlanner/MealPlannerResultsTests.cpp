/*
 * Puts a meal plan on the results page and checks its slots, its toolbar and footer, and the
 * loading periods that follow a new request or a replacement. Two scripted models feed the page:
 * one publishes the meals and their total price, the other the criteria and the status of the
 * form. Tests act through the spies' callbacks or by tapping plain cards, then compare the
 * recorded calls. Both publish helpers discard the calls they cause, so what a test reads
 * afterwards comes from its own actions. The last test covers a single recipe card, which fetches
 * its own recipe.
 */
#include "TavloiOSSDK/MealPlanner/MealPlannerResults.h"
#include "Tests/Support/KitTest.h"
#include "Tests/Support/Spy.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Form = TavlocoreMealPlannerFormViewModel;
using Meals = TavlocoreMealPlannerMealsViewModel;

// The number is the recipe's price: soup's 4.5 turns up again as the price of the replaced recipe
// when its card opens the picker.
const TavlocoreMealPlannerRecipe soup{"soup", 4.5};
const TavlocoreMealPlannerRecipe stew{"stew", 8};

/// Shows its recipe's id, which replaces it, beside a way to remove it.
struct PlainCard {
    View content(const MealPlannerRecipeCardParameters& params) const {
        return HStack(
            Button(params.onReplaceRecipeFromMealPlanner, Text(params.recipe->id)),
            Button(params.onRemoveRecipeFromMealPlanner, Text("remove")));
    }
};

class MealPlannerResultsTest : public KitTest {
protected:
    MealPlannerResultsTest() {
        EXPECT_TRUE(loadCatalogue(TAVLO_TESTS_DIR "/Support/catalogue.json"));
        script.silence<Form, Meals>();
        const MealPlannerResultsParametersProtocol params{
            {
                .toolbar = toolbar,
                .footer = footer,
                .recipeCard = PlainCard(),
                .recipeCardLoading = Spy<RecipeCardLoadingParameters>("skeleton"),
                .placeholder = placeholder,
                .emptyResults = Spy<MealPlannerResultsEmptyParameters>("no plan"),
            },
            {.onOpenReplaceRecipe = noting("picker"), .onNavigateToBasket = noting("basket")},
        };
        // A card 100 high with a vertical spacing of 5 takes 110 in the list, since the spacing
        // applies above and below it.
        host.show(MealPlannerResults{
            .params = share<MealPlannerResultsParametersProtocol>(params),
            .baseViews = SpyBaseViews(),
            .gridConfig = {.spacing = {0, 5}, .recipeCardDimensions = {300, 100}, .heightOfFooter = 80},
        });
    }

    // An empty optional in the meals is a slot without a recipe. The total price is the same 12.5
    // in each plan, whatever recipes are in it.
    void publish(TavlocoreMeals meals) {
        script.model<Meals>().uiState.send({{.meals = successOrEmpty(std::move(meals)), .totalPrice = 12.5}});
        host.flush();
        script.takeCalls();
    }

    void publish(TavlocoreComponentUiState status) {
        // Three different numbers make a swapped argument visible: a request made from this state
        // must read (60, 5, 3), that is budget, meals, guests.
        script.model<Form>().uiState.send({{.uiState = status, .budget = 60, .numberOfGuests = 3, .numberOfMeals = 5}});
        host.flush();
        script.takeCalls();
    }

    // Flushing after the callback lets the page redraw before the test looks at it or takes the
    // next callback from a spy.
    void run(const Action& callback) {
        callback();
        host.flush();
    }

    // Notes made by the host's actions, such as "basket" and "picker(1)", come back in the same
    // list, so their place among the model calls is checked too.
    std::vector<std::string> calls() { return script.takeCallsTo<Form, Meals>(); }

    Spy<MealPlannerResultsToolbarParameters> toolbar{"toolbar"};
    Spy<MealPlannerResultsFooterParameters> footer{"footer"};
    Spy<MealPlannerRecipePlaceholderParameters> placeholder{"placeholder"};
    OffscreenHost host;
};

TEST_F(MealPlannerResultsTest, FollowsThePlanWhileItIsShown) {
    EXPECT_THAT(calls(), ElementsAre("MealPlannerMeals.registerListeners", "MealPlannerForm.registerListeners"));
    EXPECT_THAT(host.texts(), ElementsAre("background", "loading"));
    // An empty plan is an answer and shows the empty view; before any answer the page shows
    // loading.
    publish(TavlocoreMeals());
    EXPECT_THAT(host.texts(), ElementsAre("background", "no plan"));

    publish({std::nullopt, soup, std::nullopt});
    EXPECT_THAT(host.texts(),
        ElementsAre("background", "toolbar", "placeholder", "soup", "remove", "placeholder", "footer"));
    // The placeholders stand in slots 0 and 2, two rows apart: 2 × (100 + 2 × 5) = 220.
    EXPECT_NEAR(host.frame(Query("placeholder").nth(1)).origin.y - host.frame("placeholder").origin.y, 220, 1);
    // Three slots with one recipe count as one result, because empty slots are left out.
    EXPECT_EQ(toolbar.last().numberOfResults, 1);
    EXPECT_EQ(footer.last().budgetSpent.get(), 12.5);

    publish({std::nullopt, stew});
    EXPECT_TRUE(host.shows("stew"));

    run(footer.last().onValidateTapped);
    host.show({});
    EXPECT_THAT(calls(),
        ElementsAre("MealPlannerMeals.addRecipesToGroceriesList", "basket", "MealPlannerMeals.dispose",
            "MealPlannerForm.dispose"));
}

TEST_F(MealPlannerResultsTest, RemovesTheSlotWhoseCardAsked) {
    // Soup fills slots 0 and 2, so a removal that looked the slot up by recipe would find the
    // first one. The third remove button must give index 2.
    publish({soup, stew, soup});
    host.tap(Query("remove").nth(2));
    EXPECT_THAT(calls(), ElementsAre("MealPlannerMeals.removeRecipeRecipeIndex(2)"));
}

TEST_F(MealPlannerResultsTest, ANewRequestClearsTheErrorLineAndLoadsUntilItEnds) {
    const auto errorLine = Localization::myBudget().noResultsForBudget().localised();
    publish({soup});
    publish(TavlocoreComponentUiState::error);
    host.tap("toolbar");
    EXPECT_TRUE(host.shows(errorLine));
    EXPECT_TRUE(toolbar.last().activelyEditingCriteria.get());

    run(toolbar.last().onValidateTapped);
    EXPECT_THAT(calls(), ElementsAre("MealPlannerForm.getRecipesForBudgetConstraintBudget(60, 5, 3)"));
    // While the request is open the cards give way to loading, but the toolbar and footer stay.
    // The earlier error line is gone.
    EXPECT_THAT(host.texts(), ElementsAre("background", "toolbar", "loading", "footer"));
    EXPECT_FALSE(toolbar.last().activelyEditingCriteria.get());

    // A failed request also ends the loading, and the plan published before it is shown again.
    run([&] { script.completion<TavlocorePlanCompletion>()(std::nullopt, TavlocoreError()); });
    EXPECT_TRUE(host.shows("soup"));
}

TEST_F(MealPlannerResultsTest, OnlyAReplacementIsFollowedByALoadingPeriod) {
    publish({soup, std::nullopt});
    // An empty slot has no recipe to give back to the budget, so the price is "none". Filling it
    // is no replacement, and the next plan is drawn at once.
    run(placeholder.last().onTapGesture);
    EXPECT_THAT(calls(),
        ElementsAre("MealPlannerMeals.calculAvailableBudgetOnNavigateToReplaceRecipeTotalPrice(12.5, none)",
            "picker(1)"));
    publish({soup, stew});
    EXPECT_FALSE(host.shows("loading"));

    host.tap("soup");
    EXPECT_THAT(calls(),
        ElementsAre("MealPlannerMeals.calculAvailableBudgetOnNavigateToReplaceRecipeTotalPrice(12.5, 4.5)",
            "picker(0)"));
    // The plan that follows a replacement starts the loading period. A second plan at 0.59 s
    // neither ends nor restarts it: at 0.61 s it is over, though just 0.02 s have passed since
    // that plan.
    publish({stew, stew});
    host.advance(Seconds(0.59));
    publish({stew, soup});
    EXPECT_TRUE(host.shows("loading"));
    host.advance(Seconds(0.02));
    EXPECT_FALSE(host.shows("loading"));
}

TEST_F(MealPlannerResultsTest, AReplacementGivenUpLeavesNoLoadingPeriodBehind) {
    // Each of these actions comes after an abandoned replacement and must cancel it. Otherwise the
    // plan published next would be taken for the replacement and covered by loading.
    const std::pair<const char*, Action> laterRequests[] = {
        {"removal", [&] { host.tap("remove"); }},
        {"empty slot", [&] { run(placeholder.last().onTapGesture); }},
        {"new plan",
            [&] {
                run(toolbar.last().onValidateTapped);
                // The new request has to be completed, or its own loading would still be showing
                // when the test looks.
                run([&] { script.completion<TavlocorePlanCompletion>()(std::vector<std::string>(), std::nullopt); });
            }},
    };
    for (const auto& [request, make] : laterRequests) {
        SCOPED_TRACE(request);
        publish({soup, std::nullopt});
        host.tap("soup"); // The shopper comes back from the picker without a pick.
        make();
        publish({std::nullopt, stew});
        EXPECT_FALSE(host.shows("loading"));
        // Lets any loading period run out, so a failure in one round does not carry over into the
        // next.
        host.advance(Seconds(1));
    }
}

TEST_F(MealPlannerResultsTest, LateWorkIsHarmlessOnceThePageHasGone) {
    publish({soup});
    host.tap("soup");
    // Two things are left pending when the page goes: the loading period started by this plan, and
    // the request made in the next step. Both come to an end below, and neither may lead to a
    // call.
    publish({stew});
    run(toolbar.last().onValidateTapped);
    host.show({});
    script.takeCalls();

    host.advance(Seconds(1));
    run([&] { script.completion<TavlocorePlanCompletion>()(std::nullopt, std::nullopt); });
    EXPECT_THAT(script.takeCalls(), IsEmpty());
}

using MealPlannerRecipeCardTest = KitTest;

TEST_F(MealPlannerRecipeCardTest, FetchesItsRecipeAtEachAppearanceUntilItHasIt) {
    script.silenceAll();
    const View card = MealPlannerRecipeCard{
        .recipeId = "soup",
        .recipeCard = PlainCard(),
        .recipeCardLoading = Spy<RecipeCardLoadingParameters>("skeleton"),
    };
    OffscreenHost host(card | covered(false));
    // Publishes a state, then covers and uncovers the card, and returns the calls of that round
    // trip alone. The listeners are dropped and registered again each time; whether the fetch
    // comes back depends on the state.
    const auto comeBackAfter = [&](TavlocoreBasicUiState<TavlocoreRecipe> state) {
        script.model<TavlocoreRecipeViewModel>().uiState.send({{.recipeState = std::move(state)}});
        script.takeCalls();
        host.show(card | covered(true));
        host.show(card | covered(false));
        return script.takeCalls();
    };
    EXPECT_THAT(host.texts(), ElementsAre("skeleton"));

    // After an error the recipe is still missing, so the card asks for it again, before it
    // registers its listeners. Once the recipe has arrived, a later appearance just listens.
    EXPECT_THAT(comeBackAfter(TavlocoreBasicUiStateError()),
        ElementsAre("Recipe.dispose", "Recipe.FetchRecipeFromId(soup)", "Recipe.registerListeners"));
    // In the error state the card draws neither the recipe nor the skeleton.
    EXPECT_THAT(host.texts(), IsEmpty());

    EXPECT_THAT(comeBackAfter(successWith(TavlocoreRecipe{.id = "soup"})),
        ElementsAre("Recipe.dispose", "Recipe.registerListeners"));
    EXPECT_TRUE(host.shows("soup"));
}

} // namespace
} // namespace tavlo
