/*
 * Drives the meal planner from its form to the basket: the form turns a budget, a number of meals
 * and guests into a plan, the meals page holds its slots, the picker fills an emptied slot, and
 * the preview and recap show the plan once it is in the basket. These models are separate objects,
 * yet a change made through one shows in the others. The expected numbers come from the recipe
 * prices listed above the fixture. Unless a test delays the answers, they come within the call,
 * and the helpers rely on that.
 */
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/ViewModels/MealPlannerBasketPreviewViewModel.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"
#include "tavlocore/ViewModels/MealPlannerRecapViewModel.h"
#include "tavlocore/ViewModels/MealPlannerReplaceRecipePageViewModel.h"
#include "tavlocore/ViewModels/PreferencesViewModel.h"

namespace tavlo {

namespace {

using namespace ::testing;
using namespace std::chrono_literals;

/// For four, the recipes cost: pasta 3.10, soup 5, omelette 6, brulee 12.25, stew 25.
class PlannerTest : public CoreFixture {
protected:
    // Asks for a plan and gives its recipe ids, or nothing if it fails. The callback writes to a
    // local, so the answer has to come before this returns; exactly one of ids and error must be
    // set.
    std::optional<Ids> plan(std::int32_t budget, std::int32_t mealCount, std::int32_t guests = 4) {
        std::optional<Ids> result;
        form.getRecipesForBudgetConstraintBudget(budget, mealCount, guests, [&](const auto& ids, const auto& error) {
            EXPECT_NE(ids.has_value(), error.has_value());
            result = ids;
        });
        return result;
    }

    /// An empty slot has an empty id.
    Ids slots() const {
        Ids ids;
        for (const auto& meal : *successData(meals.currentState().meals)) ids.push_back(meal ? meal->recipeId : "");
        return ids;
    }

    // The slot that holds a recipe. For a recipe that isn't planned, this gives the number of
    // slots, one past the last index.
    std::int32_t slotOf(const std::string& id) const {
        const auto ids = slots();
        return static_cast<std::int32_t>(std::ranges::find(ids, id) - ids.begin());
    }

