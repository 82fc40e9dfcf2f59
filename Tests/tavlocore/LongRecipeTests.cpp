/*
 * Loads a generated recipe of 300 lines and 300 steps and reads it back through its details page.
 * The first test compares the records and the page's entries with the lines they came from; the
 * other two check how long records and entries live once the page or the catalogue is gone. The
 * tests load the catalogue before they open the page. What they expect follows from the line's
 * index: ingredient ids count from 0, while quantities, step ids and step texts count from 1.
 */
#include "Tests/tavlocore/Shopper.h"

namespace tavlo {

namespace {

using namespace ::testing;
using LongRecipeTest = CoreFixture;

/// More than fit in one block of records, or of entries.
constexpr int lineCount = 300;

/// The recipe "long", of `lineCount` lines of as many ingredients, each with a product, and as many steps. Every
/// tenth ingredient has no product.
std::string longRecipeCatalogue() {
    std::string ingredients;
    std::string lines;
    std::string steps;
    for (int line = 0; line < lineCount; ++line) {
        const auto id = "i" + std::to_string(line);
        const auto product = line % 10 == 9 ? "" : R"({"id": "p)" + id + R"(", "name": "P", "pack": "1", "price": 1})";
        ingredients += R"({"id": ")" + id + R"(", "name": "spice )" + id + R"(", "products": [)" + product + "]},";
        lines += '"' + std::to_string(line + 1) + ' ' + id + "\",";
        steps += R"("Step )" + std::to_string(line + 1) + ": stir, then stir again.\",";
    }
    // JSON takes no comma after the last element, so the one left by the last turn of the loop
    // goes. This needs at least one line, as an empty string has nothing to pop.
    ingredients.pop_back();
    lines.pop_back();
    steps.pop_back();
    const auto recipe =
        R"({"id": "long", "title": "Long", "ingredients": [)" + lines + R"(], "steps": [)" + steps + "]}";
    return R"({"ingredients": [)" + ingredients + R"(], "recipes": [)" + recipe + "]}";
}

TEST_F(LongRecipeTest, EveryLineAndStepHasItsOwnRecordAndEntry) {
    ASSERT_TRUE(loadCatalogueText(longRecipeCatalogue()));
    const Details details("long");
    const auto recipe = successData(details.currentState().recipe);
    ASSERT_TRUE(recipe);

    Ids ingredientIds;
    std::vector<std::optional<std::string>> quantities;
    Ids stepIds;
    std::vector<std::optional<std::string>> stepTexts;
    for (int line = 0; line < lineCount; ++line) {
        ingredientIds.push_back("long/i" + std::to_string(line));
        quantities.emplace_back(std::to_string(line + 1));
        stepIds.push_back("long#" + std::to_string(line + 1));
        stepTexts.emplace_back("Step " + std::to_string(line + 1) + ": stir, then stir again.");
    }
    const auto& ingredients = recipe->relationships->ingredients->data;
    EXPECT_THAT(idsOf(ingredients), ElementsAreArray(ingredientIds));
    std::vector<std::optional<std::string>> readQuantities;
    for (const auto& ingredient : ingredients) readQuantities.push_back(ingredient->attributes->quantity);
    EXPECT_THAT(readQuantities, ElementsAreArray(quantities));
    EXPECT_THAT(idsOf(recipe->sortedStep.list()), ElementsAreArray(stepIds));
    std::vector<std::optional<std::string>> readTexts;
    for (const auto& step : recipe->sortedStep) readTexts.push_back(step->attributes->stepDescription);
    EXPECT_THAT(readTexts, ElementsAreArray(stepTexts));

    // Each entry stands for its own line, with the very record of the recipe.
    const auto& offered = details.canBeAddedProduct.latest().value();
    const auto& unavailable = details.unavailableProduct.latest().value();
    // 270 entries with a product and 30 without: no line is lost or listed twice between the two
    // lists.
    ASSERT_EQ(offered.size() + unavailable.size(), std::size_t{lineCount});
    for (const auto& entries : {offered, unavailable}) {
        for (const auto& entry : entries) {
            // "long/i298" leaves "298", which is also the index of its ingredient in the recipe.
            const auto line = std::stoul(entry->id.substr(std::string_view("long/i").size()));
            EXPECT_EQ(entry->ingredient, ingredients.at(line)) << entry->id;
        }
    }
    // The last entry of each list is checked by its status: i298 at index 269 of those offered,
    // i299 of those unavailable.
    EXPECT_EQ(details.status(offered.size() - 1), "initial");
    EXPECT_EQ(unavailable.back()->currentState().basketEntry->status, "unavailable");
}

TEST_F(LongRecipeTest, AnEntryOrRecordOutlivesTheModelsThatMadeIt) {
    ASSERT_TRUE(loadCatalogueText(longRecipeCatalogue()));
    std::shared_ptr<TavlocoreBasketEntryInRecipeViewModel> kept;
    // Weak, so that the test itself doesn't keep the step alive past the block.
    std::weak_ptr<const TavlocoreRecipeStep> step;
    {
        const Details details("long");
        kept = details.canBeAddedProduct.latest().value().back();
        step = successData(details.currentState().recipe)->sortedStep.list().back();
    }
    EXPECT_TRUE(step.expired());
    // The last entry still works on its line, with its ingredient, and everything goes with it.
    EXPECT_EQ(kept->ingredient->id, "long/i298");
    kept->setEventEvent(TavlocoreBasketEntryContractEventAddBasketEntry{});
    EXPECT_EQ(kept->currentState().basketEntry->status, "active");
    // Taken before the reset, while the entry still holds its ingredient; expiry then shows that
    // the entry was the last owner.
    const std::weak_ptr<const TavlocoreIngredient> last = kept->ingredient;
    kept.reset();
    EXPECT_TRUE(last.expired());
}

TEST_F(LongRecipeTest, StepsAreMadeWhenFirstReadEvenOnceTheirCatalogueIsGone) {
    ASSERT_TRUE(loadCatalogueText(longRecipeCatalogue()));
    // The page is a temporary and is gone after this statement; only the recipe record is kept.
    const auto recipe = successData(Details("long").currentState().recipe);
    // Copied before any step is read, so that the copy can show whether both share the steps made
    // later.
    const auto copy = *recipe;
    EXPECT_FALSE(recipe->sortedStep.isMade());
    EXPECT_EQ(recipe->sortedStep.size(), std::size_t{lineCount});

    // The same recipe id now has a single step. Reading step 300 below can only succeed from the
    // catalogue the record came from.
    ASSERT_TRUE(loadCatalogueText(R"({"recipes": [{"id": "long", "title": "Short", "steps": ["Serve."]}]})"));
    EXPECT_EQ(recipe->sortedStep[lineCount - 1]->attributes->stepDescription,
        "Step 300: stir, then stir again.");
    // Reading through the original made the steps for the copy too, down to the very same step
    // records.
    EXPECT_TRUE(copy.sortedStep.isMade());
    EXPECT_EQ(copy.sortedStep[0], recipe->sortedStep[0]);
}

} // namespace

} // namespace tavlo
