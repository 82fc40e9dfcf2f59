/*
 * Runs the meal planner's pages over records with missing attributes, endless names and strange
 * prices, and checks that a user can still act on them. forEachCase opens the screen anew for each
 * odd case, lets the test send its states to the models, and then expects the page to settle. The
 * core is silent throughout, so what is on screen comes from these states, while the calls that
 * the pages make can still be read from the script.
 */
#include "Tests/Example/AppTest.h"
#include "tavlocore/CoreScript.h"
#include "tavlocore/ViewModels/MealPlannerBasketPreviewViewModel.h"
#include "tavlocore/ViewModels/MealPlannerMealsViewModel.h"
#include "tavlocore/ViewModels/MealPlannerRecapViewModel.h"
#include "tavlocore/ViewModels/MealPlannerReplaceRecipePageViewModel.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

namespace example {
namespace {

struct OddCase {
    const char* name;
    /// Of every title and name. Absent for records without attributes.
    std::optional<std::string> text;
    std::string picture;
    // Runs from not a number through an ordinary amount to a negative one, so that formatting
    // meets all three.
    double price;
};

const OddCase oddCases[] = {
    {"bare", std::nullopt, "", std::nan("")},
    {"long", std::string(3000, 'W'), "no address", 99.99},
    {"foreign", "كسكس بالخضار 親子丼 🍲 %s %n", "file:///nowhere/picture.png", -1},
};

// Leaves the attributes unset when the case has no text, so that a card must do without title and
// picture.
Ref<TavlocoreRecipe> recipeOf(const OddCase& odd) {
    TavlocoreRecipe recipe{.id = "odd"};
    if (odd.text) recipe.attributes = {.title = *odd.text, .mediaUrl = odd.picture};
    return makeRef(recipe);
}

// Unlike a recipe, the product keeps its attributes in the bare case, with an empty name. The
// ingredient, the item and the entry bear the same text.
auto productOf(const OddCase& odd) {
    const auto text = odd.text.value_or("");
    const TavlocoreItem item{.attributes = {{.name = text, .image = odd.picture}}};
    const TavlocoreBasketEntry entry{.selectedItem = makeRef(item), .name = text, .price = odd.price};
    auto model = std::make_shared<TavlocoreBasketEntryInRecipeViewModel>(makeRef(TavlocoreIngredient{.name = text}));
    model->uiState.send({{.basketEntry = makeRef(entry)}});
    return model;
}

/// The planner's pages on a small phone, in their ready-made templates, over records that no catalogue would give.
class OddPlans : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Comes before any screen starts, so that the core can't answer over the states sent by
        // the tests.
        script.silenceAll();
        host.resize({320, 568}, 1);
    }

    /// Opens the screen afresh for each case.
    void forEachCase(const char* screen, const std::function<void(const OddCase&)>& check) {
        for (const auto& odd : oddCases) {
            SCOPED_TRACE(odd.name);
            // Removes the page of the case before, whose models would otherwise still be around.
            host.show({});
            start(screen);
            check(odd);
            EXPECT_TRUE(host.settle());
        }
    }

    void fillCards(const OddCase& odd) {
        // The cards for states sent just before must be built first, as only then do their models
        // exist to be filled. The second flush brings the recipes onto them.
        host.flush();
        for (auto* card : CoreScript::models<TavlocoreRecipeViewModel>())
            card->uiState.send({{.recipeState = successWith(recipeOf(odd))}});
        host.flush();
    }

    bool isWithinWidth(const Query& query) {
        const auto frame = host.frame(query);
        return frame.minX() >= 0 && frame.maxX() <= 320;
    }

    CoreScript script;
};

TEST_F(OddPlans, AMealCanStillBeRemoved) {
    forEachCase("planner-results", [&](const OddCase& odd) {
        // One meal and one empty place. The removal below goes by position, so the meal in front
        // is number 0.
        const TavlocoreMeals meals{TavlocoreMealPlannerRecipe{"odd", odd.price}, std::nullopt};
        script.model<TavlocoreMealPlannerMealsViewModel>().uiState.send({{successWith(meals), odd.price}});
        fillCards(odd);
        EXPECT_TRUE(isWithinWidth(imageNamed("tavloTrash")));
        host.tap(imageNamed("tavloTrash"));
        EXPECT_THAT(script.takeCalls(), testing::Contains("MealPlannerMeals.removeRecipeRecipeIndex(0)"));
    });
}

TEST_F(OddPlans, ThePickerSkipsNullRecipesAndStillAsksForMore) {
    forEachCase("planner-picker", [&](const OddCase& odd) {
        const List<TavlocoreRecipe> recipes{nullptr, recipeOf(odd), nullptr};
        script.model<TavlocoreMealPlannerReplaceRecipePageViewModel>().uiState.send({{successWith(recipes)}});
        fillCards(odd);
        // Three entries, two of them null, must give exactly one card.
        EXPECT_EQ(host.count(imageNamed("tavloBasket").near("per person")), 1U);
        // A single card leaves the end of the list in sight, so the page has to ask for the next
        // one by itself.
        EXPECT_THAT(script.takeCalls(), testing::Contains(testing::EndsWith(".loadPage")));
    });
}

TEST_F(OddPlans, ARowOfTheBasketStillOpensOnItsProducts) {
    forEachCase("planner-basket", [&](const OddCase& odd) {
        // The row is a model of its own, with separate states for recipe, price, guests and
        // products. They are filled before the row is handed to the preview, so it appears
        // complete.
        const auto row = std::make_shared<TavlocoreMealPlannerBasketPreviewRecipeRowViewModel>("odd");
        row->uiState.send({{.recipe = successWith(recipeOf(odd))}});
        row->recipeRowState.send({{.recipePrice = odd.price}});
        // Zero guests make any share of the price a division by nothing, which the row has to
        // survive.
        row->recipeGuests.send(0);
        // The null comes first in this list and last in the next, so both ends are tried.
        row->foundProduct.send({{nullptr, productOf(odd)}});
        row->deletedProduct.send({{productOf(odd), nullptr}});
        auto& preview = script.model<TavlocoreMealPlannerBasketPreviewViewModel>();
        preview.uiState.send({{TavlocoreComponentUiState::success}});
        preview.recipesDetailsVM.send({{nullptr, row}});
        host.flush();

        // The products show only once the row is open, so this tap must come before the checks on
        // them.
        host.tap(imageNamed("tavloCaret").near("See recipe"));
        EXPECT_TRUE(isWithinWidth("Swap"));
        EXPECT_TRUE(isWithinWidth(imageNamed("tavloTrash").nth(1)));
        // The title counts one product although the list has two entries; the null is left out.
        host.tap("1 product removed");
    });
}

TEST_F(OddPlans, TheRecapStillLeadsOut) {
    forEachCase("planner-recap", [&](const OddCase& odd) {
        // Pairs the smallest 32-bit integer with the odd price, to try the recap's texts with an
        // extreme number.
        script.model<TavlocoreMealPlannerRecapViewModel>().uiState.send({{INT32_MIN, odd.price}});
        host.flush();
        host.tap("Keep shopping");
        // Leaving the recap must end on a root page, with no way back into the finished plan.
        EXPECT_FALSE(navigation->canGoBack());
    });
}

} // namespace
} // namespace example
