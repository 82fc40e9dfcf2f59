/*
 * Draws the trash symbol as a template, so the given colour replaces its own.
 */
#pragma once

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

inline View trashIcon(Tint color) {
    return tavloIcon(TavloIcons::trash).asTemplate().resizable()
        | scaledToFit()
        | squareFrame(20)
        | foregroundColor(color);
}

} // namespace tavlo::ui
