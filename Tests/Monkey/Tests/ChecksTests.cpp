#include "Tests/Monkey/Checks.h"

#include <gmock/gmock.h>

namespace example {
namespace {

using testing::HasSubstr;

/// A soup of 800 g of tomatoes and a pinch of salt for 4, with two tomatoes for sale.
CatalogueFacts soup() {
    return {
        .products = {{"vine", {"tomato", readMeasure("400 g")}}, {"cherry", {"tomato", readMeasure("250 g")}},
            {"salt", {"salt", readMeasure("500 g")}}},
        .recipes = {{"soup",
            {.guests = 4, .amounts = {{"tomato", readMeasure("800 g")}, {"salt", readMeasure("1 pinch")}}}}},
    };
}

BasketFacts basketOf(std::vector<BasketFacts::Entry> entries) {
    return {.entries = std::move(entries), .recipes = {{"soup", 4, 0}}};
}

TEST(PacksCheck, FindsTooFewPacksForTheRecipes) {
    EXPECT_NO_THROW(checkPacks(basketOf({{"vine", 2, 0, {"soup"}}}), soup(), {}));
    EXPECT_THAT([] { checkPacks(basketOf({{"vine", 1, 0, {"soup"}}}), soup(), {}); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("vine has 1 packs, and soup need 2")));
    EXPECT_NO_THROW(checkPacks(basketOf({{"vine", 1, 0, {"soup"}}}), soup(), {"vine"}));
}

/// A tomato searched for the salt's line takes the salt's one pack; it owes nothing to the tomatoes' line.
TEST(PacksCheck, LeavesAProductSearchedForAnotherLineOfTheRecipe) {
    EXPECT_NO_THROW(checkPacks(basketOf({{"vine", 2, 0, {"soup"}}, {"cherry", 1, 0, {"soup"}}}), soup(), {}));
    EXPECT_NO_THROW(checkPacks(basketOf({{"salt", 1, 0, {"soup"}}}), soup(), {}));
}

} // namespace
} // namespace example
