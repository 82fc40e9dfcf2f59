#pragma once

#include "Platform/Export.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// How numbers are written and read in the user's locale. Cheap to make. By default: whole numbers, ungrouped.
struct PLATFORM_API NumberFormatter {
    enum class Style { plain, currency };

    Style style = Style::plain;
    int maximumFractionDigits = 0;
    std::string currencyCode{};
    /// A pattern such as "#,##0.00 ¤" for values that are not negative; empty for the locale's own.
    std::string positiveFormat{};

    /// Absent for a value that is not finite.
    std::optional<std::string> string(double value) const;
    /// Absent unless the whole text is a number.
    std::optional<double> number(std::string_view text) const;

    bool operator==(const NumberFormatter&) const = default;
};

} // namespace platform
