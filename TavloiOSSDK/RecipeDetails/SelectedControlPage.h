#pragma once

#include <cstdint>
#include <optional>

namespace tavlo {

/// The tabs of the recipe details.
enum class SelectedControlPage {
    shopping = 0,
    cooking = 1,
};

constexpr std::int64_t rawValue(SelectedControlPage page) {
    return std::int64_t(page);
}

/// Absent for a number that is no tab's.
constexpr std::optional<SelectedControlPage> selectedControlPage(std::int64_t rawValue) {
    if (rawValue != 0 && rawValue != 1) return std::nullopt;
    return SelectedControlPage(rawValue);
}

} // namespace tavlo
