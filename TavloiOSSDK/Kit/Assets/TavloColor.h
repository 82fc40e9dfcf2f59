#pragma once

#include "Platform/Graphics/Color.h"
#include "TavloiOSSDK/Kit/Assets/AssetTable.h"
#include "tavlocore/Export.h"

namespace tavlo {

/// The palette of the kit's views.
enum class TavloColor {
    darkBlue,
    darkerBlue,
    darkestBlue,
    lightBlue,
    lighterBlue,
    lightestBlue,
    darkGray,
    darkerGray,
    darkestGray,
    lightGray,
    lighterGray,
    lightestGray,
    white,
    unpureWhite,
    itemSelectedBackground,
    red,
    burgundy,
    pinkishRed,
    salmon,
    mustard,
    brownishYellow,
    green,
    danger,
    success,
    warning,
    primaryText,
    standardLightText,
    standardDarkText,
    grayText,
    primary,
    primaryBackground,
    border,
    auxiliary,
    lightBackground,
    errorBackground,
    backButton,
    optionSelectedColor,
};

TAVLO_API AssetTable<TavloColor> assetTable(TavloColor);

/// The host's colour of that name; else the host's with "lirp" in place of "tavlo"; else the core's; else red.
TAVLO_API Color tavloColor(TavloColor color);

} // namespace tavlo
