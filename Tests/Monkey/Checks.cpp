/*
 * Compares the basket's facts with the catalogue's, with the hand-over address and with what is on
 * screen, and throws at the first difference. The pack check works out the need itself, from the
 * recipes' amounts, guests and pack sizes, and asks only that the basket holds enough. The others
 * compare money in whole cents, so equality is exact. The checks keep no state and can run in any
 * order on one reading of the basket, though the address check needs a reading that asked for the
 * address.
 */
#include "Tests/Monkey/Checks.h"

#include "Platform/Foundation/Format.h"
#include "Platform/Hosting/OffscreenHost.h"
#include "TavloiOSSDK/Kit/Formatting.h"
#include "TavloiOSSDK/Kit/Localization.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace example {
namespace {

/// What the basket holds at most of one product.
constexpr std::int32_t mostPacks = 100'000;

// Being `noreturn` matters to the callers: they use an iterator or a pointer right after the test
// that fails here.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

std::string describe(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text;
}

/// The packs that the recipes need of the product, before rounding up, for the lines that it serves. None where no
/// such line measures it alike: the shopper may have searched it for a line measured otherwise than its pack.
std::optional<double> packsNeeded(
    const BasketFacts& basket, const BasketFacts::Entry& entry, const CatalogueFacts& catalogue) {
    const auto product = catalogue.products.find(entry.productId);
    if (product == catalogue.products.end()) fail("the basket holds " + entry.productId + ", which is not for sale");
    const auto& pack = product->second.pack;
    // Stays empty until a line measures alike, which tells "nothing to compare" from a need of
    // zero.
    std::optional<double> packs;
    for (const auto& recipeId : entry.recipeIds) {
        const auto* inBasket = basket.findRecipe(recipeId);
        const auto recipe = catalogue.recipes.find(recipeId);
        if (!inBasket || recipe == catalogue.recipes.end())
            fail(entry.productId + " is bought for " + recipeId + ", which is not in the basket");
        for (const auto& [ingredientId, productId] : inBasket->products) {
            const auto amount = recipe->second.amounts.find(ingredientId);
            if (productId != entry.productId || amount == recipe->second.amounts.end()) continue;
            if (amount->second.kind != pack.kind) continue;
            // A recipe with 400 g for 4 guests, in the basket for 6, needs 600 g. With packs of
            // 250 g that is 2.4 packs, added up unrounded so that recipes can share a pack.
            const double scaled = amount->second.value * inBasket->guests / recipe->second.guests;
            packs = packs.value_or(0) + scaled / pack.value;
        }
    }
    return packs;
}

/// What sets a price apart from other numbers on screen: "€".
std::string currencySign() {
    // Takes what follows the last digit of a formatted zero, so the sign must stand behind the
    // number: "0,00 €" leaves " €", and then "€" without its space, be it plain, no-break or
    // narrow.
    const auto zero = tavlo::currencyFormatted(0);
    auto sign = zero.substr(zero.find_last_of("0123456789") + 1);
    for (const std::string_view space : {" ", "\u00A0", "\u202F"}) {
        while (sign.starts_with(space)) sign.erase(0, space.size());
    }
    return sign;
}

} // namespace

void checkPacks(const BasketFacts& basket, const CatalogueFacts& catalogue, const std::set<std::string>& setByHand) {
    for (const auto& entry : basket.entries) {
        // Runs before the exceptions below, as it also checks that the product is for sale and
        // that its recipes are in the basket.
        const auto needed = packsNeeded(basket, entry, catalogue);
        if (entry.recipeIds.empty() || setByHand.contains(entry.productId)) continue;
        // Where the amounts are measured otherwise than the pack, one pack is enough.
        const double whole = needed ? std::ceil(*needed * (1 - 1e-9)) : 1;
        // The need is lowered by a billionth before rounding up, so a sum of 3.0000000000000004
        // asks for 3 packs, not 4. The clamp then asks for at least one pack and no more than the
        // basket can hold.
        const auto least = std::clamp<double>(whole, 1, mostPacks);
        if (entry.packs >= least) continue;
        fail(platform::formatted("%s has %d packs, and %s need %d",
            {entry.productId, entry.packs, describe(entry.recipeIds), std::int64_t(least)}));
    }
}

