#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace tavlo {

/// A count as the core takes it: the nearest 32-bit value.
template <std::integral Number>
constexpr std::int32_t saturated(Number value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<std::int32_t>(value);
}

/// Truncates toward zero. Not-a-number gives 0.
inline std::int32_t saturated(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace tavlo
