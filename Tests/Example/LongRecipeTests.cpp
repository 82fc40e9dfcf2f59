/*
 * Opens a recipe of 5,000 lines from a catalogue of 100,000 products and checks that the work
 * stays in proportion to the screen: few rows are built, and the steps are sorted only when the
 * cooking tab asks for them.
 */
#include "Benchmarks/Support/LongRecipe.h"
#include "Example/Features/Details.h"
#include "Tests/Example/AppTest.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

namespace example {
namespace {

constexpr int lineCount = 5'000;

/// A retailer's whole catalogue, with one recipe of a few thousand lines.
class LongRecipeTest : public AppTest {
protected:
    void SetUp() override {
        // Loaded before the start, so that the pushed page finds the long recipe.
        const auto loaded = loadCatalogueText(catalogueWithLongRecipe(100'000, lineCount));
        ASSERT_TRUE(loaded) << loaded.error;
        start("catalog");
        navigation->top().push(recipeDetailsPage, longRecipeId);
        host.settle();
    }
};

TEST_F(LongRecipeTest, OpensAndBuildsOnlyTheRowsInSight) {
    EXPECT_TRUE(host.shows("A long feast"));
    EXPECT_TRUE(host.shows(std::to_string(lineCount) + " ingredients"));
    EXPECT_TRUE(host.shows(textContaining("Spice 0")));
    EXPECT_LT(host.count(textContaining("Spice ")), 100U);
    // The page's own record, for as long as the page holds it.
    tavlo::TavlocoreRecipeViewModel card;
    // Asking for the same id yields the record that the page shares, so whatever the page makes in
    // it can be seen from here.
    card.setEventEvent(tavlo::TavlocoreRecipeContractEventFetchRecipeFromId{longRecipeId});
    const auto recipe = card.currentState().recipe;
    EXPECT_FALSE(recipe->sortedStep.isMade());

    host.tap("Cooking");
    EXPECT_TRUE(recipe->sortedStep.isMade());
    EXPECT_TRUE(host.shows("spice 0"));
    // The steps lie below thousands of ingredients, so the first must not be built yet.
    EXPECT_FALSE(host.shows(textContaining("Step 1:")));
    for (int fling = 0; fling < 10; ++fling) host.fling({195, 600}, {0, -400});
    EXPECT_FALSE(host.shows("spice 0"));
    EXPECT_GT(host.count(textContaining("spice ")), 0U);
    EXPECT_LT(host.count(textContaining("spice ")), 100U);
}

} // namespace
} // namespace example
