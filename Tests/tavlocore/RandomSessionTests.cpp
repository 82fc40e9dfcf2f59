/*
 * Plays random taps on the basket's and the planner's pages against a generated catalogue and
 * checks after each round that the pages agree on the money. A round is five taps, some with
 * delayed answers, then a pause in which the answers settle, then the checks. All random choices
 * draw from one generator seeded with the test's parameter, which also decides whether answers are
 * delayed and whether products are added outside recipes. At the end the basket is emptied and
 * must match a new one.
 */
#include "Benchmarks/Support/GeneratedCatalogue.h"
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/ViewModels/BasketPreviewViewModel.h"
#include "tavlocore/ViewModels/MealPlannerBasketPreviewViewModel.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"
#include "tavlocore/ViewModels/MealPlannerRecapViewModel.h"
#include "tavlocore/ViewModels/MealPlannerReplaceRecipePageViewModel.h"
#include "tavlocore/ViewModels/MyMealViewModel.h"

#include <random>

namespace tavlo {

namespace {

using namespace std::chrono_literals;

// Prices are compared as whole cents, since sums of doubles such as 14.1 aren't exact. Rounding
// rather than truncating keeps a product just under 1410 from becoming 1409.
long cents(double price) {
    return std::lround(price * 100);
}

/// A shopper who taps at random, with the basket's and the planner's pages all open. Odd seeds delay the answers.
class RandomSessionTest : public CoreFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    static constexpr int recipeCount = 30;

    // From 0 to `limit` - 1. `limit` must be positive, as the remainder by zero is undefined.
    int below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    /// Mostly small; now and then out of range.
    std::int32_t anyCount() { return below(20) == 0 ? INT32_MAX : below(9) - 1; }
    // From r0 to r30, one id more than the number of recipes asked of the catalogue.
    std::string anyRecipe() { return 'r' + std::to_string(below(recipeCount + 1)); }
    std::string anyProduct() { return 'p' + std::to_string(below(20)) + '-' + std::to_string(below(3)); }

    template <class Model, class Action>
    void withAny(const std::optional<std::vector<std::shared_ptr<Model>>>& models, Action action) {
        // The handle is copied for the length of the call: the action may change the page's list,
        // and the model must outlive its own entry there. No list or an empty one makes the tap do
        // nothing, and `below` is not called with 0.
        if (models && !models->empty()) action(*std::shared_ptr(models->at(below(static_cast<int>(models->size())))));
    }

    // One of four equally likely edits. `replacement` is the event that opens the item selector
    // for this entry, which differs between a basket entry and a recipe's line.
    void editEntry(TavlocoreBasketEntryViewModel& entry, const TavlocoreItemSelectorContractEvent& replacement) {
        switch (below(4)) {
        case 0: return setQuantity(entry, anyCount());
        case 1: return entry.setEventEvent(TavlocoreBasketEntryContractEventAddBasketEntry{});
        case 2: return entry.setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry{});
        default: return selectProduct(replacement, anyProduct());
        }
    }

    void editLine(TavlocoreBasketEntryInRecipeViewModel& line) {
        if (below(4) == 0) return line.ignoreBasketEntryInRecipe();
        editEntry(line, TavlocoreItemSelectorContractEventInitWithIngredientId{line.id});
    }

    void editRow(TavlocoreMealPlannerBasketPreviewRecipeRowViewModel& row) {
        // One tap in five deletes the recipe, one in five (a quarter of the other four) changes
        // the guests, and the rest edit a line.
        if (below(5) == 0) return row.deleteRecipe();
        if (below(4) == 0) return row.setEventEvent(TavlocoreDynamicRecipeDetailContractEventUpdateGuests{anyCount()});
        withAny((below(2) == 0 ? row.foundProduct : row.deletedProduct).latest(), [&](auto& line) { editLine(line); });
    }

    void step() {
        switch (below(13)) {
        // Opens another recipe in place of the current page, whose answers may still be on their
        // way.
        case 0: details = std::make_unique<Details>(anyRecipe()); return;
        case 1: return details->tapFooter();
        case 2: return details->setGuests(anyCount());
        case 3: return withAny(details->canBeAddedProduct.latest(), [&](auto& line) { editLine(line); });
        case 4: return withAny(details->oftenDeletedProduct.latest(), [&](auto& line) { editLine(line); });
        case 5:
            return withAny(std::optional(entriesOf(products)), [&](auto& entry) {
                editEntry(entry, TavlocoreItemSelectorContractEventInitWithBasketEntry{entry.id});
            });
        case 6:
            // Skipped for half of the seeds, so that their basket holds nothing but what recipes
            // brought in.
            if (addsOwnProducts) selectProduct(TavlocoreItemSelectorContractEventInitStandalone{}, anyProduct());
            return;
        case 7: return removeRecipe(anyRecipe());
        case 8: return form.getRecipesForBudgetConstraintBudget(budget, anyCount(), anyCount(), {});
        case 9: return meals.removeRecipeRecipeIndex(anyCount());
        case 10: return picker.addRecipeToMealPlannerRecipeId(anyRecipe(), anyCount());
        case 11: return meals.addRecipesToGroceriesList();
        default: return withAny(preview.recipesDetailsVM.latest(), [&](auto& row) { editRow(row); });
        }
    }

