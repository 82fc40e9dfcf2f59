/*
 * Loads small generated catalogues to check how the amount at the start of an ingredient line is
 * read, converted to packs and priced, and which amounts are refused. Flour, milk and eggs come in
 * packs of a single unit, so a recipe's price shows the amount that the loader worked out. The
 * recipes are read back through a recipe card by their position in the catalogue, which needs a
 * load that succeeded.
 */
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

namespace tavlo {

namespace {

using namespace ::testing;
using AmountTest = CoreFixture;

/// Flour by the gram, milk by the millilitre and eggs one by one, a cent each: a recipe costs, in cents, what it takes
/// in grams, millilitres or eggs.
std::string catalogueOf(const std::vector<std::vector<std::string>>& recipes) {
    // Butter is the exception, with one 250 g pack at 2.00: the butter rows below all expect 200
    // cents, the price of a single pack.
    std::string json = R"({"ingredients": [
        {"id": "flour", "name": "flour", "products": [{"id": "f", "name": "F", "pack": "1 g", "price": 0.01}]},
        {"id": "milk", "name": "milk", "products": [{"id": "m", "name": "M", "pack": "1 ml", "price": 0.01}]},
        {"id": "egg", "name": "eggs", "products": [{"id": "e", "name": "E", "pack": "1", "price": 0.01}]},
        {"id": "butter", "name": "butter", "products": [{"id": "b", "name": "B", "pack": "250 g", "price": 2}]}
    ], "recipes": [)";
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        std::string lines;
        for (const auto& line : recipes[index]) lines += (lines.empty() ? "" : ",") + inQuotes(line);
        const auto id = inQuotes("r" + std::to_string(index));
        json += std::string(index > 0 ? "," : "") + R"({"guests": 100, "title": "A", "id": )" + id;
        json += R"(, "ingredients": [)" + lines + "]}";
    }
    return json + "]}";
}

Ref<TavlocoreRecipe> recipe(std::size_t index) {
    TavlocoreRecipeViewModel card;
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{"r" + std::to_string(index)});
    return card.currentState().recipe;
}

struct Written {
    std::vector<std::string> lines;
    /// Of the one ingredient that they add up to.
    std::string quantity;
    std::string unit;
    int cents;
};

TEST_F(AmountTest, RecipesAreReadAsTheyAreWritten) {
    // A range counts as its upper end, and a unit is stored under one short name however it is
    // written. Packs round up: 1½ tablespoons are 22.5 ml, so 23 packs, and 4 oz are 113.4 g, so
    // 114. Lines for one ingredient add up in their shared unit, or in a base unit when the units
    // differ: a cup of 240 ml and two tablespoons of 15 ml give 270 ml. A line without an amount
    // adds nothing to one that has an amount.
    const std::vector<Written> cases = {
        {{"1/2 cup milk"}, "0.5", "cup", 120},
        {{"1 1/2 cups milk"}, "1.5", "cup", 360},
        {{"½ tsp milk"}, "0.5", "tsp", 3},
        {{"1½ Tablespoons milk"}, "1.5", "tbsp", 23},
        {{"2 ¾ cups milk"}, "2.75", "cup", 660},
        {{"⅓ cup milk"}, "0.333", "cup", 80},
        {{"2-3 egg"}, "3", "", 3},
        {{"5 – 6 egg"}, "6", "", 6},
        {{"1 to 2 cups milk"}, "2", "cup", 480},
        {{"8 fl oz milk"}, "8", "fl oz", 237},
        {{"1 fluid ounce milk"}, "1", "fl oz", 30},
        {{"1 pint milk"}, "1", "pint", 473},
        {{"2 pints milk"}, "2", "pint", 946},
        {{"3 dl milk"}, "3", "dl", 300},
        {{"2 decilitres milk"}, "2", "dl", 200},
        {{"1 litre milk"}, "1", "l", 1000},
        {{"250 millilitres milk"}, "250", "ml", 250},
        {{"2 Teaspoons milk"}, "2", "tsp", 10},
        {{"4 oz flour"}, "4", "oz", 114},
        {{"1 ounce flour"}, "1", "oz", 29},
        {{"1 lb flour"}, "1", "lb", 454},
        {{"2 lbs flour"}, "2", "lb", 908},
        {{"1 pound flour"}, "1", "lb", 454},
        {{"100 grams flour"}, "100", "g", 100},
        {{"400g flour"}, "400", "g", 400},
        {{"250\u00a0g flour"}, "250", "g", 250},
        {{"0.5 kilograms flour"}, "0.5", "kg", 500},
        {{"1 stick butter"}, "1", "stick", 200},
        {{"2 sticks butter"}, "2", "stick", 200},
        {{"1 packet butter"}, "1", "packet", 200},
        {{"2 tins butter"}, "2", "can", 200},
        {{"2 jars butter"}, "2", "jar", 200},
        {{"1 loaf butter"}, "1", "loaf", 200},
        // Without an amount: a pinch, which is not bought unless the shopper chooses it.
        {{"flour"}, "1", "pinch", 0},
        {{"200 g flour", "100 g flour"}, "300", "g", 300},
        {{"1 cup milk", "2 tbsp milk"}, "270", "ml", 270},
        {{"flour", "1 tsp flour", "flour"}, "1", "tsp", 1},
        {{"2 egg", "1 egg"}, "3", "", 3},
    };
    std::vector<std::vector<std::string>> recipes;
    for (const auto& each : cases) recipes.push_back(each.lines);
    const auto loaded = loadCatalogueText(catalogueOf(recipes));
    ASSERT_TRUE(loaded) << loaded.error;

    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& [lines, quantity, unit, cents] = cases[index];
        // A copy, because the Ref returned by the call lives only until the end of this statement.
        const auto ingredients = recipe(index)->relationships->ingredients->data;
        ASSERT_EQ(ingredients.size(), 1) << lines.front();
        EXPECT_EQ(ingredients[0]->attributes->quantity, quantity) << lines.front();
        EXPECT_EQ(ingredients[0]->attributes->unit, unit) << lines.front();
        // Rounded because a price such as 0.29 times 100 need not be exactly 29 in floating point.
        EXPECT_EQ(std::lround(recipe(index)->attributes->price->price * 100), cents) << lines.front();
    }
}

TEST_F(AmountTest, WhatIsNoAmountIsRefused) {
    const std::string problem = R"( is not an amount such as "400 g" or "6")";
    // Covers a zero divisor, a second slash, a falling range, amounts of zero or next to it,
    // doubled or mixed fractions, a sign, an unknown unit, an exponent and numbers that are too
    // large.
    for (const auto* amount : {"1/0", "1/2/3", "3-2", "0", "0.0001", "½½", "1.5/2", "-1", "2 handfuls", "1 e3",
             "1000001 g", "12345678901234567 g"}) {
        // The message gives the path to the line and quotes the amount alone, without the
        // ingredient's name.
        EXPECT_EQ(loadCatalogueText(catalogueOf({{std::string(amount) + " flour"}})).error,
            "catalogue.json: recipes[0].ingredients[0]: " + inQuotes(amount) + problem);
    }
}

TEST_F(AmountTest, ALineWithoutAnAmountIsBoughtOnlyWhenChosen) {
    ASSERT_TRUE(loadCatalogueText(catalogueOf({{"flour", "2 egg"}})));
    Details details("r0");
    // The footer adds the eggs but leaves the flour among the products set aside.
    details.tapFooter();
    EXPECT_EQ(basketContents(), "e:2");
    EXPECT_THAT(idsOf(details.oftenDeletedProduct), ElementsAre("r0/flour"));
}

} // namespace

} // namespace tavlo
