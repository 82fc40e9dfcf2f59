#pragma once

#include "Platform/Graphics/Color.h"
#include "TavloiOSSDK/Kit/Assets/AssetTable.h"
#include "tavlocore/Export.h"

namespace tavlo {

/// A palette for hosts. No view of the kit uses it.
enum class LirpColor {
    black,
    black20,
    border,
    borderLight,
    danger,
    grey,
    greySurface,
    info,
    lightGrey,
    musterd,
    neutralGrey,
    primary,
    primaryDark,
    primaryLight,
    primaryLighter,
    primaryText,
    secondary,
    secondaryText,
    success,
    ternary,
    unpureWhite,
    warning,
    white,
    greyLighter,
    lightGreyBackground,
    backgroundSecondary,
    textDisabled,
    textPrimarySubdued,
};

TAVLO_API AssetTable<LirpColor> assetTable(LirpColor);

/// An unbranded palette for hosts.
enum class LirpNeutralColor {
    lightBackground,
    lightBorder,
    primary,
    primaryInverse,
    textNegative,
    textPrimary,
    textPrimaryInverse,
    textDisabled,
    errorBackground,
    textSuccess,
    lightBackgroundSuccess,
};

TAVLO_API AssetTable<LirpNeutralColor> assetTable(LirpNeutralColor);

/// The host's colour of that name; else the one in the kit's bundle; else clear.
TAVLO_API Color lirpColor(LirpColor color);
TAVLO_API Color lirpNeutralColor(LirpNeutralColor color);

} // namespace tavlo
