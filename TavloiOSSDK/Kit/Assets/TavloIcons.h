#pragma once

#include "Platform/Views/Image.h"
#include "TavloiOSSDK/Kit/Assets/AssetTable.h"
#include "tavlocore/Export.h"

namespace tavlo {

/// The icons of the kit's views.
enum class TavloIcons {
    admin,
    alert,
    arrow,
    basket,
    basketCheck,
    caret,
    check,
    chefHat,
    cutlery,
    edit,
    eye,
    feelingBlue,
    filters,
    guests,
    heart,
    heartFilled,
    home,
    knife,
    mealPlannerCTA,
    menu,
    minus,
    pan,
    plus,
    reset,
    search,
    shop,
    swap,
    time,
    trash,
    user,
    userAdd,
};

TAVLO_API AssetTable<TavloIcons> assetTable(TavloIcons);

/// The host's picture of that name; else the core's; else a question mark.
TAVLO_API Image tavloIcon(TavloIcons icon);

} // namespace tavlo