void checkShares(const BasketFacts& basket, bool mayHoldOwnPacks) {
    std::int64_t entries = 0;
    std::int64_t forNoRecipe = 0;
    std::int64_t mixed = 0;
    for (const auto& entry : basket.entries) {
        entries += entry.price;
        (entry.recipeIds.empty() ? forNoRecipe : mixed) += entry.price;
    }
    if (entries != basket.total)
        fail(platform::formatted("the basket costs %d cents and its entries %d", {basket.total, entries}));

    // Products bought for no recipe belong to no share, so their price is counted here.
    std::int64_t shares = forNoRecipe;
    for (const auto& recipe : basket.recipes) {
        if (recipe.share < 0) fail(recipe.id + " has a share below nothing");
        shares += recipe.share;
    }
    // With a total of 1000, 200 for no recipe and shares of 700, the shortfall is 100. It passes
    // only if own packs are possible and the entries bought for recipes cost at least 100. Shares
    // above the total never pass.
    const auto shortfall = basket.total - shares;
    if (shortfall == 0 || (mayHoldOwnPacks && shortfall > 0 && shortfall <= mixed)) return;
    fail(platform::formatted("the basket costs %d cents and the recipes' shares %d", {basket.total, shares}));
}

void checkAddress(const BasketFacts& basket) {
    if (basket.entries.empty()) {
        if (!basket.address.empty()) fail("an empty basket is handed over as " + basket.address);
        return;
    }
    const auto query = basket.address.find("?products=");
    const auto totalAt = basket.address.rfind("&total=");
    if (query == std::string::npos || totalAt == std::string::npos || totalAt < query)
        fail("the hand-over address \"" + basket.address + "\" lacks the products or the total");

    std::vector<std::string> given;
    // 10 is the length of "?products=", as 7 below is that of "&total=".
    const auto products = basket.address.substr(query + 10, totalAt - query - 10);
    // "a:1,b:2" gives two pieces. The `<=` also keeps an empty piece after a trailing comma, which
    // then fails the comparison.
    for (std::size_t start = 0; start <= products.size();) {
        const auto end = std::min(products.find(',', start), products.size());
        given.push_back(products.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string> held;
    for (const auto& entry : basket.entries) held.push_back(entry.productId + ':' + std::to_string(entry.packs));
    // Sorting makes the order free, while a product given twice still differs from one held once.
    std::ranges::sort(given);
    std::ranges::sort(held);
    if (given != held) fail("the hand-over holds " + describe(given) + " and the basket " + describe(held));

    const auto total = cents(std::stod(basket.address.substr(totalAt + 7)));
    if (total != basket.total)
        fail(platform::formatted("the hand-over says %d cents and the basket %d", {total, basket.total}));
}

void checkShownTotals(const platform::OffscreenHost& host, const BasketFacts& basket) {
    const auto label = tavlo::Localization::recipeDetails().inMyBasket().localised();
    if (!host.shows(label)) return;
    const auto shown = host.text(platform::textContaining(currencySign()).near(label));
    // This text tells the basket's footer from a recipe's, which carries the same label.
    if (host.shows("Passer Commande")) {
        if (shown != tavlo::currencyFormatted(double(basket.total) / 100))
            fail("the basket's footer shows " + shown + " for " + std::to_string(basket.total) + " cents");
        return;
    }
    // The open recipe is not known here, so the share of any recipe in the basket will do.
    for (const auto& recipe : basket.recipes) {
        if (shown == tavlo::currencyFormatted(double(recipe.share) / 100)) return;
    }
    fail("a recipe's footer shows " + shown + " in the basket, which is no recipe's share");
}

} // namespace example
