#pragma once

#include "Tests/Monkey/BasketFacts.h"
#include "Tests/Monkey/CatalogueFacts.h"

#include <set>

namespace platform {
class OffscreenHost;
}

namespace example {

// Each throws `std::runtime_error`, saying what is wrong, when its rule does not hold.

/// Every product's packs cover what the recipes that use it need at their guests, but for the products whose
/// quantity the shopper set by hand, and for a recipe that buys two products of one ingredient: the shopper searched
/// one of them for another of its lines, and the monkey cannot tell which.
void checkPacks(const BasketFacts& basket, const CatalogueFacts& catalogue, const std::set<std::string>& setByHand);

/// The entries add up to the total, and so do the recipes' shares with what was bought for no recipe. Where a product
/// may have been added both for recipes and on its own, the shares may fall short by that product's price.
void checkShares(const BasketFacts& basket, bool mayHoldOwnPacks);

/// The address holds each product of the basket once, with its packs, and the total.
void checkAddress(const BasketFacts& basket);

/// The basket's footer shows the core's total, and a recipe's footer the share of a recipe in the basket.
void checkShownTotals(const platform::OffscreenHost& host, const BasketFacts& basket);

} // namespace example