    TavlocoreMealPlannerFormViewModel form;
    TavlocoreMealPlannerMealsViewModel meals;
};

TEST_F(PlannerTest, APlanExistsExactlyUpToTheMostMeals) {
    EXPECT_TRUE(isEmpty(meals.currentState().meals));
    // 3 is less than the cheapest recipe at 3.10. The three cheapest cost 3.10 + 5 + 6 = 14.10, so
    // 14 pays for two and 15 for three. The largest budget is still held to the five recipes there
    // are.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{3, 0}, {14, 2}, {15, 3}, {INT32_MAX, 5}};
    for (const auto& [budget, most] : cases) {
        form.getRecipesMaxCountForBudgetConstraintBudget(budget, 4);
        EXPECT_EQ(form.currentState().recipeMaxCount, most);
        // For a budget that pays for nothing, this asks for a plan of zero meals, which has to
        // fail as well.
        EXPECT_EQ(plan(budget, most).has_value(), most > 0);
        EXPECT_FALSE(plan(budget, most + 1));
        EXPECT_EQ(form.currentState().uiState, TavlocoreComponentUiState::error);
    }
    // The last request, for six meals, failed and left the plan of five in its slots.
    EXPECT_THAT(slots(), SizeIs(5));
    // Only the three cheapest fit: with brulee in place of omelette, the plan would cost 20.35.
    EXPECT_THAT(plan(15, 3).value(), UnorderedElementsAre("pasta", "soup", "omelette"));
    EXPECT_EQ(meals.currentState().totalPrice, 14.1);
}

TEST_F(PlannerTest, TheMostMealsFollowTheGuestsAndThePreferences) {
    auto& preferences = *TavlocorePreferencesViewModelInstance::shared().instance;
    const auto most = [&](std::int32_t guests) {
        form.getRecipesMaxCountForBudgetConstraintBudget(15, guests);
        return form.currentState().recipeMaxCount;
    };
    EXPECT_EQ(most(4), 3);
    EXPECT_EQ(most(8), 2);
    // Back to four guests, the count for eight must not linger.
    EXPECT_EQ(most(4), 3);
    preferences.togglePreferenceTagIdToToggle("diet/vegan");
    preferences.applyPreferences();
    EXPECT_EQ(most(4), 2);
    // Clearing takes effect at once, with no call to `applyPreferences`.
    preferences.clearPreferences();
    EXPECT_EQ(most(4), 3);
}

TEST_F(PlannerTest, ABudgetOfZeroFailsLikeAnyOtherAndIsNotKept) {
    plan(30, 2);
    EXPECT_FALSE(plan(0, 2));
    EXPECT_EQ(form.currentState().uiState, TavlocoreComponentUiState::error);
    EXPECT_EQ(form.currentState().budget, 0);
    // The failed budget of 0 shows in the state, but starting the page again brings back 30, the
    // last budget that gave a plan.
    form.onInitComponent();
    EXPECT_EQ(form.currentState().budget, 30);
}

TEST_F(PlannerTest, AskingAgainGivesOtherPlans) {
    std::set<Ids> plans;
    // Two meals cost at most 12.25 + 25 = 37.25, so any pair fits in 100. The set compares the ids
    // in order, so the same pair the other way round counts as another plan.
    for (int turn = 0; turn < 10; ++turn) plans.insert(plan(100, 2).value());
    EXPECT_GT(plans.size(), 3U);
}

TEST_F(PlannerTest, CriteriaAreSharedAtOnceAndNeverEcho) {
    setAnswerDelay(1s);
    TavlocoreMealPlannerFormViewModel other;
    // A disposed model still follows the shared criteria, as the final comparison shows.
    other.dispose();
    int states = 0;
    const auto watch = other.collectFlow(other.uiState, [&](const auto&) { ++states; });
    // The second turn repeats the values of the first and must publish nothing.
    for (int turn = 0; turn < 2; ++turn) {
        form.setBudgetAmount(30);
        form.setNumberOfGuestsAmount(2);
        form.setNumberOfMealsMealCount(4);
        form.getRecipesMaxCountForBudgetConstraintBudget(30, 2);
    }
    // Values out of range, here zero, negative or more than 1000 guests, neither reach the other
    // model nor replace the criteria set before.
    form.setBudgetAmount(0);
    form.setNumberOfGuestsAmount(-1);
    form.setNumberOfGuestsAmount(1001);
    form.getRecipesForBudgetConstraintBudget(0, 1, 1, {});
    form.getRecipesForBudgetConstraintBudget(30, 1, 1001, {});
    platform::MainQueue::shared().advance(2s);
    // Made while answers are put off, the model has no state of its own until it is asked: only the changes came.
    EXPECT_EQ(states, 2);
    using State = TavlocoreMealPlannerFormContractState;
    const State expected{.budget = 30, .numberOfGuests = 2, .numberOfMeals = 4, .recipeMaxCount = 4};
    EXPECT_EQ(other.currentState(), expected);
}

TEST_F(PlannerTest, ThePickerOffersAndTakesOnlyWhatFits) {
    plan(15, 3);
    form.setBudgetAmount(22);
    const auto slot = slotOf("omelette");
    // Replacing omelette frees its 6: 22 - 14.10 + 6 leaves 13.90. Brulee at 12.25 fits, stew at
    // 25 doesn't, and the other three are already planned.
    meals.calculAvailableBudgetOnNavigateToReplaceRecipeTotalPrice(14.1, 6);
    TavlocoreMealPlannerReplaceRecipePageViewModel picker;
    EXPECT_THAT(idsOf(picker.currentState().recipes), ElementsAre("brulee"));

    const auto before = slots();
    // Four refusals in a row: too dear, already planned, a slot past the last index of 2, and a
    // negative slot.
    picker.addRecipeToMealPlannerRecipeId("stew", slot);
    picker.addRecipeToMealPlannerRecipeId("soup", slot);
    picker.addRecipeToMealPlannerRecipeId("brulee", 3);
    meals.removeRecipeRecipeIndex(-1);
    EXPECT_EQ(slots(), before);

    meals.removeRecipeRecipeIndex(slot);
    // Removing empties the slot but keeps its place, so the indices of the other slots still hold.
    EXPECT_EQ(slots()[slot], "");
    picker.addRecipeToMealPlannerRecipeId("brulee", slot);
    EXPECT_EQ(slots()[slot], "brulee");
    // Omelette is free again and fits the 13.90, while brulee is now planned.
    EXPECT_THAT(idsOf(picker.currentState().recipes), ElementsAre("omelette"));
    // 14.10 - 6 + 12.25.
    EXPECT_EQ(meals.currentState().totalPrice, 20.35);
}

TEST_F(PlannerTest, ThePickerRepublishesAnUnchangedListAndStartsWithoutASearch) {
    TavlocoreMealPlannerReplaceRecipePageViewModel picker;
    picker.searchInput("soup");
    int states = 0;
    const auto watch = picker.collectFlow(picker.uiState, [&](const auto&) { ++states; });
    picker.searchInput("soup");
    picker.doInitPage();
    // One state for the collector when it starts, then one each for the repeated search and the
    // new start of the page, though the list is the same.
    EXPECT_EQ(states, 3);
    // Clearing the filter leaves the search text in place; only a new picker starts without one.
    picker.filterInstance->clear();
    EXPECT_THAT(idsOf(picker.currentState().recipes), ElementsAre("soup"));
    EXPECT_THAT(idsOf(TavlocoreMealPlannerReplaceRecipePageViewModel().currentState().recipes), SizeIs(5));
}

TEST_F(PlannerTest, AValidatedPlanIsEditedByRowsAndRecapped) {
    const TavlocoreMealPlannerBasketPreviewViewModel preview;
    const TavlocoreMealPlannerRecapViewModel recap;
    plan(15, 3);
    EXPECT_EQ(preview.currentState().status, TavlocoreComponentUiState::empty);
    meals.addRecipesToGroceriesList();
    // A second tap must not add the recipes again, as the totals below show.
    meals.addRecipesToGroceriesList();
    EXPECT_EQ(idsOf(preview.recipesDetailsVM), slots());
    // The recap gives the price of the basket, 12.10, and not the 14.10 of the plan.
    EXPECT_EQ(recap.currentState(), (TavlocoreMealPlannerRecapContractState{3, 12.1}));

    // Copies of the handles, so the row and its entry stay usable after the page's lists change,
    // even after `deleteRecipe`.
    const auto row = preview.recipesDetailsVM.latest()->at(slotOf("omelette"));
    const auto eggs = row->foundProduct.latest()->at(0);
    eggs->ignoreBasketEntryInRecipe();
    EXPECT_THAT(idsOf(row->deletedProduct), ElementsAre("omelette/egg"));
    // Ignoring an ingredient updates the row in place; the page still lists the same object.
    EXPECT_THAT(*preview.recipesDetailsVM.latest(), Contains(row));

    // The same event brings back the ignored eggs and takes in an ingredient that is often left
    // out, so two products count as found.
    eggs->setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry{});
    row->oftenDeletedProduct.latest()->at(0)->setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry{});
    row->setEventEvent(TavlocoreDynamicRecipeDetailContractEventUpdateGuests{2});
    EXPECT_EQ(row->recipeRowState.latest(), (TavlocoreRecipeRowState{.recipePrice = 3.8, .allFoundProductCount = 2}));

    row->deleteRecipe();
    // The plan keeps an empty slot for the deleted recipe, while the preview drops its row.
    EXPECT_THAT(slots(), UnorderedElementsAre("pasta", "soup", ""));
    EXPECT_THAT(idsOf(preview.recipesDetailsVM), UnorderedElementsAre("pasta", "soup"));
    EXPECT_EQ(recap.currentState(), (TavlocoreMealPlannerRecapContractState{2, basketTotal()}));
}

} // namespace

} // namespace tavlo
