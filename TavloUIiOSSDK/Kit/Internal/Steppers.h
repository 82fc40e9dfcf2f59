#pragma once

#include "Platform/Observation/Binding.h"
#include "Platform/Views/Image.h"
#include "TavloiOSSDK/Kit/Prelude.h"

#include <optional>
#include <string>

namespace tavlo::ui {

/// The caption of a field that must be filled in.
struct MandatoryTextField {
    std::string caption;

    View body() const;
};

/// A number between a minus and a plus button. Neither leads further out of the bounds, which are inclusive.
struct TavloStepper {
    Binding<std::int64_t> value;
    std::optional<std::string> caption;
    std::int64_t minValue = 0;
    std::int64_t maxValue = 0;

    View body() const;
};

/// A number that is chosen from a menu of all those within the bounds.
struct TavloStepperCollapsed {
    Binding<std::int64_t> value;
    Image icon;
    std::int64_t minValue = 0;
    std::int64_t maxValue = 0;

    View body(Context& context) const;
};

} // namespace tavlo::ui
