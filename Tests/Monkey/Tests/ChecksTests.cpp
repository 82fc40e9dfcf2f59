#include "Tests/Monkey/Checks.h"

#include <gmock/gmock.h>

namespace example {
namespace {

using testing::HasSubstr;

/// A soup of 800 g of tomatoes, two aubergines and a pinch of salt for 4, with two tomatoes for sale.
CatalogueFacts soup() {
    CatalogueFacts::Recipe soup{.guests = 4};
    for (const auto& [ingredientId, amount] : {std::pair{"tomato", "800 g"}, {"aubergine", "2"}, {"salt", "1 pinch"}})
        soup.amounts.emplace(ingredientId, readMeasure(amount));
    return {
        .products = {{"vine", {"tomato", readMeasure("400 g")}}, {"cherry", {"tomato", readMeasure("250 g")}},
            {"salt", {"salt", readMeasure("500 g")}}},
        .recipes = {{"soup", soup}},
    };
}

/// The soup for 4, whose lines in the basket are served as `products` says, by ingredient.
BasketFacts basketOf(
    std::vector<BasketFacts::Entry> entries, std::map<std::string, std::string, std::less<>> products) {
    return {.entries = std::move(entries), .recipes = {{"soup", 4, 0, std::move(products)}}};
}

TEST(PacksCheck, FindsTooFewPacksForTheRecipes) {
    const std::map<std::string, std::string, std::less<>> ownLine{{"tomato", "vine"}};
    EXPECT_NO_THROW(checkPacks(basketOf({{"vine", 2, 0, {"soup"}}}, ownLine), soup(), {}));
    EXPECT_THAT([&] { checkPacks(basketOf({{"vine", 1, 0, {"soup"}}}, ownLine), soup(), {}); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("vine has 1 packs, and soup need 2")));
    EXPECT_NO_THROW(checkPacks(basketOf({{"vine", 1, 0, {"soup"}}}, ownLine), soup(), {"vine"}));
}

/// A tomato searched for the salt's line takes the salt's one pack; it owes nothing to the tomatoes' line.
TEST(PacksCheck, LeavesAProductSearchedForAnotherLineOfTheRecipe) {
    EXPECT_NO_THROW(checkPacks(basketOf({{"vine", 2, 0, {"soup"}}, {"cherry", 1, 0, {"soup"}}},
                                   {{"tomato", "vine"}, {"salt", "cherry"}}),
        soup(), {}));
    EXPECT_NO_THROW(checkPacks(basketOf({{"salt", 1, 0, {"soup"}}}, {{"salt", "salt"}}), soup(), {}));
}

/// With the tomatoes' line set aside, a tomato searched for the aubergines' line, counted in pieces, takes one pack.
TEST(PacksCheck, ChargesAProductOnlyWithTheLinesItServes) {
    EXPECT_NO_THROW(checkPacks(basketOf({{"vine", 1, 0, {"soup"}}}, {{"aubergine", "vine"}}), soup(), {}));
    EXPECT_THAT([] { checkPacks(basketOf({{"vine", 1, 0, {"soup"}}}, {{"tomato", "vine"}}), soup(), {}); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("vine has 1 packs, and soup need 2")));
}

} // namespace
} // namespace example
