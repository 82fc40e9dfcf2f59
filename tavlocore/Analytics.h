#pragma once

#include "tavlocore/Export.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

/// The properties of an analytics event, under the keys that analytics services know.
struct TavlocoreAnalyticsPlausibleProps {
    using Text = std::optional<std::string>;

    Text recipe_id{};
    Text category_id{};
    Text entry_name{};
    Text basket_id{};
    std::optional<float> lirp_amount{};
    Text total_amount{};
    Text pos_id{};
    Text pos_total_amount{};
    Text pos_name{};
    Text search_term{};
    Text uses_count{};
    Text time_passed{};
    Text budget_user{};
    Text budget_planner{};
    Text recipe_count{};
    Text query{};
    Text guests{};
    Text item_id{};
    Text item_ean{};
    Text user_preference{};
    Text old_item_id{};
    Text old_item_ean{};
    Text new_item_id{};
    Text new_item_ean{};
    Text recipe_item_id{};
    Text diff{};
    std::optional<bool> from_lirp{};
    std::optional<std::int32_t> lirp_products{};
    std::optional<std::int32_t> total_products{};
    std::optional<std::int32_t> product_quantity{};
    Text client_order_id{};
    Text version{};
    Text device{};

    bool operator==(const TavlocoreAnalyticsPlausibleProps&) const = default;
};

/// The core sends its analytics nowhere: it hands them to the host.
struct TAVLO_API TavlocoreAnalyticsCompanion {
    /// The events are "recipe.impression", "recipe.show", "recipe.like", "recipe.unlike", "recipe.add",
    /// "recipe.remove", "category.show", "search", "item.select", "planner.plan" and "basket.transfer".
    using Listener = std::function<void(std::string_view event, const TavlocoreAnalyticsPlausibleProps& props)>;

    static void setListener(Listener listener);
};

} // namespace tavlo
