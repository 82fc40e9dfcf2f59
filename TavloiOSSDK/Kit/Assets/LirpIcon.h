#pragma once

#include "Platform/Views/Image.h"
#include "TavloiOSSDK/Kit/Assets/AssetTable.h"
#include "tavlocore/Export.h"

namespace tavlo {

/// Icons for hosts. No view of the kit uses them.
enum class LirpIcon {
    arrow,
    back,
    bin,
    bucket,
    caret,
    greyCarey,
    cart,
    check,
    greyChevronDown,
    chevronDown,
    clock,
    cookHat,
    cross,
    easy,
    filters,
    hard,
    heart,
    help,
    ideeRepas,
    like,
    likeFilled,
    mid,
    minus,
    noResults,
    people,
    plus,
    plusGreen,
    print,
    rightArrow,
    search,
    sync,
    whisk,
    difficultyLow,
    difficultyMedium,
    difficultyHigh,
    yellowUnderline,
    look,
    preferences,
    empty,
    budgetBackground,
    knife,
    pan,
    chefHat,
};

TAVLO_API AssetTable<LirpIcon> assetTable(LirpIcon);

/// Unbranded icons for hosts.
enum class LirpNeutralIcons {
    alert,
    bin,
    carret,
    cart,
    chefHat,
    collections,
    filters,
    fork,
    guests,
    heart,
    help,
    home,
    search,
    time,
    minus,
    plus,
    check,
    refresh,
    success,
};

TAVLO_API AssetTable<LirpNeutralIcons> assetTable(LirpNeutralIcons);

/// The host's picture of that name; else the one in the kit's bundle; else an empty image.
TAVLO_API Image lirpImage(LirpIcon icon);
TAVLO_API Image lirpNeutralImage(LirpNeutralIcons icon);

} // namespace tavlo
