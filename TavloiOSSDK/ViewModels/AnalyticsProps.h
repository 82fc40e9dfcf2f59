#pragma once

#include "tavlocore/Analytics.h"

namespace tavlo {

/// The properties of an analytics event, by the names that a host knows them by.
struct AnalyticsProps {
    using Text = std::optional<std::string>;

    Text recipeId{};
    Text categoryId{};
    Text entryName{};
    Text basketId{};
    std::optional<float> lirpAmount{};
    Text totalAmount{};
    Text posId{};
    Text posTotalAmount{};
    Text posName{};
    Text searchTerm{};
    Text usesCount{};
    Text timePassed{};
    Text budgetUser{};
    Text budgetPlanner{};
    Text recipeCount{};
    Text query{};
    Text guests{};
    Text userPreference{};
    Text itemId{};
    Text itemEan{};
    Text oldItemId{};
    Text oldItemEan{};
    Text newItemId{};
    Text newItemEan{};
    Text recipeItemId{};
    Text diff{};
    std::optional<bool> fromLirp{};
    std::optional<std::int64_t> tavloProducts{};
    std::optional<std::int64_t> totalProducts{};
    std::optional<std::int64_t> productQuantity{};
    Text clientOrderId{};
};

/// Each property under its key; `version` and `device` stay absent. Counts beyond 32 bits saturate.
TAVLO_API TavlocoreAnalyticsPlausibleProps setProps(const AnalyticsProps& props);

} // namespace tavlo
