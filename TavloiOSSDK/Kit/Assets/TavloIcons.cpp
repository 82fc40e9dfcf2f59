/*
 * Resolves an icon case to an image: the table gives the asset name, the host's main bundle is
 * asked for it first, and the core is the fallback. Unlike tavloColor, it tries no "lirp" name.
 */
#include "TavloiOSSDK/Kit/Assets/TavloIcons.h"

#include "TavloiOSSDK/Kit/Internal/Artwork.h"

namespace tavlo {

Image tavloIcon(TavloIcons icon) {
    const auto name = rawValue(icon);
    auto own = Bundle::main().picture(name);
    // `own` is tested before it is moved from, and the core is asked only when the host has no
    // such picture.
    return own ? Image(std::move(own)) : coreImage(name);
}

AssetTable<TavloIcons> assetTable(TavloIcons) {
    using enum TavloIcons;
    static constexpr AssetEntry<TavloIcons> table[] = {
        {admin, "tavloAdmin"},
        {alert, "tavloAlert"},
        {arrow, "tavloArrow"},
        {basket, "tavloBasket"},
        {basketCheck, "tavloBasketCheck"},
        {caret, "tavloCaret"},
        {check, "tavloCheck"},
        {chefHat, "tavloChefHat"},
        {cutlery, "tavloCutlery"},
        {edit, "tavloEdit"},
        {eye, "tavloEye"},
        {feelingBlue, "tavloFeelingBlue"},
        {filters, "tavloFilters"},
        {guests, "tavloGuests"},
        {heart, "tavloHeart"},
        {heartFilled, "tavloHeartFilled"},
        {home, "tavloHome"},
        {knife, "tavloKnife"},
        {mealPlannerCTA, "tavloMealPlannerCTA"},
        {menu, "tavloMenu"},
        {minus, "tavloMinus"},
        {pan, "tavloPan"},
        {plus, "tavloPlus"},
        {reset, "tavloReset"},
        {search, "tavloSearch"},
        {shop, "tavloShop"},
        {swap, "tavloSwap"},
        {time, "tavloTime"},
        {trash, "tavloTrash"},
        {user, "tavloUser"},
        {userAdd, "tavloUserAdd"},
    };
    // The rows must follow the enumeration, because rawValue indexes by case: `basket` is 3 and
    // reads the fourth row.
    static_assert(isInCaseOrder(table));
    return table;
}

} // namespace tavlo
