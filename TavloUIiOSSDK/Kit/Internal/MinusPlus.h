#pragma once

#include "TavloiOSSDK/Kit/Assets/TavloIcons.h"
#include "TavloiOSSDK/Kit/Prelude.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tavlo::ui {

/// A centre between a minus and a plus button: the kit's one control for a whole number. A tap asks for a step of -1
/// or +1, and the owner decides what becomes of it.
struct MinusPlus {
    View centre;
    std::function<void(std::int64_t step)> onStep;
    /// The label of the minus or the plus button.
    std::function<View(TavloIcons icon)> label;
    /// What a button stands in, at the leading or the trailing end.
    std::function<View(View button, Edge end)> place = [](View button, Edge) { return button; };
    std::optional<double> spacing{};
    /// Flexible space on both sides of the centre, which pushes the buttons to the ends.
    bool spread = false;
    bool isDisabled = false;

    View body() const;
};

} // namespace tavlo::ui