    void expectTotalsAgree() const {
        long sum = 0;
        for (const auto& entry : entriesOf(products)) {
            const auto quantity = entry->productQtySubject.latest().value();
            // An entry whose quantity went to zero must have left the list.
            EXPECT_GT(quantity, 0);
            sum += cents(entry->currentState().basketEntry->unitPrice) * quantity;
        }
        EXPECT_EQ(cents(basket.currentState().totalPrice), sum);
        EXPECT_EQ(cents(recap.currentState().totalPrice), sum);
        EXPECT_EQ(cents(preview.totalPrice.latest().value()), sum);

        long shares = 0;
        for (const auto& id : idsOf(myMeals.currentState().recipes)) {
            shares += cents(TavlocoreBasketPreviewViewModel(id).currentState().recipePrice);
        }
        // Products added on their own belong to no recipe, so the recipes' shares may then fall
        // short of the total. Without them the shares must add up to the cent.
        EXPECT_TRUE(addsOwnProducts ? shares <= sum : shares == sum) << shares << " of " << sum;
    }

    void expectPlanWithinBudget() const {
        const auto slots = successData(meals.currentState().meals);
        std::set<std::string> planned;
        long sum = 0;
        // With no plan yet, this checks an empty one: the total must be 0.
        for (const auto& meal : slots ? *slots : TavlocoreMeals()) {
            if (!meal) continue;
            // `insert` reports false for a recipe that is already in another slot.
            EXPECT_TRUE(planned.insert(meal->recipeId).second);
            sum += cents(meal->price);
        }
        EXPECT_EQ(cents(meals.currentState().totalPrice), sum);
        EXPECT_LE(sum, budget * 100);
    }

    // Declared before `budget`, which draws from it: members are initialised in the order of their
    // declaration.
    std::mt19937 random{GetParam()};
    // From 20 to 99.
    const std::int32_t budget = 20 + below(80);
    // True for seeds 1, 4, 5 and 8. With delays on odd seeds, each mix of the two settings gets
    // two seeds.
    const bool addsOwnProducts = GetParam() % 4 < 2;

    std::unique_ptr<Details> details = std::make_unique<Details>("r0");
    TavlocoreMyBasketViewModel basket;
    TavlocoreMyMealViewModel myMeals;
    TavlocoreMyProductsViewModel products{{}};
    TavlocoreMealPlannerFormViewModel form;
    TavlocoreMealPlannerMealsViewModel meals;
    TavlocoreMealPlannerReplaceRecipePageViewModel picker;
    TavlocoreMealPlannerBasketPreviewViewModel preview;
    TavlocoreMealPlannerRecapViewModel recap;
};

TEST_P(RandomSessionTest, TotalsAgreePlansFitAndAnEmptiedBasketCostsNothing) {
    ASSERT_TRUE(loadCatalogueText(generatedCatalogue(recipeCount)));
    auto& queue = platform::MainQueue::shared();
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // From 0 to 0.3 s, drawn anew by each call, while taps are 0.1 s apart: answers can come
        // after later taps.
        if (GetParam() % 2 == 1) setAnswerDelay([this] { return below(4) * 0.1s; });
        for (int taps = 0; taps < 5; ++taps) {
            step();
            queue.advance(0.1s);
        }
        // Far longer than the longest delay, so nothing is pending when the checks run.
        queue.advance(2s);
        // The checks make new models and read their state at once, which needs answers without
        // delay.
        setAnswerDelay(0s);
        expectTotalsAgree();
        expectPlanWithinBudget();
    }
    // Emptying a basket that is already empty would prove nothing.
    ASSERT_GT(basket.currentState().totalPrice, 0);

    // Both loops run over copies of the lists, so removing from the basket doesn't disturb them.
    for (const auto& id : idsOf(myMeals.currentState().recipes)) removeRecipe(id);
    for (const auto& entry : entriesOf(products)) setQuantity(*entry, 0);
    EXPECT_EQ(basket.currentState(), TavlocoreMyBasketContractState{.basketStatus = TavlocoreComponentUiState::empty});
}

// The end is excluded: seeds 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessionTest, ::testing::Range(1U, 9U));

} // namespace

} // namespace tavlo
