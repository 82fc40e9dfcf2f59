#pragma once

#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <cstdint>
#include <optional>

namespace tavlo::ui {

/// A pill with a count of persons, which it keeps itself and reports at every step.
struct TAVLO_API TavloCounterView {
    /// Where it starts. A later value for the same view is ignored.
    std::int64_t count = 0;
    /// Narrower, and without the word for persons.
    bool lightMode = false;
    /// Shows the progress ring in place of the count.
    bool isLoading = false;
    bool isDisable = false;
    /// Inclusive. They apply only when both are given.
    std::optional<std::int64_t> minValue{};
    std::optional<std::int64_t> maxValue{};
    std::function<void(std::int64_t)> onCounterChanged{};

    View body(Context& context) const;
};

/// A number of guests at the trailing edge. It only asks for another number, and leaves it to its parent to show it.
struct TAVLO_API TavloGuestCounter {
    std::int64_t currentGuests = 0;
    /// Shows the progress ring in place of the count.
    bool isLoading = false;
    bool isDisable = false;
    /// Inclusive. They apply only when both are given.
    std::optional<std::int64_t> minValue{};
    std::optional<std::int64_t> maxValue{};
    Color buttonColor = Color::primary;
    bool withBorder = false;
    Color borderColor = Color::primary;
    double cornerRadius = 0;
    std::function<void(std::int64_t)> onCounterChanged{};

    View body() const;
};

} // namespace tavlo::ui
