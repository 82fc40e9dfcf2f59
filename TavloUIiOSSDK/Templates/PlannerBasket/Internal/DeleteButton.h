/*
 * Puts the caller's action behind a trash icon that is drawn as a template, which lets the text
 * colour tint it.
 */
#pragma once

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

inline View deleteButton(Action action) {
    const auto label = tavloIcon(TavloIcons::trash).asTemplate().resizable()
        | scaledToFit()
        | squareFrame(20)
        | foregroundColor(TavloColor::primaryText);
    return Button(std::move(action), label);
}

} // namespace tavlo::ui
