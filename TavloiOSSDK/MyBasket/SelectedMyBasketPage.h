#pragma once

#include <cstdint>
#include <optional>

namespace tavlo {

/// The tabs of the basket.
enum class SelectedMyBasketPage {
    recipes = 0,
    products = 1,
};

constexpr std::int64_t rawValue(SelectedMyBasketPage page) {
    return std::int64_t(page);
}

/// Absent for a number that is no tab's.
constexpr std::optional<SelectedMyBasketPage> selectedMyBasketPage(std::int64_t rawValue) {
    if (rawValue != 0 && rawValue != 1) return std::nullopt;
    return SelectedMyBasketPage(rawValue);
}

} // namespace tavlo
