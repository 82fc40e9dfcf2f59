/*
 * Makes sample products with a random name and price, one at a time or five in a list.
 */
#include "TavloiOSSDK/PlannerBasket/FakeBasketProductData.h"

#include "tavlocore/TavloImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <random>

namespace tavlo {

BasketProductData FakeBasketProductData::generateSingleRandomData() const {
    static constexpr std::array names{"Tomatoes", "Onions", "Eggs", "Rice", "Butter", "Lemons", "Flour", "Olive oil"};

    std::random_device source;
    // Both bounds are included, hence the minus one: eight names give an index from 0 to 7, which
    // also serves as the recipe count.
    const auto index = std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(source);
    // Below 40, and left unrounded; the unit price is the same number to two decimals, so 12.3456
    // gives 12.35.
    const auto price = std::uniform_real_distribution<double>(0, 40)(source);
    return {
        .price = price,
        .name = names[index],
        .description = "My description",
        .pictureURL = TavlocoreTavloImages::shared().placeholderAddress(),
        .sharedRecipeCount = std::int64_t(index),
        .unitPrice = std::round(price * 100) / 100,
    };
}

std::vector<BasketProductData> FakeBasketProductData::createListOfRandomDatas() const {
    std::vector<BasketProductData> list;
    std::generate_n(std::back_inserter(list), 5, [this] { return generateSingleRandomData(); });
    return list;
}

} // namespace tavlo
