/*
 * Turns an icon case of either set into an image. rawValue takes the asset name from the table of
 * that enumeration, and lirpAssetImage finds the picture. The two sets share case names such as
 * `cart`, but the type of the argument picks the table, so one gives "lirpCart" and the other
 * "lirpNeutralCart".
 */
#include "TavloiOSSDK/Kit/Assets/LirpIcon.h"

#include "TavloiOSSDK/Kit/Internal/Artwork.h"

namespace tavlo {

Image lirpImage(LirpIcon icon) {
    return lirpAssetImage(rawValue(icon));
}

Image lirpNeutralImage(LirpNeutralIcons icon) {
    return lirpAssetImage(rawValue(icon));
}

// Called with any case, it returns the whole table; fromRawValue passes a default one just to name
// the type.
AssetTable<LirpIcon> assetTable(LirpIcon) {
    using enum LirpIcon;
    // Some strings are not the case name with a prefix: `greyCarey` maps to "lirpGreyCaret" and
    // `budgetBackground` to "lirpBudgetButtonBackground". Renaming a case is harmless to the
    // lookup, but changing a string makes it ask for another asset.
    static constexpr AssetEntry<LirpIcon> table[] = {
        {arrow, "lirpArrow"},
        {back, "lirpBack"},
        {bin, "lirpBin"},
        {bucket, "lirpBucket"},
        {caret, "lirpCaret"},
        {greyCarey, "lirpGreyCaret"},
        {cart, "lirpCart"},
        {check, "lirpCheck"},
        {greyChevronDown, "lirpGreyChevronDown"},
        {chevronDown, "lirpChevronDown"},
        {clock, "lirpClock"},
        {cookHat, "lirpCookHat"},
        {cross, "lirpCross"},
        {easy, "lirpEasy"},
        {filters, "lirpFilters"},
        {hard, "lirpHard"},
        {heart, "lirpHeart"},
        {help, "lirpHelp"},
        {ideeRepas, "lirpIdeeRepas"},
        {like, "lirpLike"},
        {likeFilled, "lirpLikeFilled"},
        {mid, "lirpMid"},
        {minus, "lirpMinus"},
        {noResults, "lirpNoResults"},
        {people, "lirpPeople"},
        {plus, "lirpPlus"},
        {plusGreen, "lirpPlusGreen"},
        {print, "lirpPrint"},
        {rightArrow, "lirpRightArrow"},
        {search, "lirpSearch"},
        {sync, "lirpSync"},
        {whisk, "lirpWhisk"},
        {difficultyLow, "lirpDifficultyLow"},
        {difficultyMedium, "lirpDifficultyMedium"},
        {difficultyHigh, "lirpDifficultyHigh"},
        {yellowUnderline, "lirpYellowUnderline"},
        {look, "lirpLook"},
        {preferences, "lirpPreferences"},
        {empty, "lirpEmpty"},
        {budgetBackground, "lirpBudgetButtonBackground"},
        {knife, "lirpKnife"},
        {pan, "lirpPan"},
        {chefHat, "lirpChefHat"},
    };
    // A row out of place stops the build here; otherwise rawValue, which indexes by case, would
    // return a neighbour's name.
    static_assert(isInCaseOrder(table));
    return table;
}

AssetTable<LirpNeutralIcons> assetTable(LirpNeutralIcons) {
    using enum LirpNeutralIcons;
    // Keep the rows in the order of the enumeration in the header, and add a row with each new
    // case.
    static constexpr AssetEntry<LirpNeutralIcons> table[] = {
        {alert, "lirpNeutralAlert"},
        {bin, "lirpNeutralBin"},
        {carret, "lirpNeutralCaret"},
        {cart, "lirpNeutralCart"},
        {chefHat, "lirpNeutralChefHat"},
        {collections, "lirpNeutralCollections"},
        {filters, "lirpNeutralFilters"},
        {fork, "lirpNeutralFork"},
        {guests, "lirpNeutralGuests"},
        {heart, "lirpNeutralHeart"},
        {help, "lirpNeutralHelp"},
        {home, "lirpNeutralHome"},
        {search, "lirpNeutralSearch"},
        {time, "lirpNeutralTime"},
        {minus, "lirpNeutralMinus"},
        {plus, "lirpNeutralPlus"},
        {check, "lirpNeutralCheck"},
        {refresh, "lirpNeutralRefresh"},
        {success, "lirpNeutralSuccess"},
    };
    static_assert(isInCaseOrder(table));
    return table;
}

} // namespace tavlo
