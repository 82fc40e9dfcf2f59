#pragma once

#include "Platform/Tree/View.h"

#include <algorithm>
#include <optional>

namespace platform {

struct ProgressViewStyleConfiguration {
    /// From 0 to 1; absent unless the total is positive.
    std::optional<double> fractionCompleted{};
};

/// How far `value` has come towards `total`, drawn by a style: any value with `View makeBody(configuration) const`.
View ProgressView(double value, double total, const auto& style) {
    ProgressViewStyleConfiguration configuration;
    if (total > 0) configuration.fractionCompleted = std::min(1.0, std::max(0.0, value / total));
    return style.makeBody(configuration);
}

} // namespace platform
