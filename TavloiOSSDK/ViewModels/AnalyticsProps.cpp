/*
 * Copies a host's analytics properties into the core's record one by one, narrowing the three
 * product counts on the way.
 */
#include "TavloiOSSDK/ViewModels/AnalyticsProps.h"

#include "tavlocore/Saturated.h"

namespace tavlo {

TavlocoreAnalyticsPlausibleProps setProps(const AnalyticsProps& props) {
    // An absent count stays absent. A count of 5,000,000,000 becomes the largest value the field
    // can hold, where a plain cast would wrap it to 705,032,704.
    const auto narrowed = [](std::optional<std::int64_t> count) {
        return count ? std::optional(saturated(*count)) : std::nullopt;
    };
    // Designated initializers must follow the order in which the record declares its fields. That
    // is not the order of `AnalyticsProps`, where `userPreference` comes before `itemId`.
    return {
        .recipe_id = props.recipeId,
        .category_id = props.categoryId,
        .entry_name = props.entryName,
        .basket_id = props.basketId,
        .lirp_amount = props.lirpAmount,
        .total_amount = props.totalAmount,
        .pos_id = props.posId,
        .pos_total_amount = props.posTotalAmount,
        .pos_name = props.posName,
        .search_term = props.searchTerm,
        .uses_count = props.usesCount,
        .time_passed = props.timePassed,
        .budget_user = props.budgetUser,
        .budget_planner = props.budgetPlanner,
        .recipe_count = props.recipeCount,
        .query = props.query,
        .guests = props.guests,
        .item_id = props.itemId,
        .item_ean = props.itemEan,
        .user_preference = props.userPreference,
        .old_item_id = props.oldItemId,
        .old_item_ean = props.oldItemEan,
        .new_item_id = props.newItemId,
        .new_item_ean = props.newItemEan,
        .recipe_item_id = props.recipeItemId,
        .diff = props.diff,
        .from_lirp = props.fromLirp,
        .lirp_products = narrowed(props.tavloProducts),
        .total_products = narrowed(props.totalProducts),
        .product_quantity = narrowed(props.productQuantity),
        .client_order_id = props.clientOrderId,
    };
}

} // namespace tavlo
