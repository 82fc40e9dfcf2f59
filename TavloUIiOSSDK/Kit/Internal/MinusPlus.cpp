/*
 * Lays out two buttons around a centre and passes each tap on as a signed step; it holds no number
 * itself.
 */
#include "TavloUIiOSSDK/Kit/Internal/MinusPlus.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View MinusPlus::body() const {
    const auto button = [&](TavloIcons icon, Edge end, std::int64_t step) {
        // The handler is copied into the action, which can run after this struct is gone.
        return place(Button([onStep = onStep, step] { onStep(step); }, label(icon)), end) | disabled(isDisabled);
    };
    const auto minus = button(TavloIcons::minus, Edge::leading, -1);
    const auto plus = button(TavloIcons::plus, Edge::trailing, 1);
    if (spread) return HStack({.spacing = spacing}, minus, Spacer(), centre, Spacer(), plus);
    return HStack({.spacing = spacing}, minus, centre, plus);
}

} // namespace tavlo::ui
